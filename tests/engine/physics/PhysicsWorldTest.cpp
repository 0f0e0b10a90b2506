// The physics world as the match and the penalty scene use it: forces, drag, kinematic pushes,
// triggers, collisions and ray casts.

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts every contact handler call its object receives, with what the last one said.
class ContactLog : public Component {
public:
	int					triggerEnter = 0, triggerStay = 0, triggerExit = 0;
	int					collisionEnter = 0, collisionStay = 0, collisionExit = 0;
	// Not owned and not cleared on exit; the tests only compare it with objects they made
	// themselves.
	GameObject *		lastOther = nullptr;
	// A copy, points included, taken on enter and stay but not on exit, so it still describes the
	// last touch after the objects part.
	Contact				lastCollision;
	// Lets a test act from inside the dispatch. It runs after the counter has gone up, so an exit
	// it causes finds the enter already counted.
	std::function<void(const Contact &)> onTriggerEnter;

	void OnTriggerEnter(const Contact &c) override {
		++triggerEnter;
		lastOther = c.other;
		if (onTriggerEnter) {
			onTriggerEnter(c);
		}
	}
	void OnTriggerStay(const Contact &c) override { ++triggerStay; lastOther = c.other; }
	void OnTriggerExit(const Contact &c) override { ++triggerExit; lastOther = c.other; }
	void OnCollisionEnter(const Contact &c) override { ++collisionEnter; lastOther = c.other; lastCollision = c; }
	void OnCollisionStay(const Contact &c) override { ++collisionStay; lastOther = c.other; lastCollision = c; }
	void OnCollisionExit(const Contact &c) override { ++collisionExit; lastOther = c.other; }
};

// One fixed step of 0.02 s per frame, with a physics world, and a scene built by the test.
class PhysicsTest : public ::testing::Test {
protected:
	// The world is added before any scene starts, so that objects find it when they wake.
	PhysicsTest() : engine(0.02f) { world = &engine.Get().AddService<PhysicsWorld>(); }

	// The builders fill pointers that the tests captured by reference, so those may be used only
	// after Build has returned. The frame run here also counts: a test's own steps come after it.
	void Build(std::function<void(Scene &)> builder) {
		engine.StartScene("physics-test", std::move(builder));
		engine.Step();	// objects wake and join the world
	}

	// The box is 1 high and centred at -0.5, which puts its top face at y = 0. Heights in the
	// tests below are measured from there.
	static GameObject &Ground(Scene &s) {
		GameObject &g = s.CreateObject("ground");
		g.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
		g.AddComponent<BoxCollider>(Vec3(60, 1, 100));
		return g;
	}

	// With a radius of 0.11, a ball placed at y = 0.11 just rests on the ground. Pass out when the
	// test needs the object itself, for instance to add a ContactLog; null means it is not wanted.
	static Rigidbody &Ball(Scene &s, const Vec3 &at, GameObject **out = nullptr) {
		GameObject &b = s.CreateObject("soccer_ball");
		b.SetTag("Ball");
		b.GetTransform().SetPosition(at);
		b.AddComponent<SphereCollider>(0.11f);
		Rigidbody &rb = b.AddComponent<Rigidbody>();
		rb.SetMass(0.45f);
		if (out) {
			*out = &b;
		}
		return rb;
	}

	testkit::HeadlessEngine engine;
	PhysicsWorld *		world = nullptr;
};

TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheGameExpects) {
	struct Case {
		ForceMode		mode;
		Vec3			push;
		// Force is scaled by time and divided by mass: 4000 * 0.02 / 2 = 40 m/s. Acceleration
		// skips the mass (50 * 0.02 = 1), Impulse skips the time (6 / 2 = 3), and VelocityChange
		// skips both.
		Vec3			expected;	// velocity after one 0.02 s step, mass 2, no gravity
	};
	const Case cases[] = {
		{ ForceMode::Force, Vec3(4000, 1300, 0), Vec3(4000, 1300, 0) * 0.02f / 2.0f },
		{ ForceMode::Acceleration, Vec3(0, 0, 50), Vec3(0, 0, 50) * 0.02f },
		{ ForceMode::Impulse, Vec3(6, 0, 0), Vec3(3, 0, 0) },
		{ ForceMode::VelocityChange, Vec3(0, 0, -7), Vec3(0, 0, -7) },
	};
	Rigidbody *rb = nullptr;
	Build([&](Scene &s) {
		GameObject &o = s.CreateObject("body");
		o.GetTransform().SetPosition(Vec3(0, 10, 0));
		o.AddComponent<SphereCollider>(0.5f);
		rb = &o.AddComponent<Rigidbody>();
		rb->SetMass(2.0f);
		// Without this, gravity would add -9.81 * 0.02 = -0.196 m/s in y during the step and spoil
		// each comparison.
		rb->SetUseGravity(false);
	});
	for (const Case &c : cases) {
		// All cases share one body, so what the last one left behind must go first.
		rb->SetVelocity(Vec3(0.0f));
		rb->AddForce(c.push, c.mode);
		// The two instant modes show in Velocity() right after the call, while the continuous ones
		// are gathered and show only after the step. Game code that reads the velocity straight
		// after AddForce depends on this difference.
		if (c.mode == ForceMode::Impulse || c.mode == ForceMode::VelocityChange) {
			EXPECT_NEAR(glm::length(rb->Velocity() - c.expected), 0.0f, 1e-4f) << "applies at once";
		} else {
			EXPECT_NEAR(glm::length(rb->Velocity()), 0.0f, 1e-6f) << "waits for the step";
		}
		engine.Step();
		EXPECT_NEAR(glm::length(rb->Velocity() - c.expected), 0.0f, 1e-3f) << static_cast<int>(c.mode);
	}
	// A continuous force is used once: the next step adds nothing more.
	rb->SetVelocity(Vec3(0.0f));
	// Uses the default mode: 100 * 0.02 / 2 = 1 m/s. Had the force stayed on for the second step,
	// the result would be 2.
	rb->AddForce(Vec3(100, 0, 0));
	engine.Step(2);
	EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, DragAndGravityFollowTheStepFormula) {
	Rigidbody *rb = nullptr;
	Build([&](Scene &s) {
		GameObject &o = s.CreateObject("body");
		o.GetTransform().SetPosition(Vec3(0, 50, 0));
		o.AddComponent<SphereCollider>(0.5f);
		rb = &o.AddComponent<Rigidbody>();
		rb->SetMass(0.45f);
		rb->SetDrag(2.0f);
		rb->SetAngularDrag(3.0f);
	});
	rb->SetVelocity(Vec3(10, 0, 0));
	rb->SetAngularVelocity(Vec3(0, 5, 0));
	engine.Step();
	// Drag divides the speed by 1 + drag * dt, here 1.04, so 10 becomes 9.615. Gravity is added
	// before the division, which is why its 0.1962 is divided too and gives -0.1887. In one step
	// the body then moves about 0.19 m along x, enough for the 0.15 bound below.
	const float k = 1.0f + 2.0f * 0.02f;
	EXPECT_NEAR(rb->Velocity().x, 10.0f / k, 1e-4f);
	EXPECT_NEAR(rb->Velocity().y, -9.81f * 0.02f / k, 1e-4f);
	EXPECT_NEAR(rb->AngularVelocity().y, 5.0f / (1.0f + 3.0f * 0.02f), 1e-4f);
	// The transform follows the body.
	EXPECT_GT(rb->GetTransform().Position().x, 0.15f);
	EXPECT_LT(rb->GetTransform().Position().y, 50.0f);
}

TEST_F(PhysicsTest, TeleportedBodyFollowsItsTransformAndKeepsItsVelocity) {
	Rigidbody *rb = nullptr;
	Build([&](Scene &s) {
		GameObject &o = s.CreateObject("body");
		o.AddComponent<SphereCollider>(0.2f);
		rb = &o.AddComponent<Rigidbody>();
		rb->SetUseGravity(false);
	});
	rb->SetVelocity(Vec3(0, 0, 5));
	// Only the transform is written; the body has to notice the change by itself at the next step.
	// It then moves on from the new place with its old speed: -7 + 5 * 0.02 = -6.9.
	rb->GetTransform().SetPosition(Vec3(20, 3, -7));
	engine.Step();
	EXPECT_NEAR(rb->GetTransform().Position().x, 20.0f, 1e-4f);
	EXPECT_NEAR(rb->GetTransform().Position().z, -7.0f + 5.0f * 0.02f, 1e-4f);
	EXPECT_NEAR(rb->Velocity().z, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicCapsuleMovedByItsTransformPushesTheBall) {
	GameObject *player = nullptr;
	GameObject *ballObject = nullptr;
	Rigidbody *ball = nullptr;
	ContactLog *ballLog = nullptr;
	ContactLog *playerLog = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		ball = &Ball(s, Vec3(0, 0.11f, 0), &ballObject);
		ballLog = &ballObject->AddComponent<ContactLog>();
		player = &s.CreateObject("player");
		player->SetTag("PlayerTeam1");
		player->GetTransform().SetPosition(Vec3(0, 0, -1.0f));
		// The centre is raised by half the height, so the object's origin is at the player's feet,
		// on the ground.
		player->AddComponent<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
		// A kinematic body is not moved by forces or contacts, only by its transform. The ball can
		// be pushed because the world gives the body a speed from that movement.
		player->AddComponent<Rigidbody>().SetKinematic(true);
		playerLog = &player->AddComponent<ContactLog>();
	});
	engine.Step(10);	// the ball settles on the ground
	const int groundStays = ballLog->collisionStay;
	EXPECT_GT(groundStays, 0) << "the resting ball touches the ground";
	// Run at the ball at 3.3 m/s, as a controlled player does.
	for (int i = 0; i < 30; ++i) {
		// Each frame moves 0.066 m, so 30 frames cover 1.98 m and take the player from z = -1 to
		// 0.98, well past the ball's starting place at 0.
		player->GetTransform().Translate(Vec3(0, 0, 3.3f * 0.02f), Space::World);
		engine.Step();
	}
	EXPECT_GT(ballObject->GetTransform().Position().z, player->GetTransform().Position().z + 0.3f);
	EXPECT_GT(ball->Velocity().z, 1.0f);
	// At least one rather than exactly one: the ball may run ahead and be caught again, which
	// counts as a new enter.
	EXPECT_GE(playerLog->collisionEnter, 1);
	EXPECT_GE(ballLog->collisionEnter, 2) << "ground, then the player";
	EXPECT_EQ(playerLog->lastOther, ballObject);
}

// A jump of the transform must not be read as running. From -20 to -0.35 is 19.65 m, which over
// one 0.02 s step would be about 980 m/s passed on to the ball. The two shapes overlap slightly at
// the new place, so a small push apart is allowed, and the limit is 5 rather than 0.
TEST_F(PhysicsTest, KinematicTeleportDoesNotLaunchTheBall) {
	GameObject *player = nullptr;
	Rigidbody *ball = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		ball = &Ball(s, Vec3(0, 0.11f, 0));
		player = &s.CreateObject("player");
		player->GetTransform().SetPosition(Vec3(0, 0, -20));
		player->AddComponent<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
		player->AddComponent<Rigidbody>().SetKinematic(true);
	});
	engine.Step(5);
	player->GetTransform().SetPosition(Vec3(0, 0, -0.35f));	// a restart puts the player next to the ball
	engine.Step(3);
	EXPECT_LT(glm::length(ball->Velocity()), 5.0f);
}

TEST_F(PhysicsTest, TriggerEntersOnceStaysEachStepAndExits) {
	GameObject *zone = nullptr;
	GameObject *mover = nullptr;
	ContactLog *zoneLog = nullptr;
	ContactLog *moverLog = nullptr;
	BoxCollider *zoneBox = nullptr;
	Build([&](Scene &s) {
		zone = &s.CreateObject("goal mouth");
		// The box is 1 deep, so it spans z from 47.5 to 48.5. The mover's stops at 40 and 52 are
		// well clear of it, and 48 is in its middle.
		zone->GetTransform().SetPosition(Vec3(0, 1, 48));
		zoneBox = &zone->AddComponent<BoxCollider>(Vec3(7.3f, 2.4f, 1.0f), Vec3(0.0f), true);
		zoneLog = &zone->AddComponent<ContactLog>();
		mover = &s.CreateObject("ball");
		mover->GetTransform().SetPosition(Vec3(0, 1, 40));
		mover->AddComponent<SphereCollider>(0.11f);
		// The mover needs a body, kinematic or not: two colliders without one do not report each
		// other, as a later test shows.
		mover->AddComponent<Rigidbody>().SetKinematic(true);
		moverLog = &mover->AddComponent<ContactLog>();
	});
	engine.Step(2);
	EXPECT_EQ(zoneLog->triggerEnter, 0);

	mover->GetTransform().SetPosition(Vec3(0, 1, 48));
	engine.Step();
	EXPECT_EQ(zoneLog->triggerEnter, 1);
	EXPECT_EQ(moverLog->triggerEnter, 1) << "both objects hear it";
	EXPECT_EQ(zoneLog->lastOther, mover);
	EXPECT_EQ(moverLog->lastOther, zone);
	// The step that reports the enter reports no stay, so three more steps give exactly three
	// stays.
	engine.Step(3);
	EXPECT_EQ(zoneLog->triggerEnter, 1);
	EXPECT_EQ(zoneLog->triggerStay, 3);

	mover->GetTransform().SetPosition(Vec3(0, 1, 52));
	engine.Step();
	EXPECT_EQ(zoneLog->triggerExit, 1);
	EXPECT_EQ(moverLog->triggerExit, 1);

	// Back in, then the trigger is switched off: exit at once, and nothing more while it is off.
	mover->GetTransform().SetPosition(Vec3(0, 1, 48));
	engine.Step();
	EXPECT_EQ(zoneLog->triggerEnter, 2);
	zoneBox->SetEnabled(false);
	// Read without a step in between: the exits are sent from inside SetEnabled, so game code that
	// switches a trigger off gets its OnTriggerExit before the call returns.
	EXPECT_EQ(zoneLog->triggerExit, 2);
	EXPECT_EQ(moverLog->triggerExit, 2);
	// The mover still stands inside the box, so only the switched-off collider keeps this count
	// from growing.
	const int stays = zoneLog->triggerStay;
	engine.Step(3);
	EXPECT_EQ(zoneLog->triggerStay, stays);
	EXPECT_EQ(moverLog->triggerEnter, 2);

	// Switched on again while overlapping: a fresh enter.
	zoneBox->SetEnabled(true);
	engine.Step();
	EXPECT_EQ(zoneLog->triggerEnter, 3);

	// Destroying the moving object ends the contact too.
	GameObject::Destroy(mover);
	// From here only the zone's log is read, because the mover's log goes away with its object.
	engine.Step();
	EXPECT_EQ(zoneLog->triggerExit, 3);
}

// A handler may change the world while contacts are still being handed out. Here the first enter
// switches off the ball's collider, so the exit must follow in the same step, and the pending
// contact with the second zone must not leave an enter without its exit.
TEST_F(PhysicsTest, HandlerSwitchingAColliderOffEndsItsContactsInTheSameDispatch) {
	GameObject *zone = nullptr;
	ContactLog *zoneLog = nullptr;
	ContactLog *ballLog = nullptr;
	Collider *ballCollider = nullptr;
	Build([&](Scene &s) {
		zone = &s.CreateObject("zone");
		zone->AddComponent<BoxCollider>(Vec3(2.0f), Vec3(0.0f), true);
		zoneLog = &zone->AddComponent<ContactLog>();
		// A second trigger the ball also overlaps, so its contact is pending when the first fires.
		GameObject &other = s.CreateObject("zone2");
		other.AddComponent<BoxCollider>(Vec3(2.0f), Vec3(0.0f), true);
		GameObject &b = s.CreateObject("ball");
		// Starts away from both zones, so that the step inside Build reports nothing before the
		// handler is in place.
		b.GetTransform().SetPosition(Vec3(0, 0, 10));
		ballCollider = &b.AddComponent<SphereCollider>(0.2f);
		b.AddComponent<Rigidbody>().SetUseGravity(false);
		ballLog = &b.AddComponent<ContactLog>();
	});
	zoneLog->onTriggerEnter = [&](const Contact &c) {
		if (auto *col = c.other->GetComponent<SphereCollider>()) {
			col->SetEnabled(false);
		}
	};
	// Moves the whole ball object into both zones at once, as they share the same place.
	ballCollider->GetTransform().SetPosition(Vec3(0.0f));
	engine.Step();
	EXPECT_EQ(zoneLog->triggerEnter, 1);
	EXPECT_EQ(zoneLog->triggerExit, 1);
	// The two counts are compared with each other, not with a number, because the order in which
	// the two zones are reported is left open: the ball may have heard one enter or two.
	EXPECT_EQ(ballLog->triggerEnter, ballLog->triggerExit) << "every enter the ball heard is closed";
	engine.Step(2);
	EXPECT_EQ(zoneLog->triggerStay, 0);
}

TEST_F(PhysicsTest, StaticCollidersDoNotReportEachOtherAndIgnoredLayersDoNotMeet) {
	ContactLog *zoneLog = nullptr;
	Rigidbody *ball = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		GameObject &zone = s.CreateObject("touch line");
		zone.AddComponent<BoxCollider>(Vec3(1, 2, 100), Vec3(0.0f), true);	// overlaps the ground
		zoneLog = &zone.AddComponent<ContactLog>();
		ball = &Ball(s, Vec3(5, 0.5f, 0));
		// The ground keeps the default layer 0, so the pair ignored below is exactly ball and
		// ground.
		ball->Object().SetLayer(9);
	});
	world->IgnoreLayerCollision(9, 0);
	// 60 steps are 1.2 s, a free fall of about 7 m, so the ball ends far below the -1 limit. It
	// starts at x = 5, inside the ground's width but outside the touch line's box, which is only 1
	// wide.
	engine.Step(60);
	EXPECT_EQ(zoneLog->triggerEnter, 0);
	EXPECT_LT(ball->GetTransform().Position().y, -1.0f) << "the ball fell through the ignored ground";
}

TEST_F(PhysicsTest, NoStepAndNoContactsWhileTimeStands) {
	ContactLog *ballLog = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		GameObject *b = nullptr;
		Ball(s, Vec3(0, 0.11f, 0), &b);
		ballLog = &b->AddComponent<ContactLog>();
	});
	engine.Step(5);
	const int stays = ballLog->collisionStay;
	const long steps = world->StepCount();
	EXPECT_GT(stays, 0);
	// An assertion rather than an expectation, since the next lines read points[0].
	ASSERT_FALSE(ballLog->lastCollision.points.empty());
	EXPECT_GT(ballLog->lastCollision.points[0].normal.y, 0.9f) << "pointing away from the ground";
	EXPECT_NEAR(ballLog->lastCollision.points[0].point.y, 0.0f, 0.02f);
	Time::SetScale(0.0f);
	// Frames still run at scale 0, but no fixed step does, so the step count and the contact
	// handlers both stand still.
	engine.Step(20);
	EXPECT_EQ(ballLog->collisionStay, stays);
	EXPECT_EQ(world->StepCount(), steps);
	// The scale is static, not part of the scene; putting it back also keeps later tests running
	// at normal speed.
	Time::SetScale(1.0f);
	engine.Step();
	EXPECT_GT(ballLog->collisionStay, stays);
}

TEST_F(PhysicsTest, KinematicBallDropsOntoGroundWhenReleased) {
	Rigidbody *ball = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		ball = &Ball(s, Vec3(0, 0.11f, 0));
		ball->SetKinematic(true);	// held at a corner spot
	});
	// Set while the ball is kinematic; it has to hold once the ball is released, as the kick below
	// depends on it.
	ball->SetMass(4.5f);
	engine.Step(5);
	ball->SetKinematic(false);
	engine.Step(20);
	// The centre rests at 0.11, so a value above 0.1 means it sank less than a centimetre.
	EXPECT_GT(ball->GetTransform().Position().y, 0.1f) << "released on the ground, it stays on it";
	ball->AddForce(Vec3(0, 0, 7000));	// a corner kick along the ground: 31 m/s
	engine.Step(10);
	EXPECT_GT(ball->GetTransform().Position().y, 0.1f);
	// 7000 * 0.02 / 4.5 is about 31 m/s, and ten steps are 0.2 s, so the ball covers about 6 m.
	// The limit of 4 leaves room for friction.
	EXPECT_GT(ball->GetTransform().Position().z, 4.0f);
}

TEST_F(PhysicsTest, BallRollsAlongTheFloorThenSleepsWhenStill) {
	Rigidbody *ball = nullptr;
	Build([&](Scene &s) {
		Ground(s);
		ball = &Ball(s, Vec3(0, 0.11f, 0));
	});
	engine.Step(5);
	ball->SetVelocity(Vec3(0, 0, 10));	// a pass along the ground
	engine.Step(50);
	// A sliding ball starts to roll and keeps 5/7 of its speed; it does not brake to a halt.
	EXPECT_GT(ball->Velocity().z, 6.5f);
	// Rolling without slipping means spin = speed / radius: 10 * 5/7 = 7.1 m/s gives about 65
	// rad/s. Movement along +z turns the ball about +x.
	EXPECT_NEAR(ball->AngularVelocity().x, ball->Velocity().z / 0.11f, 3.0f);
	EXPECT_FALSE(ball->IsSleeping());
	// Each step now divides the speed by 1.1, so the 250 steps, 5 s, bring it practically to rest
	// and leave time to fall asleep.
	ball->SetDrag(5.0f);
	engine.Step(250);
	EXPECT_TRUE(ball->IsSleeping());
	const Vec3 rest = ball->GetTransform().Position();
	ball->AddForce(Vec3(0, 0, 4000));
	// Asked before the step: AddForce itself has to wake the body, or a sleeping ball would ignore
	// the kick.
	EXPECT_FALSE(ball->IsSleeping()) << "a kick wakes it";
	engine.Step();
	EXPECT_GT(ball->GetTransform().Position().z, rest.z);
}

TEST_F(PhysicsTest, RayThroughTheScreenCentreHitsTheNearestCollider) {
	Camera *camera = nullptr;
	GameObject *nearBox = nullptr;
	Build([&](Scene &s) {
		Screen::Set(800, 600);
		GameObject &cam = s.CreateObject("camera");
		cam.SetTag("MainCamera");
		cam.GetTransform().SetPosition(Vec3(0, 1, -10));
		camera = &cam.AddComponent<Camera>();
		GameObject &trigger = s.CreateObject("volume");
		trigger.GetTransform().SetPosition(Vec3(0, 1, -5));
		trigger.AddComponent<BoxCollider>(Vec3(1.0f), Vec3(0.0f), true);
		nearBox = &s.CreateObject("near");
		nearBox->GetTransform().SetPosition(Vec3(0, 1, 0));
		nearBox->AddComponent<BoxCollider>(Vec3(1.0f));
		GameObject &far = s.CreateObject("far");
		far.GetTransform().SetPosition(Vec3(0, 1, 5));
		far.AddComponent<BoxCollider>(Vec3(3.0f));
	});
	auto hit = world->RaycastFromCamera(*camera, Vec2(400, 300), 100.0f);
	ASSERT_TRUE(hit.has_value());
	EXPECT_EQ(hit->object, nearBox);
	// The camera stands at z = -10 and the box is 1 deep around 0, so its front face is at -0.5,
	// 9.5 away. The trigger volume in between is nearer but is skipped by default.
	EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
	EXPECT_NEAR(hit->point.z, -0.5f, 1e-3f);
	EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

	// The last argument lets triggers count; the volume's front face, 4.5 away, is now the
	// nearest.
	auto withTriggers = world->RaycastFromCamera(*camera, Vec2(400, 300), 100.0f, PhysicsWorld::kDefaultRaycastMask, true);
	ASSERT_TRUE(withTriggers.has_value());
	EXPECT_EQ(withTriggers->object->Name(), "volume");

	// The volume lies within the 5 m but is a trigger, and the near box starts at 9.5, so nothing
	// is left to hit.
	EXPECT_FALSE(world->RaycastFromCamera(*camera, Vec2(400, 300), 5.0f).has_value()) << "out of reach";
	// Moved by game code since the last step: the ray sees the new place.
	nearBox->GetTransform().SetPosition(Vec3(30, 1, 0));
	// No step has run since the move, so the ray query itself must take over changed transforms
	// first.
	hit = world->RaycastFromCamera(*camera, Vec2(400, 300), 100.0f);
	ASSERT_TRUE(hit.has_value());
	EXPECT_EQ(hit->object->Name(), "far");
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
	BoxCollider *box = nullptr;
	Build([&](Scene &s) {
		GameObject &area = s.CreateObject("area");
		area.GetTransform().SetPosition(Vec3(10, 0, 40));
		area.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
		area.GetTransform().SetLocalScale(Vec3(2, 1, 1));
		box = &area.AddComponent<BoxCollider>(Vec3(4, 2, 6), Vec3(0, 1, 0), true);
	});
	// Scale comes first, then the turn: 4 x 2 x 6 becomes 8 x 2 x 6, and 90 degrees about y swaps
	// the sides, giving half sizes of 3 in x and 4 in z. The collider's centre is raised by 1, so
	// y runs from 0 to 2.
	const Bounds b = box->Bounds();
	EXPECT_NEAR(b.min.x, 10 - 3, 1e-4f);
	EXPECT_NEAR(b.max.x, 10 + 3, 1e-4f);
	EXPECT_NEAR(b.min.z, 40 - 4, 1e-4f);
	EXPECT_NEAR(b.max.z, 40 + 4, 1e-4f);
	EXPECT_NEAR(b.min.y, 0, 1e-4f);
	EXPECT_NEAR(b.max.y, 2, 1e-4f);
	EXPECT_TRUE(b.Contains(Vec3(12, 1, 43)));
}

} // namespace
