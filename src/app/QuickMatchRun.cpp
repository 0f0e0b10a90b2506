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

#include <string>

namespace app {

using career::GameValues;

void RegisterPlayableMatchScene() {
	engine::SceneManager::Register(std::string(scenes::kGamePlay), scenes::kGamePlayIndex, [](engine::Scene &scene) {
		scenes::BuildGamePlay(scene);
		flow::EnsureMatchFlow(scene);
	}, engine::SceneManager::TimingOf(scenes::kGamePlay));
}

void SetUpQuickMatch(int minutes, int difficulty) {
	engine::Time::SetScale(1.0f);
	GameValues::LoadValues();
	GameValues::GameTime = minutes;
	GameValues::GameDifficulity = difficulty;
	GameValues::Save();
	flow::SetQuickMatchFlags(flow::DrawOpponent(GameValues::SelectedTeam));
}

int MatchFrameLimit(int minutes, int fps) { return (minutes * 60 * 3 + 600) * fps; }

void BeginQuickMatch(const QuickMatchPlan &plan) {
	engine::RunStatics::ResetRun();
	engine::Random::InitState(plan.seed);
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
	// Panels are read in real time: the frame's own step, whatever the time scale.
	if (panels.Think(frame.seconds) != PanelPresser::Pressed::Continue) {
		return Verdict::Go;
	}
	left = true;
	return engine::SceneManager::ChangePending() ? Verdict::LastFrame : Verdict::StopNow;
}

WholeMatch::WholeMatch(const QuickMatchPlan &plan) : plan(plan), clock(FixedFrames(plan.fps)), loop(engine, MatchFrameLimit(plan.minutes, plan.fps)) {
	InstallGameServices(engine, true);
	BeginQuickMatch(plan);
	loop.Watch(presser);
}

void WholeMatch::Play() {
	Begin();
	while (Step()) {
	}
}

void WholeMatch::Begin() {
	engine.StartScene(scenes::kGamePlay);
	startedAt = engine::Time::Now();
}

bool WholeMatch::Step() {
	const bool more = loop.Step(clock);
	frames = loop.Played();
	gameSeconds = engine::Time::Now() - startedAt;
	return more;
}

} // namespace app
