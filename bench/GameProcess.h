#pragma once
// GameProcess: the real game executable started from a benchmark and waited for, its output
// thrown away, so a figure includes loading, start-up and shutting down as a player meets them.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace benchgame {

namespace fs = std::filesystem;

// Next to the bench folder, or $FUTSAL_EXE.
inline std::string		GameExecutable() {
							if (const char *given = std::getenv("FUTSAL_EXE")) {
								return given;
							}
							std::error_code error;
							const fs::path self = fs::read_symlink("/proc/self/exe", error);
							return error ? std::string("futsal") : (self.parent_path().parent_path() / "futsal").string();
						}

// A directory of the benchmark's own under the temporary folder, emptied first, so no player's
// career (nor a previous run's) is touched.
inline fs::path			FreshDir(const std::string &name) {
							const fs::path dir = fs::temp_directory_path() / ("futsal-bench-" + std::to_string(getpid())) / name;
							std::error_code ignored;
							fs::remove_all(dir, ignored);
							fs::create_directories(dir);
							return dir;
						}

struct Run {
	bool				ok = false;
	struct rusage		usage {};
	int64_t				startedNs = 0;	// steady clock, just before the process was started
};

// Runs the game with `args`; ok when it exited 0.
inline Run				RunGame(std::vector<std::string> args) {
							args.insert(args.begin(), GameExecutable());
							std::vector<char *> argv;
							for (std::string &a : args) {
								argv.push_back(a.data());
							}
							argv.push_back(nullptr);
							posix_spawn_file_actions_t actions;
							posix_spawn_file_actions_init(&actions);
							posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
							posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
							pid_t pid = -1;
							Run run;
							run.startedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
												std::chrono::steady_clock::now().time_since_epoch()).count();
							if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
								int status = 0;
								run.ok = wait4(pid, &status, 0, &run.usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
							}
							posix_spawn_file_actions_destroy(&actions);
							return run;
						}

} // namespace benchgame
