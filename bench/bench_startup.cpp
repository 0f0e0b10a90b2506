// Costs of the game as a process: starting it cold, and the memory a whole headless match needs.
// Each benchmark starts the real executable (next to the bench folder, or $FUTSAL_EXE) and waits
// for it, so the figures include loading, start-up and shutting down.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

std::string GameExecutable() {
	if (const char *given = std::getenv("FUTSAL_EXE")) {
		return given;
	}
	std::error_code error;
	const fs::path self = fs::read_symlink("/proc/self/exe", error);
	return error ? std::string("futsal") : (self.parent_path().parent_path() / "futsal").string();
}

// A data directory of the benchmark's own, so no player's career is touched.
fs::path DataDir(const char *name) {
	const fs::path dir = fs::temp_directory_path() / ("futsal-bench-" + std::to_string(getpid())) / name;
	fs::create_directories(dir);
	return dir;
}

struct Run {
	bool				ok = false;
	struct rusage		usage {};
};

// Runs the game with `args`, its output thrown away; the child's resource use when it exited 0.
Run RunGame(std::vector<std::string> args) {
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
	if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
		int status = 0;
		run.ok = wait4(pid, &status, 0, &run.usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
	}
	posix_spawn_file_actions_destroy(&actions);
	return run;
}

// `futsal --headless --frames 1`: from exec to exit, wall clock.
void BM_ColdStartHeadlessOneFrame(benchmark::State &state) {
	const std::string dir = DataDir("start").string();
	for (auto _ : state) {
		if (!RunGame({ "--headless", "--frames", "1", "--data-dir", dir }).ok) {
			state.SkipWithError("the game did not start and exit cleanly");
			break;
		}
	}
}
BENCHMARK(BM_ColdStartHeadlessOneFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same straight into the match scene (the scene's build and first frame included).
void BM_ColdStartMatchOneFrame(benchmark::State &state) {
	const std::string dir = DataDir("start-match").string();
	for (auto _ : state) {
		if (!RunGame({ "--headless", "--scene", "GamePlay", "--frames", "1", "--data-dir", dir }).ok) {
			state.SkipWithError("the game did not start and exit cleanly");
			break;
		}
	}
}
BENCHMARK(BM_ColdStartMatchOneFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One whole five-minute match, `futsal sim --matches 1`: peak resident size of the process.
void BM_HeadlessMatchPeakMemory(benchmark::State &state) {
	const std::string dir = DataDir("match").string();
	long peakKb = 0;
	for (auto _ : state) {
		const Run run = RunGame({ "sim", "--matches", "1", "--minutes", "5", "--seed", "1", "--data-dir", dir });
		if (!run.ok) {
			state.SkipWithError("the match did not play to full time");
			break;
		}
		peakKb = std::max(peakKb, run.usage.ru_maxrss);
	}
	state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_HeadlessMatchPeakMemory)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
