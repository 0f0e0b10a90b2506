#include "app/web/PageRun.h"

#include "app/autoplay/MatchReport.h"
#include "app/EngineSetup.h"
#include "app/FirstScene.h"
#include "app/FrameLoop.h"
#include "app/PageQuery.h"
#include "app/QuickMatchRun.h"
#include "app/sim/SimRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/render/RenderService.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/store/SettingsStore.h"
#include "match/Score.h"
#include "scenes/SceneRegistry.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace app {

using engine::BrowserPage;
using nlohmann::json;

namespace {

// The page's last frame, written where the page's script can read it.
constexpr const char *kShotFile = "/page-shot.png";
// Frames between two reports while a run plays.
constexpr int kReportEvery = 30;
// Real time a sim page spends on frames per display refresh: the page stays responsive.
constexpr double kSimSliceMs = 12.0;

void ReportFailure(const std::string &why) {
	engine::Log::Error(why);
	BrowserPage::Report(json{ { "done", true }, { "error", why } }.dump());
}

// What the run plays now, as the page shows it.
json MatchState() {
	return { { "scene", engine::SceneManager::ActiveName() },
			 { "score", { match::Score::Goal_player, match::Score::Goal_oplayer } },
			 { "minute", match::Score::fTime },
			 { "time_scale", engine::Time::Scale() } };
}

// The match's panels on the screen now (pause, half time, the tutorial's), by object name.
json ShownPanels(const engine::Scene &scene) {
	json names = json::array();
	for (const auto &object : scene.Objects()) {
		const std::string &name = object->Name();
		if (object->ActiveInHierarchy() && name.ends_with("Panel")) {
			names.push_back(name);
		}
	}
	return names;
}

// PageShow: shows each frame and, at the run's last one, writes it for the page.
class PageShow : public FrameObserver {
public:
						PageShow(engine::Window &window, engine::RenderService &render, bool offerLast)
							: window(window), render(render), offerLast(offerLast) {}
	Verdict				AfterFrame(const LoopFrame &frame) override {
							if (frame.last && offerLast && render.WriteScreenshot(kShotFile)) {
								BrowserPage::OfferFile(kShotFile, "screenshot.png");
							}
							window.Swap();
							++drawn;
							touchFrames += engine::Input::TouchCount() > 0 ? 1 : 0;
							events.Watch(frame.seconds);
							return Verdict::Go;
						}
	int					drawn = 0;
	int					touchFrames = 0;		// frames with a finger (or the mouse as one) down
	MatchReport			events;

private:
	engine::Window &	window;
	engine::RenderService &render;
	const bool			offerLast;
};

// PlayedPage: the game as a person plays it in the page (the autoplay on the controls if asked).
class PlayedPage : public PageRun {
public:
	explicit			PlayedPage(const Options &options);
						~PlayedPage() override;
	bool				Frame() override;
	json				Final() const override;
	bool				OffersStore() const override { return options.frames > 0; }

private:
	bool				Start();
	json				State() const;

	const Options		options;
	engine::Window		window;
	std::unique_ptr<engine::Engine> engine;
	engine::RenderService *render = nullptr;
	std::unique_ptr<FrameLoop> loop;
	std::optional<AutoplayHands> hands;
	std::unique_ptr<PageShow> show;
	engine::RealClock	clock;
	FrameClock			frameClock;
	std::vector<float>	workMs;					// time spent in each frame's callback
	double				startedAt = 0.0;
	bool				running = false;
	std::string			failure;
};

PlayedPage::PlayedPage(const Options &options) : options(options) { running = Start(); }

PlayedPage::~PlayedPage() {
	loop.reset();
	engine.reset();
	engine::TextRasterizer::Shutdown();
	window.Close();
}

bool PlayedPage::Start() {
	if (!window.Open(engine::WindowSettings{ kGameTitle })) {
		failure = "This browser gives the page no WebGL 2 context";
		return false;
	}
	engine = std::make_unique<engine::Engine>();
	engine->AddService<engine::PlatformService>(window);
	InstallGameServices(*engine, /*headless=*/false);
	render = &engine->AddService<engine::RenderService>();
	if (!render->Ready()) {
		failure = "The renderer could not start on this browser's WebGL 2";
		return false;
	}
	if (!StartFirstScene(*engine, options.scene).started) {
		failure = "No scene \"" + options.scene + "\"";
		return false;
	}
	render->UploadScene();
	loop = std::make_unique<FrameLoop>(*engine, options.frames);
	if (options.autoplay) {
		hands.emplace(options.seed);
		loop->Watch(*hands);
	}
	show = std::make_unique<PageShow>(window, *render, options.frames > 0);
	loop->Watch(*show);
	// A scripted run steps the fixed frame time, as the desktop's does, so it plays the same match.
	const bool scripted = options.autoplay && options.frames > 0;
	const FrameClock fixed = FixedFrames(options.fps);
	frameClock = [this, scripted, fixed] {
		const float real = clock.Tick();
		return scripted ? fixed() : real;
	};
	startedAt = emscripten_get_now();
	return true;
}

bool PlayedPage::Frame() {
	if (!running) {
		return false;
	}
	const double begin = emscripten_get_now();
	running = loop->Step(frameClock);
	workMs.push_back(static_cast<float>(emscripten_get_now() - begin));
	if (running && loop->Played() % kReportEvery == 0) {
		BrowserPage::Report(State().dump());
	}
	return running;
}

// Frames drawn and their pace, the canvas, the match at hand and its events so far.
json PlayedPage::State() const {
	if (!loop) {
		return { { "error", failure } };
	}
	const double seconds = (emscripten_get_now() - startedAt) / 1000.0;
	std::vector<float> sorted = workMs;
	std::sort(sorted.begin(), sorted.end());
	const MatchReport &events = show->events;
	json r = MatchState();
	r["frames"] = loop->Played();
	r["drawn"] = show->drawn;
	r["touch_frames"] = show->touchFrames;
	r["fps"] = seconds > 0.0 ? show->drawn / seconds : 0.0;
	r["frame_ms_median"] = sorted.empty() ? 0.0f : sorted[sorted.size() / 2];
	r["canvas"] = { engine::Screen::Width(), engine::Screen::Height() };
	r["panels"] = ShownPanels(engine->GetScene());
	r["audio"] = BrowserPage::AudioState();
	r["events"] = { { "passes", events.Count(match::MatchEventKind::Pass) },
					{ "shots", events.Count(match::MatchEventKind::Shot) },
					{ "tackles", events.Count(match::MatchEventKind::Tackle) },
					{ "goals", events.Count(match::MatchEventKind::Goal) },
					{ "throw_ins", events.Count(match::MatchEventKind::ThrowIn) } };
	r["done"] = false;
	return r;
}

json PlayedPage::Final() const { return State(); }

// SimPage: `futsal sim --json` in the page, a slice of frames per display refresh.
class SimPage : public PageRun {
public:
	explicit			SimPage(const Options &options)
							: sim(options.sim.value_or(SimOptions{})), seed(options.seed), fps(options.fps > 0 ? options.fps : 60) {
							PrepareSim();
						}
	bool				Frame() override;
	json				Final() const override { return { { "sim", lines }, { "unfinished", unfinished } }; }
	bool				OffersStore() const override { return true; }

private:
	const SimOptions	sim;
	const uint32_t		seed;
	const int			fps;
	std::unique_ptr<SimMatch> match;
	int					played = 0;
	int					unfinished = 0;
	json				lines = json::array();
};

bool SimPage::Frame() {
	const double begin = emscripten_get_now();
	while (emscripten_get_now() - begin < kSimSliceMs) {
		if (!match) {
			match = std::make_unique<SimMatch>(sim, seed + static_cast<uint32_t>(played), fps);
		}
		if (match->Step()) {
			continue;
		}
		std::printf("%s\n", match->Line().c_str());
		lines.push_back(json::parse(match->Line()));
		unfinished += match->ReachedFullTime() ? 0 : 1;
		match.reset();
		if (++played == sim.matches) {
			return false;
		}
	}
	BrowserPage::Report(json{ { "done", false }, { "matches_played", played },
							  { "frames", match ? match->Frames() : 0 } }.dump());
	return true;
}

// PageEnd: the last steps of every page run, a display refresh apart: the store closed (its last
// save copied to lasting storage), then, once storage has it, the final report and the files.
class PageEnd {
public:
	// False once the page is done.
	bool				Frame(const PageRun &run) {
							if (!closed) {
								engine::SettingsStore::Close();
								closed = true;
								return true;
							}
							if (!engine::BrowserStorage::Idle()) {
								return true;
							}
							json r = run.Final();
							r["done"] = true;
							r["stored"] = engine::BrowserStorage::Lasting();
							r["storage_copies"] = engine::BrowserStorage::PersistedCount();
							std::printf("page: %s\n", r.dump().c_str());
							if (run.OffersStore()) {
								BrowserPage::OfferFile(std::string(kPageDataDir) + "/" + engine::kSettingsFileName,
													   engine::kSettingsFileName);
							}
							BrowserPage::Report(r.dump());
							return false;
						}

private:
	bool				closed = false;
};

// The page's frames: nothing reads the career before the browser has handed the stored files back.
struct PageFrames {
	Options				options;
	std::unique_ptr<PageRun> run;
	std::optional<PageEnd> end;

	bool				Frame() {
							if (!engine::BrowserStorage::Loaded()) {
								return true;
							}
							if (!run) {
								run = PageRun::Create(options);
							}
							if (!end && run->Frame()) {
								return true;
							}
							if (!end) {
								end.emplace();
							}
							return end->Frame(*run);
						}
};

} // namespace

std::unique_ptr<PageRun> PageRun::Create(const Options &options) {
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();
	// Every save reaches the browser's lasting storage; a damaged or missing file is handled by
	// the store as on the desktop (moved aside, a fresh career).
	engine::SettingsStore::SetWrittenHook(&engine::BrowserStorage::Persist);
	engine::SettingsStore::Open(kPageDataDir);
	if (options.sim) {
		return std::make_unique<SimPage>(options);
	}
	return std::make_unique<PlayedPage>(options);
}

int RunPage() {
	const ParseResult parsed = ParsePageQuery(BrowserPage::Query());
	if (parsed.exitCode >= 0) {
		ReportFailure(parsed.message);
		return parsed.exitCode;
	}
	engine::BrowserStorage::Load(kPageDataDir);
	BrowserPage::WakeAudioOnGesture();
	auto frames = std::make_shared<PageFrames>();
	frames->options = parsed.options;
	BrowserPage::RunFrames([frames] { return frames->Frame(); });
}

} // namespace app
