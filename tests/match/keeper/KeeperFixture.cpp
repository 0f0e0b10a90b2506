/*
 * Builds the small headless world the goalkeeper tests run in, and gives them ways to put a ball,
 * keepers and outfield players into it. SetUp must come first, because AddKeeper and AddPlayer
 * hand its ball, centre spot and match state on to what they create. A test then places the ball
 * and either steps the engine or reports a touch straight to the keeper. The raw pointers refer to
 * objects of the current scene, so they go stale when TearDown destroys the engine.
 */
#include "match/keeper/KeeperFixture.h"

#include "career/GameValues.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/recording/Game.h"
#include "match/Score.h"
#include "match/Sphere.h"

namespace keepertest {

namespace {

// The state names must match the clips the keeper asks for. Looping clips run on until another is
// played, while a one-shot falls back to gk_idle, which is how a dive or a throw comes to its end.
engine::AnimatorControllerPtr KeeperTestController() {
	auto c = std::make_shared<engine::AnimatorController>();
	c->name = "keeper-test";
	auto add = [&](const char *name, bool loop, const char *next) {
		engine::AnimatorState s;
		s.name = name;
		s.length = 1.0f;
		s.loop = loop;
		s.next = next;
		c->states.push_back(s);
	};
	for (const char *looped : { "gk_idle", "Idle2", "Run", "stole_ball" }) {
		add(looped, true, "");
	}
	for (const char *once : { "Get_ball_down", "Get_ball_up", "pass_hand", "one_step_back", "corner_kick",
							  "gk_jump_left_up", "gk_jump_right_up", "Jump_up", "jump_high",
							  "gk_jump_left_down", "gk_jump_right_down", "Jump_down" }) {
		add(once, false, "gk_idle");
	}
	c->defaultState = "gk_idle";
	return c;
}

} // namespace

void KeeperFixture::SetUp() {
	testkit::ResetRun();
	eng = std::make_unique<testkit::HeadlessEngine>(1.0f / 60.0f, 3);
	// The services go in before the scene starts, so they are there when the colliders and bodies
	// are created.
	eng->Get().AddService<engine::PhysicsWorld>();
	eng->Get().AddService<engine::AnimatorService>();
	eng->StartScene("keeper-test", [this](engine::Scene &scene) {
		engine::GameObject &floor = scene.CreateObject("floor");
		// One unit thick and centred at -0.5, the floor has its top at 0. A ball of radius 0.11
		// placed at height 0.11 therefore just rests on it.
		floor.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
		floor.AddComponent<engine::BoxCollider>(Vec3(60.0f, 1.0f, 110.0f));

		centre = &scene.CreateObject("centre spot");

		engine::GameObject &camera = scene.CreateObject("camera");
		camera.SetTag("MainCamera");
		inGame = &camera.AddComponent<match::InGameState_Script>();
		inGame->SetEnabled(false);
		inGame->center = &centre->GetTransform();

		ballObject = &scene.CreateObject("soccer_ball");
		ballObject->SetTag("Ball");
		ballObject->GetTransform().SetPosition(Vec3(0.0f, 0.11f, 20.0f));
		ballBody = &ballObject->AddComponent<engine::Rigidbody>();
		ballBody->SetMass(6.0f);
		ballObject->AddComponent<engine::SphereCollider>(0.11f);
		sphere = &ballObject->AddComponent<match::Sphere>();
		sphere->SetEnabled(false);
		inGame->sphere = sphere;
	});
}

void KeeperFixture::TearDown() {
	// The engine goes before the run is reset, so nothing in the scene is still alive when that
	// happens.
	eng.reset();
	testkit::ResetRun();
}

match::GoalKeeper_Script &KeeperFixture::AddKeeper(const std::string &tag, const Vec3 &spot) {
	engine::GameObject &o = eng->Scene().CreateObject(tag);
	o.SetTag(tag);
	o.GetTransform().SetPosition(spot);
	// The target shares the keeper's x and y, so he looks level and straight along z: towards +z
	// from a spot at -46.
	o.GetTransform().LookAt(Vec3(spot.x, spot.y, 0.0f));
	o.AddComponent<engine::CapsuleCollider>(0.35f, 1.8f, Vec3(0.0f, 0.6f, 0.0f));
	o.AddComponent<engine::Rigidbody>().SetKinematic(true);
	engine::Animator &animator = o.AddComponent<engine::Animator>(KeeperTestController());
	engine::GameObject &hand = eng->Scene().CreateObject(tag + " hand", &o);
	hand.GetTransform().SetLocalPosition(Vec3(0.3f, 1.0f, 0.5f));

	match::GoalKeeper_Script &k = o.AddComponent<match::GoalKeeper_Script>();
	k.sphere = sphere;
	k.centro_campo = &centre->GetTransform();
	k.thisAnimator = &animator;
	k.hand_bone = &hand.GetTransform();
	k.inGame = inGame;
	return k;
}

match::Player_Script &KeeperFixture::AddPlayer(const std::string &tag, const Vec3 &position) {
	// Players with the same tag also share this name, so tests keep the returned reference to tell
	// them apart.
	engine::GameObject &o = eng->Scene().CreateObject(tag + "-player");
	o.SetTag(tag);
	o.GetTransform().SetPosition(position);
	match::Player_Script &p = o.AddComponent<match::Player_Script>();
	p.SetEnabled(false);
	// The component is switched off and will not count this down itself, so the player is made
	// selectable by hand.
	p.temporallyUnselectable = false;
	p.timeToBeSelectable = -1.0f;
	p.sphere = sphere;
	p.inGame = inGame;
	return p;
}

void KeeperFixture::PlaceBall(const Vec3 &position, const Vec3 &velocity) {
	ballObject->GetTransform().SetPosition(position);
	// Setting the velocity even when it is zero clears whatever motion the ball had before it was
	// moved.
	ballBody->SetVelocity(velocity);
}

void KeeperFixture::TouchKeeper(match::GoalKeeper_Script &keeper) {
	// The handler is called directly, so this works without a physics step and with the keeper's
	// component switched off.
	engine::Contact contact;
	contact.other = ballObject;
	keeper.OnCollisionStay(contact);
}

} // namespace keepertest
