#include "app/WindowedRunner.h"

#include "app/ButtonPresser.h"
#include "app/EngineSetup.h"
#include "app/FirstScene.h"
#include "app/FrameLoop.h"
#include "app/QuickMatchRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Window.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderService.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/store/SettingsStore.h"
#include "menu/GameSettings.h"

#include <optional>

namespace app {

namespace {

// Presenter: shows each frame in the window, writing the last one to the screenshot file first
// (the back buffer holds the frame until the swap).
class Presenter : public FrameObserver {
public:
						Presenter(engine::Window &window, engine::RenderService &render, const std::string &screenshot)
							: window(window), render(render), screenshot(screenshot) {}
	Verdict				AfterFrame(const LoopFrame &frame) override {
							if (frame.last && !screenshot.empty()) {
								written = render.WriteScreenshot(screenshot);
							}
							window.Swap();
							return Verdict::Go;
						}
	// True when no screenshot was asked for, or it reached its file.
	bool				Delivered() const { return screenshot.empty() || written; }

private:
	engine::Window &	window;
	engine::RenderService &render;
	const std::string &	screenshot;
	bool				written = false;
};

// A scripted run (the autoplay for a set number of frames) steps the fixed frame time of --fps
// and loads scenes a step a frame, so it shows the same match as the headless run of that seed,
// frame for frame.
bool Scripted(const Options &options) { return options.autoplay && options.frames > 0; }

// The frames of a window: real time per frame, drawn and shown until quit or the frame count.
// Non-zero: a button never became pressable, or a screenshot asked for could not be written.
int RunLoop(engine::Engine &engine, engine::Window &window, engine::RenderService &render, const Options &options) {
	FrameLoop loop(engine, options.frames);
	CommandLineButtons buttons(options, false);
	buttons.Watch(loop);
	std::optional<AutoplayHands> hands;
	if (options.autoplay) {
		hands.emplace(options.seed);
		loop.Watch(*hands);
	}
	Presenter presenter(window, render, options.screenshot);
	loop.Watch(presenter);
	engine::RealClock clock;
	const bool scripted = Scripted(options);
	const FrameClock fixed = FixedFrames(options.fps);
	loop.Run([&] {
		const float real = clock.Tick();
		return scripted ? fixed() : real;
	});
	if (!presenter.Delivered()) {
		engine::Log::Errorf("No screenshot was written to '{}'", options.screenshot);
		return 1;
	}
	return buttons.ExitCode();
}

} // namespace

int RunWindowed(const Options &options) {
	engine::Window window;
	engine::WindowSettings settings{ kGameTitle };
	settings.width = options.windowWidth;
	settings.height = options.windowHeight;
	settings.fullscreen = menu::GameSettings::Fullscreen();		// as the player left it last time
	if (!window.Open(settings)) {
		engine::Log::Error("No window could be opened; run with --headless to play without one");
		return 1;
	}
	if (!options.frameTimes.empty()) {
		window.RecordSwaps();
	}
	// The pictures that take long to paint (the court) are painted once and read back after.
	engine::PictureCache::SetDirectory(engine::ResolveCacheDir("futsal") / "pictures");
	int code = 0;
	// A window is a real run: addresses open in the system browser, the screen saver is ours to switch.
	engine::Platform::Use(engine::CreateSdlPlatform());
	{
		engine::Engine engine;
		// A background load builds for half a 60 Hz frame at a time, so the loading screen keeps moving.
		engine.loadBudgetSeconds = Scripted(options) ? 0.0f : 1.0f / 120.0f;
		// The platform pumps events before the input service merges them, so they count this frame.
		engine.AddService<engine::PlatformService>(window);
		InstallGameServices(engine, /*headless=*/false);
		auto &render = engine.AddService<engine::RenderService>();
		if (!render.Ready()) {
			engine::Log::Error("The renderer could not start on this OpenGL driver");
			code = 1;
		} else {
			if (!StartFirstScene(engine, options.scene).started) {
				code = 2;
			} else {
				render.UploadScene();
				code = RunLoop(engine, window, render, options);
			}
		}
	}
	engine::TextRasterizer::Shutdown();
	if (!options.frameTimes.empty() && !window.Swaps().Write(options.frameTimes)) {
		code = code ? code : 1;
	}
	engine::Platform::Use(nullptr);
	window.Close();
	return code;
}

} // namespace app
