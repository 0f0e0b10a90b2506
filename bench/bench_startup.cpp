// Costs of the game as a process: starting it cold, and the memory a whole headless match needs.
// Each benchmark starts the real executable (next to the bench folder, or $FUTSAL_EXE) and waits
// for it, so the figures include loading, start-up and shutting down.

#include "GameProcess.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using benchgame::RunGame;

std::string DataDir(const char *name) { return benchgame::FreshDir(name).string(); }

// `futsal --headless --frames 1`: from exec to exit, wall clock.
void BM_ColdStartHeadlessOneFrame(benchmark::State &state) {
	const std::string dir = DataDir("start");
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
	const std::string dir = DataDir("start-match");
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
	const std::string dir = DataDir("match");
	long peakKb = 0;
	for (auto _ : state) {
		const benchgame::Run run = RunGame({ "sim", "--matches", "1", "--minutes", "5", "--seed", "1", "--data-dir", dir });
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
