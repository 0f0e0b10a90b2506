#include "app/WindowedRunner.h"

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/MatchSetup.h"
#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Window.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderService.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/store/SettingsStore.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"

#include <optional>

namespace app {

namespace {

// The frame loop of a window: real time per frame, drawn and shown until quit or the frame count.
// A scripted run (the autoplay for a set number of frames) steps the fixed frame time of --fps
// instead, so it shows the same match as the headless run of that seed, frame for frame.
void RunLoop(engine::Engine &engine, engine::Window &window, engine::RenderService &render, const Options &options) {
	engine::RealClock clock;
	std::optional<Autoplay> autoplay;
	if (options.autoplay) {
		autoplay.emplace(options.seed);
	}
	const bool scripted = options.autoplay && options.frames > 0;
	const float fixedSeconds = 1.0f / static_cast<float>(options.fps);
	for (int frame = 0; !engine.QuitRequested() && (options.frames <= 0 || frame < options.frames); ++frame) {
		const float real = clock.Tick();
		const float dt = scripted ? fixedSeconds : real;
		if (autoplay && engine::Input::Running()) {
			autoplay->Think(engine::Input::Scripted(), dt);
		}
		engine.Frame(dt);
		const bool last = engine.QuitRequested() || (options.frames > 0 && frame + 1 == options.frames);
		// The back buffer holds this frame until the swap.
		if (last && !options.screenshot.empty()) {
			render.WriteScreenshot(options.screenshot);
		}
		window.Swap();
	}
}

} // namespace

int RunWindowed(const Options &options) {
	engine::Window window;
	if (!window.Open(engine::WindowSettings{ kGameTitle })) {
		engine::Log::Error("No window could be opened; run with --headless to play without one");
		return 1;
	}
	if (!options.frameTimes.empty()) {
		window.RecordSwaps();
	}
	// The pictures that take long to paint (the court) are painted once and read back after.
	engine::PictureCache::SetDirectory(engine::ResolveCacheDir("futsal") / "pictures");
	int code = 0;
	{
		engine::Engine engine;
		// The platform pumps events before the input service merges them, so they count this frame.
		engine.AddService<engine::PlatformService>(window);
		InstallGameServices(engine, /*headless=*/false);
		auto &render = engine.AddService<engine::RenderService>();
		if (!render.Ready()) {
			engine::Log::Error("The renderer could not start on this OpenGL driver");
			code = 1;
		} else {
			// As the main menu does before any match.
			career::GameValues::LoadValues();
			const std::string start = options.scene.empty() ? scenes::StartupSceneName() : options.scene;
			if (engine::SceneManager::Has(start) && start == std::string(scenes::kGamePlay)) {
				PrepareMatchFlags();
			}
			if (!engine.StartScene(start)) {
				engine::Log::Errorf("Unknown scene '{}'", start);
				code = 2;
			} else {
				render.UploadScene();
				RunLoop(engine, window, render, options);
			}
		}
	}
	engine::TextRasterizer::Shutdown();
	if (!options.frameTimes.empty() && !window.Swaps().Write(options.frameTimes)) {
		code = code ? code : 1;
	}
	window.Close();
	return code;
}

} // namespace app
