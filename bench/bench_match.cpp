// Cost of the match itself, headless, with the built-in player on the controls: one frame, a whole
// match, loading the match scene, and the allocations of the replay recording once its rings are full.

#include "app/autoplay/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "app/sim/PanelPresser.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/recording/ReplayRecord.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr float			kFrame = 1.0f / 60.0f;

// What every match benchmark stands on: a quiet log, a store in memory, the match scene.
class MatchGround {
public:
						MatchGround() {
							engine::Log::SetConsoleEnabled(false);
							engine::SettingsStore::OpenInMemory();
							scenes::RegisterAll();
							app::RegisterPlayableMatchScene();
						}
						~MatchGround() { engine::SettingsStore::Reset(); }
};

// A headless engine playing quick matches with the autoplay frame by frame, started as `futsal
// sim` starts them, for benchmarks that time single frames or loads.
class MatchRig {
public:
						MatchRig() { app::InstallGameServices(eng, true); }

	// A new quick match; without the tutorial, whose screens would freeze the first seconds.
	void				Start(uint32_t seed) {
							app::BeginQuickMatch({ .seed = seed });
							career::GameValues::MatchTutorial = 0;
							career::GameValues::Save();
							autoplay.emplace(seed);
							presser = app::PanelPresser();
							eng.StartScene(scenes::kGamePlay);
						}
	void				Think() {
							presser.Think(kFrame);
							if (engine::Input::Running()) {
								autoplay->Think(engine::Input::Scripted(), kFrame);
							}
						}
	void				Frame() { eng.Frame(kFrame); }
	void				Play(int frames) {
							for (int i = 0; i < frames; ++i) {
								Think();
								Frame();
							}
						}
	bool				Frozen() const { return engine::Time::Scale() == 0.0f; }

	MatchGround			ground;
	engine::Engine		eng;

private:
	std::optional<app::Autoplay> autoplay;
	app::PanelPresser	presser;
};

// The process's peak resident size so far (the kernel keeps it in kilobytes).
double PeakResidentMegabytes() {
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Percentile(std::vector<double> samples, double q) {
	if (samples.empty()) {
		return 0.0;
	}
	const size_t k = std::min(samples.size() - 1, static_cast<size_t>(q * static_cast<double>(samples.size())));
	std::nth_element(samples.begin(), samples.begin() + static_cast<long>(k), samples.end());
	return samples[k];
}

// One match frame in open play, restarts and replays alike: input, components, physics, animation.
// The median and the 99th percentile of single frames are counters (microseconds); a half that
// reaches its panel is replaced by a new match outside the timing.
void BM_MatchFrame(benchmark::State &state) {
	MatchRig rig;
	uint32_t seed = 1;
	rig.Start(seed);
	rig.Play(120);
	std::vector<double> micros;
	long long allocations = 0;
	for (auto _ : state) {
		rig.Think();
		const long long before = testkit::Allocations();
		const auto t0 = std::chrono::steady_clock::now();
		rig.Frame();
		const auto t1 = std::chrono::steady_clock::now();
		allocations += testkit::Allocations() - before;
		const double seconds = std::chrono::duration<double>(t1 - t0).count();
		state.SetIterationTime(seconds);
		micros.push_back(seconds * 1e6);
		if (rig.Frozen()) {
			rig.Start(++seed);
			rig.Play(120);
		}
	}
	state.counters["p50_us"] = Percentile(micros, 0.5);
	state.counters["p99_us"] = Percentile(micros, 0.99);
	state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<size_t>(1, micros.size()));
}
BENCHMARK(BM_MatchFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Ends a benchmark's match at full time: the panel and the menu after it are not the match's cost.
class UntilFullTime : public app::FrameObserver {
public:
	Verdict				AfterFrame(const app::LoopFrame &) override {
							return match::InGameState_Script::is_fullmatch_complete ? Verdict::StopNow : Verdict::Go;
						}
};

// Whole five-minute matches, both halves and the panels between them, as `futsal sim` plays them
// (the same loop), without the tutorial. game_s_per_cpu_s is game time simulated per second of
// CPU: how many times faster than real time; max_rss_mb is the peak resident size of the process.
void BM_WholeMatch(benchmark::State &state) {
	MatchGround ground;
	uint32_t seed = 1;
	double gameSeconds = 0.0;
	double frames = 0.0;
	for (auto _ : state) {
		app::WholeMatch match({ .seed = seed });
		career::GameValues::MatchTutorial = 0;
		career::GameValues::Save();
		app::AutoplayHands hands(seed++);
		UntilFullTime fullTime;
		match.Watch(hands);
		match.Watch(fullTime);
		match.Play();
		gameSeconds += match.GameSeconds();
		frames += match.Frames();
	}
	state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
	state.counters["frames_per_cpu_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
	state.counters["game_s_per_match"] = gameSeconds / static_cast<double>(state.iterations());
	state.counters["max_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WholeMatch)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Loading "GamePlay": the old scene goes, the builder runs, and the first frame wakes and starts
// every component, as a scene change does.
void BM_LoadGamePlay(benchmark::State &state) {
	MatchRig rig;
	uint32_t seed = 1;
	for (auto _ : state) {
		state.PauseTiming();
		app::BeginQuickMatch({ .seed = seed++ });
		state.ResumeTiming();
		rig.eng.StartScene(scenes::kGamePlay);
		rig.Frame();
	}
	state.counters["objects"] = static_cast<double>(rig.eng.GetScene().ObjectCount());
}
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond);

// The main menu coming up again after a match: its canvas with every panel and dialog, the career
// loaded, the first frame.
void BM_LoadMainMenu(benchmark::State &state) {
	MatchRig rig;
	for (auto _ : state) {
		rig.eng.StartScene(scenes::kMainMenu);
		rig.Frame();
	}
	state.counters["objects"] = static_cast<double>(rig.eng.GetScene().ObjectCount());
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond);

// The replay recording of every recorded object for one frame, once the rings are full: it must
// allocate nothing (allocs_per_step), or a long match would churn the heap every frame.
void BM_ReplayRecordingWhenFull(benchmark::State &state) {
	MatchRig rig;
	rig.Start(1);
	rig.Play(600);
	const std::vector<match::ReplayRecord *> records = rig.eng.GetScene().FindAll<match::ReplayRecord>();
	for (match::ReplayRecord *r : records) {
		for (int i = r->Lenght(); i < r->max_lenght; ++i) {
			r->RecordStep();
		}
	}
	long long allocations = 0;
	for (auto _ : state) {
		const long long before = testkit::Allocations();
		for (match::ReplayRecord *r : records) {
			r->RecordStep();
		}
		allocations += testkit::Allocations() - before;
	}
	state.counters["records"] = static_cast<double>(records.size());
	state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
	if (records.empty()) {
		state.SkipWithError("the match scene has no replay records");
	} else if (allocations > 0) {
		state.SkipWithError("replay recording allocates once its rings are full");
	}
}
BENCHMARK(BM_ReplayRecordingWhenFull);

} // namespace
