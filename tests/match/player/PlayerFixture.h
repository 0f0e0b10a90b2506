#pragma once
// PlayerFixture: a flat floor, a ball and a few outfield players, stepped headless at 60 frames a second.
//
// The ball's Sphere and the match state machine are present for their fields but switched off, so a
// test plays the ball component's part itself: it sets the joystick axes, the buttons, the owner and
// the selected player. The animators play a small controller whose one-shot clips last 1 s (the
// turn 0.5 s, the back-off 0.6 s), so animation fractions read as seconds.

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "match/player/Player_Script.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class Rigidbody;
}

namespace match {
class GoalKeeper_Script;
class InGameState_Script;
class Sphere;
}

namespace playertest {

using engine::Vec3;

class PlayerFixture : public ::testing::Test {
protected:
	void				SetUp() override;
	void				TearDown() override;

	// A player standing at `position` facing `yaw` degrees (0 faces +z, 90 faces +x).
	match::Player_Script &AddPlayer(const std::string &tag, const Vec3 &position, float yaw = 0.0f);
	match::GoalKeeper_Script &AddKeeper(const std::string &tag, const Vec3 &position);
	// Runs the creation steps of everything added (one frame).
	void				Begin();
	void				Step(int frames = 1) { eng->Step(frames); }
	void				StepSeconds(float seconds) { eng->StepSeconds(seconds); }

	// The ball at the player's feet, owned by him (what the ball component does while he dribbles).
	void				GiveBall(match::Player_Script &player);
	void				PlaceBall(const Vec3 &position, const Vec3 &velocity = Vec3(0.0f));
	Vec3				BallVelocity() const;
	Vec3				BallPosition() const;
	// Keeps the ball glued in front of its owner, as the ball component does every frame.
	void				StepDribbling(int frames);
	void				Joystick(float horizontal, float vertical);

	float				Fps() const { return 60.0f; }

	std::unique_ptr<testkit::HeadlessEngine> eng;
	engine::GameObject *ballObject = nullptr;
	match::Sphere *		sphere = nullptr;
	engine::Rigidbody *	ballBody = nullptr;
	match::InGameState_Script *inGame = nullptr;
	engine::GameObject *goalPoint = nullptr;		// what the user's team shoots at (+z end)
	engine::GameObject *userGoal = nullptr;			// what the computer attacks (-z end)
};

// Degrees the object's facing is turned from +z towards +x, -180..180.
float					Yaw(const engine::GameObject &object);
float					HorizontalSpeed(const Vec3 &velocity);

} // namespace playertest
