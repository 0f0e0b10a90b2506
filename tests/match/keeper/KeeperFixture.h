#pragma once
// KeeperFixture: a floor, a ball, a keeper at the -z goal and a few outfield players, headless at
// 60 frames a second.
//
// The match state machine and the ball component are there for their fields but switched off (the
// test plays their part). The keeper's animator plays a controller whose one-shot clips last 1 s,
// so animation fractions read as seconds.

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class Rigidbody;
}

namespace match {
class InGameState_Script;
class Player_Script;
class Sphere;
}

namespace keepertest {

using engine::Vec3;

class KeeperFixture : public ::testing::Test {
protected:
	static constexpr float kGoalZ = -48.0f;

	void				SetUp() override;
	void				TearDown() override;

	// The keeper stands at (0, 0.3, -46) facing +z, tagged "GoalKeeper" unless told otherwise.
	match::GoalKeeper_Script &AddKeeper(const std::string &tag = "GoalKeeper", const Vec3 &spot = Vec3(0.0f, 0.3f, -46.0f));
	// A selectable outfield player (its own component off: the test only needs it to be found).
	match::Player_Script &AddPlayer(const std::string &tag, const Vec3 &position);
	void				Begin() { eng->Step(); }
	void				Step(int frames = 1) { eng->Step(frames); }

	void				PlaceBall(const Vec3 &position, const Vec3 &velocity = Vec3(0.0f));
	// What the physics step reports while the ball touches the keeper.
	void				TouchKeeper(match::GoalKeeper_Script &keeper);

	std::unique_ptr<testkit::HeadlessEngine> eng;
	engine::GameObject *ballObject = nullptr;
	engine::Rigidbody *	ballBody = nullptr;
	match::Sphere *		sphere = nullptr;
	match::InGameState_Script *inGame = nullptr;
	engine::GameObject *centre = nullptr;
};

} // namespace keepertest
