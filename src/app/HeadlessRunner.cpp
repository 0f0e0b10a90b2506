#include "app/HeadlessRunner.h"

#include "app/autoplay/MatchReport.h"
#include "app/ButtonPresser.h"
#include "app/EngineSetup.h"
#include "app/FirstScene.h"
#include "app/FrameLoop.h"
#include "app/QuickMatchRun.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "app/penalty/ShootOutRun.h"

#include <filesystem>
#include <optional>

namespace app {

namespace {

// The game's entry has the run's store open before it picks a runner; a caller that has not (a
// test running the runner by itself) gets it opened here. True when this runner opened it.
bool OpenStoreUnlessOpen(const Options &options) {
	const std::filesystem::path dir = GameDataDir(options.dataDir);
	if (engine::SettingsStore::HasFile() && engine::SettingsStore::FilePath() == dir / engine::kSettingsFileName) {
		return false;
	}
	engine::SettingsStore::Open(dir);
	return true;
}

// The match's account after every frame; a match that stands stopped ends the run.
class ReportWatch : public FrameObserver {
public:
	explicit			ReportWatch(bool match) : match(match) {}
	Verdict				AfterFrame(const LoopFrame &frame) override {
							report.Watch(frame.seconds);
							return match && report.Stopped() ? Verdict::StopNow : Verdict::Go;
						}

	MatchReport			report;

private:
	bool				match;
};

// The run itself: the engine, its start scene and the frames asked for.
int Play(const Options &options) {
	engine::Engine engine;
	InstallGameServices(engine, true);
	const FirstScene first = StartFirstScene(engine, options.scene);
	if (!first.started) {
		return 2;
	}
	if (first.shootOut && options.autoplay) {
		return RunShootOutHeadless(engine, options);
	}
	// With no frame count a match plays to full time (or until it stands frozen, see MatchReport),
	// within the bound of every unattended match; any other scene plays one second, enough to see
	// it come up, or, with buttons to press, until a moment after the last press.
	const bool pressUntilDone = !options.press.empty() && options.frames <= 0 && !first.match;
	const int bound = options.frames > 0 ? options.frames
				    : first.match		 ? MatchFrameLimit(career::GameValues::GameTime, options.fps)
				    : pressUntilDone	 ? 0
										 : options.fps;
	FrameLoop loop(engine, bound);
	CommandLineButtons buttons(options, pressUntilDone);
	buttons.Watch(loop);
	std::optional<AutoplayHands> hands;
	if (options.autoplay) {
		hands.emplace(options.seed);
		loop.Watch(*hands);
	}
	ReportWatch watch(first.match);
	loop.Watch(watch);
	loop.Run(FixedFrames(options.fps));
	if (first.match && options.frames <= 0 && loop.HitBound()) {
		engine::Log::Warningf("The match did not reach its end within {} frames", bound);
	}
	watch.report.PrintSummary();
	return buttons.ExitCode();
}

} // namespace

int RunHeadless(const Options &options) {
	const bool ownStore = OpenStoreUnlessOpen(options);
	const int code = Play(options);
	if (ownStore) {
		engine::SettingsStore::Close();
	}
	return code;
}

} // namespace app
