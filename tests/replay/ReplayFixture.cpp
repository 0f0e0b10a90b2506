/*
 * Builds a small match scene, wires the goal replay rig to it and gives tests a way to record play
 * with a known content. SetUp creates the ball, keeper and outfield figure first, then the rig
 * from references to them, and last the figure's own record, which needs the rig's player. After
 * that RecordFrames writes the frame number into the ball's x before each step, and BallFrame
 * turns the x on show back into that number. The count lives in the fixture, so successive
 * recordings carry on from each other unless a test sets it.
 */
#include "replay/ReplayFixture.h"

#include "career/GameValues.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/recording/Game.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "replay/ReplayPlayer.h"

#include <cmath>

namespace replaytest {

namespace {

// Returns a new controller on each call, so the keeper and the figure share no states or
// parameters. Idle2 is named as the default because it is not the first in the list.
engine::AnimatorControllerPtr FigureController() {
	auto c = std::make_shared<engine::AnimatorController>();
	c->name = "replay-test";
	for (const char *name : { "gk_idle", "Idle", "Idle2", "Run", "stole_ball", "Get_ball_down" }) {
		engine::AnimatorState s;
		s.name = name;
		s.length = 1.0f;
		c->states.push_back(s);
	}
	c->defaultState = "Idle2";
	c->parameters.push_back({ "forward", engine::AnimatorParameterType::Float, 0.0f });
	c->parameters.push_back({ "turn", engine::AnimatorParameterType::Float, 0.0f });
	return c;
}

} // namespace

void ReplayFixture::SetUp() {
	testkit::ResetRun();
	eng = std::make_unique<testkit::HeadlessEngine>(1.0f / 30.0f, 5);	// one recorded frame a frame
	// Services go in before the scene, so the bodies, colliders and animators created there have
	// them from the start.
	eng->Get().AddService<engine::PhysicsWorld>();
	eng->Get().AddService<engine::AnimatorService>();
	eng->StartScene("replay-test", [this](engine::Scene &scene) {
		engine::GameObject &camera = scene.CreateObject("Main Camera");
		camera.SetTag("MainCamera");
		mainCamera = &camera.AddComponent<engine::Camera>();
		inGame = &camera.AddComponent<match::InGameState_Script>();
		inGame->SetEnabled(false);

		ballObject = &scene.CreateObject("soccer_ball");
		ballObject->SetTag("Ball");
		// An x of -1 reads as frame -100, so a frame recorded before RecordFrames cannot pass for
		// one of its own, which count from 0.
		ballObject->GetTransform().SetPosition(Vec3(-1.0f, 1.0f, 40.0f));
		ballBody = &ballObject->AddComponent<engine::Rigidbody>();
		ballBody->SetUseGravity(false);
		ballObject->AddComponent<engine::SphereCollider>(0.11f);
		sphere = &ballObject->AddComponent<match::Sphere>();

		engine::GameObject &k = scene.CreateObject("keeper");
		k.SetTag("GoalKeeper_Oponent");
		k.GetTransform().SetPosition(Vec3(0.0f, 0.3f, 46.0f));
		engine::Animator &keeperAnimator = k.AddComponent<engine::Animator>(FigureController());
		keeper = &k.AddComponent<match::GoalKeeper_Script>();
		keeper->thisAnimator = &keeperAnimator;
		keeper->sphere = sphere;

		figure = &scene.CreateObject("rival");
		figure->SetTag("OponentTeam");
		figure->GetTransform().SetPosition(Vec3(5.0f, 0.0f, 30.0f));
		figure->AddComponent<engine::Animator>(FigureController());
		figure->AddComponent<engine::CapsuleCollider>(0.3f, 1.8f, Vec3(0.0f, 0.9f, 0.0f));
		headLook = &figure->AddComponent<engine::HeadLook>();

		gameUI = &scene.CreateObject("GameUI");
		control = &scene.CreateObject("pass button");

		replay::ReplayRigRefs refs;
		refs.inGame = inGame;
		refs.ball = sphere;
		refs.computerKeeper = keeper;
		refs.mainCamera = mainCamera;
		refs.gameUI = gameUI;
		refs.controlButtons = { control };
		rig = replay::BuildReplayRig(scene, refs);

		// The outfield figure's record is set up by hand: the rig records Player_Script figures.
		figureRecord = &figure->AddComponent<match::ReplayRecord>();
		figureRecord->oynatici = rig.player;
		figureRecord->animasyon = figure->GetComponent<engine::Animator>();
		// Added by hand like the record, so that the replay freezes this head-look with the rest
		// of the match.
		rig.player->HeadLooks.push_back(headLook);
	});
	Step();		// creation steps
	inGame->state = match::InGameState::REPLAY;
}

// The engine goes first, so the scene's objects are gone before the run's state is reset.
void ReplayFixture::TearDown() {
	eng.reset();
	testkit::ResetRun();
}

void ReplayFixture::RecordFrames(int frames) {
	for (int i = 0; i < frames; ++i) {
		ballObject->GetTransform().SetPosition(Vec3(static_cast<float>(recorded) / 100.0f, 1.0f, 40.0f));
		// Zero velocity keeps the physics step from moving the ball off the x that tells its
		// frame.
		ballBody->SetVelocity(Vec3(0.0f));
		++recorded;
		Step();
	}
}

int ReplayFixture::BallFrame() const {
	// Rounded, not cut: a product just under 146 would otherwise read as frame 145.
	return static_cast<int>(std::lround(ballObject->GetTransform().Position().x * 100.0f));
}

// Calls the trigger handler directly with only the other object filled in, so no overlap or
// physics step is needed.
void ReplayFixture::BallEntersRecorder(match::Recorder &recorder) {
	engine::Contact contact;
	contact.other = ballObject;
	recorder.OnTriggerEnter(contact);
}

int ReplayFixture::ActiveCamera(const std::array<engine::GameObject *, 3> &set) {
	int found = -1;
	for (int i = 0; i < 3; ++i) {
		if (set[static_cast<size_t>(i)]->ActiveSelf()) {
			// The first active camera gives its index and a further one turns it into -2, which
			// then stays: cameras 0 and 2 give 0, then -2.
			found = found == -1 ? i : -2;
		}
	}
	return found;
}

} // namespace replaytest
