#pragma once
// WorkerPool: runs copies of this program side by side, each with its own arguments, and hands
// their output back line by line as it comes. The engine keeps its state in statics and runs on
// one thread, so parallel matches need processes, not threads.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

class WorkerPool {
public:
	struct Exit {
		bool			signalled = false;
		int				code = 0;			// exit code, or the signal number when signalled
		std::string		ToString() const;
	};
	using LineHandler = std::function<void(int worker, std::string_view line)>;
	using ExitHandler = std::function<void(int worker, const Exit &exit)>;

						WorkerPool() = default;
						~WorkerPool();
						WorkerPool(const WorkerPool &) = delete;
	WorkerPool &		operator=(const WorkerPool &) = delete;

	// Starts this program's own executable with `args` (argv[1...]); its standard output comes back
	// through Run, its standard error goes where ours goes. The worker's index, or -1 on failure.
	int					Start(const std::vector<std::string> &args);
	// Until every worker has ended: each line of output as it comes, then each worker's end.
	// `onWake`, when given, is called at least every `wakeMs` milliseconds besides (timed work).
	void				Run(const LineHandler &onLine, const ExitHandler &onExit, const std::function<void()> &onWake = {},
							int wakeMs = -1);
	// Kills a worker still running at once (SIGKILL); its end comes through Run as any other.
	void				Kill(int worker);

	static std::string	OwnExecutable();

private:
	struct Worker {
		int				pid = -1;
		int				out = -1;			// read end of its standard output
		std::string		pending;			// a line not yet ended
	};
	bool				ReadFrom(int index, const LineHandler &onLine);

	std::vector<Worker>	workers;
};

} // namespace soak
