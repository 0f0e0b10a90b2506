/*
 * Plays unattended matches by stepping a frame loop over an engine that each WholeMatch owns. Its
 * constructor installs the services, resets and seeds the run and adds the presser; Begin then
 * starts the scene, and Step plays frames until it returns false. Before each frame the presser
 * decides whether the match goes on.
 */
#include "app/QuickMatchRun.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/MatchFlowRig.h"
#include "flow/QuickMatch.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"

#include <string>

namespace app {

using career::GameValues;

void RegisterPlayableMatchScene() {
	engine::SceneManager::Register(std::string(scenes::kGamePlay), scenes::kGamePlayIndex, [](engine::Scene &scene) {
		scenes::BuildGamePlay(scene);
		flow::EnsureMatchFlow(scene);
	}, engine::SceneManager::TimingOf(scenes::kGamePlay));
	if (!engine::SceneManager::Has(scenes::kMainMenu)) {
		engine::SceneManager::Register(std::string(scenes::kMainMenu), scenes::kMainMenuIndex, scenes::BuildMainMenu);
	}
}

void SetUpQuickMatch(int minutes, int difficulty) {
	engine::Time::SetScale(1.0f);
	GameValues::LoadValues();
	// Set after the load, so that Save sees the requested length and difficulty.
	GameValues::GameTime = minutes;
	GameValues::GameDifficulity = difficulty;
	GameValues::Save();
	flow::SetQuickMatchFlags(flow::DrawOpponent(GameValues::SelectedTeam));
}

// Three times the match length plus ten minutes, in frames: 5 minutes at 60 fps gives (900 + 600)
// * 60 = 90000.
int MatchFrameLimit(int minutes, int fps) { return (minutes * 60 * 3 + 600) * fps; }

void BeginQuickMatch(const QuickMatchPlan &plan) {
	engine::RunStatics::ResetRun();
	engine::Random::InitState(plan.seed);
	if (plan.fromMenu) {
		engine::Time::SetScale(1.0f);
		GameValues::LoadValues();
		return;
	}
	SetUpQuickMatch(plan.minutes, plan.difficulty);
}

FrameObserver::Verdict AutoplayHands::BeforeFrame(const LoopFrame &frame) {
	if (engine::Input::Running()) {
		autoplay.Think(engine::Input::Scripted(), frame.seconds);
		shootOut.Think(engine::Input::Scripted(), frame.seconds);
	}
	return Verdict::Go;
}

FrameObserver::Verdict WholeMatch::Presser::BeforeFrame(const LoopFrame &frame) {
	// Negative means not yet seen; the time is taken once, so a start from the menu leaves the
	// menu's time out.
	if (kickOffAt < 0.0f && engine::SceneManager::ActiveName() == scenes::kGamePlay) {
		kickOffAt = engine::Time::Now();
	}
	if (fromMenu && !menu.Started()) {
		menu.Think(frame.seconds);
		return Verdict::Go;
	}
	// Panels are read in real time: the frame's own step, whatever the time scale.
	if (panels.Think(frame.seconds) != PanelPresser::Pressed::Continue) {
		return Verdict::Go;
	}
	left = true;
	// A pending scene change needs one more frame to happen; with none pending, the run stops
	// before this frame.
	return engine::SceneManager::ChangePending() ? Verdict::LastFrame : Verdict::StopNow;
}

WholeMatch::WholeMatch(const QuickMatchPlan &plan)
	: plan(plan), clock(FixedFrames(plan.fps)), presser(plan), loop(engine, MatchFrameLimit(plan.minutes, plan.fps)) {
	InstallGameServices(engine, true);
	BeginQuickMatch(plan);
	loop.Watch(presser);
}

void WholeMatch::Play() {
	Begin();
	while (Step()) {
	}
}

void WholeMatch::Begin() { engine.StartScene(plan.fromMenu ? scenes::kMainMenu : scenes::kGamePlay); }

bool WholeMatch::Step() {
	const bool more = loop.Step(clock);
	// Refreshed on the call that returns false too, so the figures are final when the loop ends.
	frames = loop.Played();
	gameSeconds = presser.kickOffAt < 0.0f ? 0.0f : engine::Time::Now() - presser.kickOffAt;
	return more;
}

} // namespace app
