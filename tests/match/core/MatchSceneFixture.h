#pragma once
// MatchSceneFixture: the real "GamePlay" scene, headless (60 frames a second unless a test sets
// framesPerSecond before SetUp), with the game's
// engine services and a fresh career and settings store; the test places the ball and steps.

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "match/InGameState.h"
#include "match/MatchEvents.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
class ScriptedInput;
}

namespace match {
class GoalKeeper_Script;
class InGameState_Script;
class Player_Script;
class Sphere;
}

namespace matchtest {

using engine::Vec3;

class MatchSceneFixture : public ::testing::Test {
protected:
	void				SetUp() override;
	void				TearDown() override;

	// Builds and starts the scene; tests may change the store or GameValues before.
	void				Begin();
	void				Step(int frames = 1) { eng->Step(frames); }
	void				StepSeconds(float s) { eng->StepSeconds(s); }
	// Steps until the match state is `state`, at most `seconds` of frames; true when reached.
	bool				StepUntilState(match::InGameState state, float seconds);

	engine::GameObject &Object(const std::string &name) const;
	match::Player_Script &Player(const std::string &name) const;
	match::GoalKeeper_Script &Keeper(bool user) const;
	engine::ScriptedInput &Input() const;

	// Puts the ball (free, dynamic) at a point with a velocity.
	void				PlaceBall(const Vec3 &position, const Vec3 &velocity = Vec3(0.0f));
	// Sends the ball over a line from just inside the pitch, last touched by `toucher`.
	void				KickOut(const Vec3 &from, const Vec3 &velocity, engine::GameObject *toucher);
	int					EventCount(match::MatchEventKind kind) const;

	float				framesPerSecond = 60.0f;
	std::unique_ptr<testkit::HeadlessEngine> eng;
	match::InGameState_Script *match = nullptr;
	match::Sphere *		ball = nullptr;
	engine::Rigidbody *	body = nullptr;
	std::vector<match::MatchEvent> events;

private:
	int					subscription = 0;
};

} // namespace matchtest
