#include "app/HeadlessRunner.h"

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/MatchReport.h"
#include "app/autoplay/MatchSetup.h"
#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"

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

// The run itself: the engine, its start scene and the frames asked for.
int Play(const Options &options) {
	engine::Engine engine;
	InstallGameServices(engine, true);
	// As the main menu does before any match.
	career::GameValues::LoadValues();

	const std::string start = options.scene.empty() ? scenes::StartupSceneName() : options.scene;
	if (!engine::SceneManager::Has(start)) {
		engine::Log::Errorf("Unknown scene '{}'", start);
		return 2;
	}
	const bool match = start == std::string(scenes::kGamePlay);
	if (match) {
		PrepareMatchFlags();
	}
	if (!engine.StartScene(start)) {
		engine::Log::Errorf("Unknown scene '{}'", start);
		return 2;
	}

	const float frameSeconds = 1.0f / static_cast<float>(options.fps);
	MatchReport report;
	std::optional<Autoplay> autoplay;
	if (options.autoplay) {
		autoplay.emplace(options.seed);
	}
	// Headless with no frame count: a match plays to full time (or until it stands frozen, see
	// MatchReport), within twice its length of play as a bound for a match nobody plays on; any
	// other scene plays one second, enough to see it come up.
	const int matchBound = (career::GameValues::GameTime * 60 * 2 + 300) * options.fps;
	const int frames = options.frames > 0 ? options.frames : (match ? matchBound : options.fps);
	for (int i = 0; i < frames; ++i) {
		if (autoplay && engine::Input::Running()) {
			autoplay->Think(engine::Input::Scripted(), frameSeconds);
		}
		engine.Frame(frameSeconds);
		report.Watch(frameSeconds);
		if (engine.QuitRequested() || (match && report.Stopped())) {
			break;
		}
	}
	if (match && options.frames <= 0 && !report.Stopped()) {
		engine::Log::Warningf("The match did not reach its end within {} frames", frames);
	}
	report.PrintSummary();
	return 0;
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
