// The real match in a 1280x720 window as a player sees it: the game executable started cold,
// `futsal --scene GamePlay --autoplay --frames N --fps 60 --seed S`, with every buffer swap timed
// by the game itself (--frame-times). Reports the time from starting the process to its first
// frame on the screen, then the median, 99th percentile and worst of the frames after it (swap to
// swap) and how many of them took longer than 50 ms.
//
// Needs a display: run under xvfb-run (Mesa's llvmpipe there); without one it skips. For the
// two-core figures of the README: `taskset -c A,B` and LP_NUM_THREADS=2 around the benchmark.
// FUTSAL_BENCH_FRAMES sets the length of the short runs (1800 frames by default); the whole match
// runs long enough for one seed's match to reach full time, replays and all.
//
// The game keeps its painted pictures (and Mesa its compiled shaders) in the cache directory, one
// file per picture for the build that wrote it: another build of the game run on the same machine
// meanwhile (another checkout, a colleague's) would replace them, and the runs here would time the
// painting again. The game started here keeps its cache beside this benchmark instead, so the
// figures are those of a player's later starts; the first run after a rebuild fills it.

#include "GameProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct FrameFigures {
	double				firstFrameMs = 0.0;
	double				medianMs = 0.0;
	double				p99Ms = 0.0;
	double				worstMs = 0.0;
	int					over50Ms = 0;
	int					frames = 0;
};

std::vector<int64_t> ReadStamps(const std::string &path) {
	std::vector<int64_t> stamps;
	std::ifstream in(path);
	for (int64_t s = 0; in >> s;) {
		stamps.push_back(s);
	}
	return stamps;
}

FrameFigures Figures(const std::vector<int64_t> &stamps, int64_t startedNs) {
	FrameFigures f;
	f.frames = static_cast<int>(stamps.size());
	f.firstFrameMs = static_cast<double>(stamps.front() - startedNs) / 1e6;
	std::vector<double> ms;
	for (size_t i = 1; i < stamps.size(); ++i) {
		ms.push_back(static_cast<double>(stamps[i] - stamps[i - 1]) / 1e6);
	}
	if (ms.empty()) {
		return f;
	}
	f.over50Ms = static_cast<int>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 50.0; }));
	std::sort(ms.begin(), ms.end());
	f.medianMs = ms[ms.size() / 2];
	f.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
	f.worstMs = ms.back();
	return f;
}

int FrameCount() {
	const char *n = std::getenv("FUTSAL_BENCH_FRAMES");
	return n && std::atoi(n) > 0 ? std::atoi(n) : 1800;
}

// A 5-minute match of seeds 1 to 3 reaches full time within 20,100 frames; the rest shows the
// full-time panel. Seed 2's match has three goals, so three replays, and six saves.
constexpr int kWholeMatchFrames = 21000;
constexpr int kWholeMatchSeed = 2;

// Beside the bench folder, kept between runs.
void UseOwnCacheDirectory() {
	const benchgame::fs::path dir = benchgame::fs::path(benchgame::GameExecutable()).parent_path() / "bench-cache";
	std::error_code ignored;
	benchgame::fs::create_directories(dir, ignored);
	setenv("XDG_CACHE_HOME", dir.c_str(), 1);
}

void PlayInWindow(benchmark::State &state, int frames) {
	if (!std::getenv("DISPLAY")) {
		state.SkipWithError("no display: run under xvfb-run");
		return;
	}
	UseOwnCacheDirectory();
	const std::string seed = std::to_string(state.range(0));
	FrameFigures f;
	for (auto _ : state) {
		const benchgame::fs::path dir = benchgame::FreshDir("window-" + seed);
		const std::string times = (dir / "frames.txt").string();
		const benchgame::Run run = benchgame::RunGame({ "--scene", "GamePlay", "--autoplay", "--frames", std::to_string(frames),
														"--fps", "60", "--seed", seed, "--data-dir", (dir / "data").string(),
														"--frame-times", times });
		const std::vector<int64_t> stamps = ReadStamps(times);
		if (!run.ok || stamps.size() < 2) {
			state.SkipWithError("the game did not play its frames in a window");
			return;
		}
		f = Figures(stamps, run.startedNs);
	}
	state.counters["first_frame_ms"] = f.firstFrameMs;
	state.counters["median_ms"] = f.medianMs;
	state.counters["p99_ms"] = f.p99Ms;
	state.counters["worst_ms"] = f.worstMs;
	state.counters["over_50ms"] = f.over50Ms;
	state.counters["frames"] = f.frames;
}

void BM_MatchInWindow(benchmark::State &state) { PlayInWindow(state, FrameCount()); }
BENCHMARK(BM_MatchInWindow)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_WholeMatchInWindow(benchmark::State &state) { PlayInWindow(state, kWholeMatchFrames); }
BENCHMARK(BM_WholeMatchInWindow)->Arg(kWholeMatchSeed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
