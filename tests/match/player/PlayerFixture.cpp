/*
 * Builds the small physics world in which the player tests run and gives them the handles to steer
 * it. SetUp starts the engine and fills the scene in a callback that also keeps raw pointers to
 * the ball, the goals and the match state; the Add methods pass some of those pointers on to what
 * they create. A test adds its players first, calls Begin once, and then steps. The ball moves by
 * physics unless GiveBall, PlaceBall or StepDribbling puts it somewhere, and the owner set by
 * GiveBall is what StepDribbling follows.
 */
#include "match/player/PlayerFixture.h"

#include "career/GameValues.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/Score.h"
#include "match/Sphere.h"

#include <cmath>

namespace playertest {

namespace {

// Makes a new controller on each call, so no two players share one. The looping states have no
// next state; each one-shot names the state that follows it, for example "tackle1" leads to "Run"
// and "tackle" to "Idle".
engine::AnimatorControllerPtr OutfieldTestController() {
	auto c = std::make_shared<engine::AnimatorController>();
	c->name = "outfield-test";
	auto add = [&](const char *name, float length, bool loop, const char *next) {
		engine::AnimatorState s;
		s.name = name;
		s.length = length;
		s.loop = loop;
		s.next = next;
		c->states.push_back(s);
	};
	add("Idle2", 2.0f, true, "");
	add("Idle", 1.0f, true, "");
	add("Run", 0.8f, true, "");
	add("pase", 1.0f, false, "Idle");
	add("shooting", 1.0f, false, "Idle");
	add("Fast_turn", 0.5f, false, "Idle");
	add("runing_back", 0.6f, false, "Idle2");
	add("spin_oponent", 1.0f, false, "Run");
	add("tackle1", 1.0f, false, "Run");
	add("spin_player", 1.0f, false, "Idle");
	add("tackle", 1.0f, false, "Idle");
	c->defaultState = "Idle2";
	c->parameters.push_back({ "forward", engine::AnimatorParameterType::Float, 0.0f });
	c->parameters.push_back({ "turn", engine::AnimatorParameterType::Float, 0.0f });
	return c;
}

} // namespace

// x goes first into atan2 so that the angle starts at +z: a forward of (1, 0, 0) gives 90 and (-1,
// 0, 0) gives -90. The height of the forward vector is ignored.
float Yaw(const engine::GameObject &object) {
	const Vec3 f = object.GetTransform().Forward();
	return std::atan2(f.x, f.z) * engine::math::kRad2Deg;
}

// Leaves out y, so a bounce or a fall does not count as speed: (3, 5, 4) gives 5.
float HorizontalSpeed(const Vec3 &velocity) {
	return std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
}

void PlayerFixture::SetUp() {
	testkit::ResetRun();
	// The ratings a new career loads with: no upgrade bought.
	career::GameValues::Speed.fill(50);
	// The ratings are static and outlive a test, so they are written again before each one.
	career::GameValues::Attack.fill(30);
	career::GameValues::Power.fill(30);
	eng = std::make_unique<testkit::HeadlessEngine>(1.0f / 60.0f, 7);
	eng->Get().AddService<engine::PhysicsWorld>();
	eng->Get().AddService<engine::AnimatorService>();
	eng->StartScene("player-test", [this](engine::Scene &scene) {
		engine::GameObject &floor = scene.CreateObject("floor");
		// The box is 1 high and centred at -0.5, which puts its top at y = 0. The ball's centre at
		// 0.11, equal to its radius, therefore just rests on it.
		floor.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
		floor.AddComponent<engine::BoxCollider>(Vec3(60.0f, 1.0f, 110.0f));

		engine::GameObject &camera = scene.CreateObject("camera");
		camera.SetTag("MainCamera");
		inGame = &camera.AddComponent<match::InGameState_Script>();
		inGame->SetEnabled(false);

		ballObject = &scene.CreateObject("soccer_ball");
		ballObject->SetTag("Ball");
		ballObject->GetTransform().SetPosition(Vec3(0.0f, 0.11f, 30.0f));
		ballBody = &ballObject->AddComponent<engine::Rigidbody>();
		ballBody->SetMass(6.0f);
		ballObject->AddComponent<engine::SphereCollider>(0.11f);
		sphere = &ballObject->AddComponent<match::Sphere>();
		sphere->SetEnabled(false);
		inGame->sphere = sphere;

		goalPoint = &scene.CreateObject("goal point");
		goalPoint->SetTag("GoalPoint");
		goalPoint->GetTransform().SetPosition(Vec3(0.0f, 1.0f, 48.0f));
		userGoal = &scene.CreateObject("user goal");
		userGoal->GetTransform().SetPosition(Vec3(0.0f, 1.0f, -48.0f));

		engine::GameObject &kick = scene.CreateObject("kick sound");
		kick.SetTag("KickSound");
		kick.AddComponent<engine::AudioSource>();
	});
}

void PlayerFixture::TearDown() {
	// The engine goes before the run is reset. From here the fixture's raw pointers refer to
	// destroyed objects and must not be used.
	eng.reset();
	testkit::ResetRun();
}

match::Player_Script &PlayerFixture::AddPlayer(const std::string &tag, const Vec3 &position, float yaw) {
	engine::GameObject &o = eng->Scene().CreateObject(tag + "-player");
	o.SetTag(tag);
	// Only x and z are taken from the caller; the height is 0.086 whatever position.y says.
	o.GetTransform().SetPosition(Vec3(position.x, 0.086f, position.z));
	o.GetTransform().SetEulerAngles(Vec3(0.0f, yaw, 0.0f));
	o.AddComponent<engine::CapsuleCollider>(0.3f, 1.8f, Vec3(0.0f, 0.9f, 0.0f));
	engine::Rigidbody &body = o.AddComponent<engine::Rigidbody>();
	body.SetKinematic(true);
	engine::Animator &animator = o.AddComponent<engine::Animator>(OutfieldTestController());
	match::Player_Script &p = o.AddComponent<match::Player_Script>();
	// These references are set before the first step, so they are in place when Begin runs the
	// player's creation steps. goalPosition is the -z goal for every player, whatever his tag.
	p.sphere = sphere;
	p.inGame = inGame;
	p.thisAnimator = &animator;
	p.goalPosition = &userGoal->GetTransform();
	return p;
}

match::GoalKeeper_Script &PlayerFixture::AddKeeper(const std::string &tag, const Vec3 &position) {
	engine::GameObject &o = eng->Scene().CreateObject(tag);
	o.SetTag(tag);
	o.GetTransform().SetPosition(position);
	match::GoalKeeper_Script &k = o.AddComponent<match::GoalKeeper_Script>();
	k.SetEnabled(false);
	return k;
}

void PlayerFixture::Begin() {
	Step();
}

// The ball goes 1/1.5 = 0.667 ahead and 1/5 = 0.2 up: for a player at (0, 0.086, 0) with yaw 0
// that is (0, 0.286, 0.667). PlaceBall's default velocity also stops it.
void PlayerFixture::GiveBall(match::Player_Script &player) {
	sphere->owner = &player.Object();
	const engine::Transform &t = player.GetTransform();
	PlaceBall(t.Position() + t.Forward() / 1.5f + t.Up() / 5.0f);
}

void PlayerFixture::PlaceBall(const Vec3 &position, const Vec3 &velocity) {
	ballObject->GetTransform().SetPosition(position);
	ballBody->SetVelocity(velocity);
}

Vec3 PlayerFixture::BallVelocity() const {
	return ballBody->Velocity();
}

Vec3 PlayerFixture::BallPosition() const {
	return ballObject->GetTransform().Position();
}

// The ball is placed before each step, from the pose the owner had after the previous one. The
// owner is read again every frame, so once a step clears it, as when the ball is released, the
// later frames leave the ball to physics.
void PlayerFixture::StepDribbling(int frames) {
	for (int i = 0; i < frames; ++i) {
		if (sphere->owner) {
			const engine::Transform &t = sphere->owner->GetTransform();
			PlaceBall(t.Position() + t.Forward() / 1.5f + t.Up() / 5.0f);
		}
		Step();
	}
}

void PlayerFixture::Joystick(float horizontal, float vertical) {
	sphere->fHorizontal = horizontal;
	sphere->fVertical = vertical;
}

} // namespace playertest
