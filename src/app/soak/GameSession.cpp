#include "app/soak/GameSession.h"

#include "app/EngineSetup.h"
#include "app/FirstScene.h"
#include "app/soak/CareerRecord.h"
#include "app/soak/ErrorLines.h"
#include "app/soak/FrameChecker.h"
#include "app/soak/ScreenWatch.h"
#include "app/soak/SessionBooks.h"
#include "app/soak/SessionPlayer.h"
#include "app/soak/SoakShootOut.h"
#include "app/soak/StoreMirror.h"
#include "career/DailyReward.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "match/recording/Game.h"
#include "menu/PlatformSettings.h"
#include "penalty/Shoot.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PaneltyScene.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace soak {

using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

constexpr float			kFrameSeconds = 1.0f / 60.0f;
constexpr int			kFirstDay = 20000;		// the calendar day of the first start; each start is a day later
constexpr int			kSettleFrames = 15;		// a person sees what a step did before the next one
constexpr int			kPlaySample = 10;		// in play, the screen's buttons are looked over every this many frames

// Something a person can do now: a button to press, or the shoot-out waiting for the user's
// swipe (a kick is taken by a swipe, with no button on the screen).
bool Actionable() {
	const penalty::Shoot *kick = penalty::Shoot::share;
	return (kick && kick->_isShooting && !kick->_isShoot) || !engine::UiDriver::PressablePaths().empty();
}

// The career fields the screen on show keeps in memory until it commits them (StoreMirror).
std::vector<std::string> HeldFields() {
	std::vector<std::string> held;
	if (engine::SceneManager::ActiveName() == scenes::kGamePlay) {
		held.insert(held.end(), { "TotalShoots", "TotalCornerPlayed" });
	}
	if (engine::UiDriver::IsVisible("settingsScreen")) {
		held.insert(held.end(), { "SoundVolume", "MusicVolume" });
	}
	return held;
}

bool InPlay() {
	const std::string scene = engine::SceneManager::ActiveName();
	return (scene == scenes::kGamePlay || scene == scenes::kPanelty) && engine::Time::Scale() > 0.0f;
}

// PlayWatch: the match's and the shoot-out's own checks on every frame of their scenes (the
// FrameChecker of the match soak, the shoot-out soak's InspectShootOut), begun afresh with each
// load of either scene. A replay held paused (its PAUSE button) stops the clock of its state.
class PlayWatch {
public:
	std::optional<std::string> Observe(const std::string &now, float realSeconds) {
							if (now != scene) {
								scene = now;
								match.Reset();
								kicks.reset();
								if (scene == scenes::kPanelty) {
									kicks = std::make_unique<KickClock>();
								}
							}
							if (scene == scenes::kGamePlay) {
								// A replay the player holds paused waits for them, as the pause panel does.
								const bool held = match::Game::Game_Mode() == match::Game_Modes::PAUSE;
								return match.Inspect(engine::Engine::Get().GetScene(), held ? 0.0f : engine::Time::Delta(), realSeconds);
							}
							return kicks ? InspectShootOut(kicks->Waiting()) : std::nullopt;
						}
	void				Relaunched() { scene.clear(); }

private:
	std::string			scene;
	FrameChecker		match;
	std::unique_ptr<KickClock> kicks;
};

// Session: the game, the player and the checks of one session.
class Session {
public:
						Session(uint32_t seed, int steps, const fs::path &dir, bool trace);
						~Session();

	SessionVerdict		Play();

private:
	void				Launch();
	void				Relaunch();
	void				TakeStep(int index);
	void				Frame();
	bool				Settled() const;
	void				CheckAfterStep();
	void				Trace(const std::string &line);

	const fs::path		dir;
	const bool			trace;
	SessionVerdict		v;
	SessionPlayer		player;
	SessionBooks		books;
	ScreenWatch			watch;
	PlayWatch			play;
	ErrorLines			log;
	std::unique_ptr<engine::Engine> engine;
	std::vector<std::string> faults;	// of the step in hand
	float				unsampled = 0.0f;	// real seconds since the screen was last looked over
	int					sampleIn = 0;
};

Session::Session(uint32_t seed, int steps, const fs::path &dir, bool trace) : dir(dir), trace(trace), player(seed) {
	v.seed = seed;
	v.steps = steps;
}

Session::~Session() {
	engine.reset();
	SettingsStore::Close();
}

void Session::Trace(const std::string &line) {
	v.history.push_back(line);
	if (trace) {
		std::fprintf(stderr, "%s\n", line.c_str());
	}
}

// A start of the game as its entry makes one: a fresh run's statics, the store opened, the
// platform settings applied, the start-up scene.
void Session::Launch() {
	engine::RunStatics::ResetRun();
	engine::Random::InitState(v.seed + static_cast<uint32_t>(v.launches) * 7919u);
	career::DailyReward::SetToday(kFirstDay + v.launches);
	SettingsStore::Open(dir);
	menu::PlatformSettings::Apply();
	engine = std::make_unique<engine::Engine>();
	app::InstallGameServices(*engine, true);
	if (!app::StartFirstScene(*engine, "").started) {
		faults.push_back("the start-up scene did not start");
	}
	v.launches += 1;
	books.Open();
	watch.Reset();
	play.Relaunched();
}

// The player left the game and starts it again: what the last run kept must be what it loads.
void Session::Relaunch() {
	const CareerRecord left = CareerRecord::Capture();
	engine.reset();
	SettingsStore::Close();
	player.Relaunched();
	Launch();
	for (const std::string &d : left.Differences(CareerRecord::Capture())) {
		faults.push_back("after a restart the career has " + d);
	}
}

void Session::Frame() {
	player.BeforeFrame(kFrameSeconds);
	engine->Frame(kFrameSeconds);
	v.frames += 1;
	const std::string scene = engine::SceneManager::ActiveName();
	v.scenes.insert(scene);
	books.Observe(scene, faults);
	if (auto fault = play.Observe(scene, kFrameSeconds)) {
		faults.push_back(*fault);
	}
	unsampled += kFrameSeconds;
	if (--sampleIn > 0) {
		return;
	}
	sampleIn = InPlay() ? kPlaySample : 1;
	const ScreenWatch::Frame seen{ unsampled, Actionable(), engine::Time::Scale() == 0.0f,
								   engine::SceneManager::ChangePending() };
	unsampled = 0.0f;
	if (auto fault = watch.Observe(seen)) {
		faults.push_back(fmt::format("{} (on {})", *fault, scene));
	}
}

bool Session::Settled() const { return !engine::SceneManager::ChangePending() && Actionable(); }

void Session::CheckAfterStep() {
	for (const std::string &line : log.lines) {
		faults.push_back("error in the log: " + line);
	}
	log.lines.clear();
	if (auto fault = FrameChecker::FindNonFinite(engine->GetScene())) {
		faults.push_back(*fault);
	}
	log.warningsToo = true;
	for (std::string &f : StoreMirror::Check(HeldFields())) {
		faults.push_back(std::move(f));
	}
	log.warningsToo = false;
	for (const std::string &line : log.lines) {
		faults.push_back("the career's reload warned: " + line);
	}
	log.lines.clear();
}

void Session::TakeStep(int index) {
	if (engine->QuitRequested()) {
		Trace(fmt::format("{:>4}  the game was left; started again", index));
		Relaunch();
	}
	const std::string scene = engine::SceneManager::ActiveName();
	const std::string act = player.Begin();
	Trace(fmt::format("{:>4} {}: {}", index, scene, act));
	if (!player.Pressed().empty()) {
		v.screens.insert(player.Pressed().substr(0, player.Pressed().find('/')));
	}
	while (player.Acting() && faults.empty() && !engine->QuitRequested()) {
		Frame();
	}
	for (int n = 0; (n < kSettleFrames || !Settled()) && faults.empty() && !engine->QuitRequested(); ++n) {
		Frame();
	}
	if (faults.empty()) {
		CheckAfterStep();
	}
}

SessionVerdict Session::Play() {
	std::error_code ignored;
	SettingsStore::Close();
	fs::remove_all(dir, ignored);
	fs::create_directories(dir, ignored);
	try {
		Launch();
		for (int i = 1; i <= v.steps && faults.empty(); ++i) {
			v.taken = i;
			TakeStep(i);
		}
	} catch (const std::exception &e) {
		faults.push_back(fmt::format("exception: {}", e.what()));
	}
	for (const std::string &f : faults) {
		v.failures.push_back(fmt::format("step {} ({}): {}", v.taken, engine ? engine::SceneManager::ActiveName() : std::string("no game"), f));
	}
	v.rewards = books.Rewards();
	v.purchases = books.Purchases();
	return v;
}

} // namespace

SessionVerdict PlaySoakSession(uint32_t seed, int steps, const fs::path &dataDir, bool trace) {
	Session session(seed, steps, dataDir, trace);
	return session.Play();
}

} // namespace soak
