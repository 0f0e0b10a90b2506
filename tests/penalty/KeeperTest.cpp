// The keeper: where it stands, its levels, who holds it.

#include "penalty/PenaltyFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiDriver.h"
#include "career/GameValues.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/Switches.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/BallTarget.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperLevel.h"
#include "scenes/PaneltyScene.h"

namespace penaltytest {

using engine::Vec3;
using penalty::GoalKeeperLevel;

TEST(PenaltyKeeperPlace, OnTheBisectorOfThePosts) {
	penalty::GoalKeeper keeper;
	const Vec3 left(-3.65f, 0.0f, 0.0f), right(3.65f, 0.0f, 0.0f);
	const Vec3 centre = keeper.PlaceFor(Vec3(0.0f, 0.16f, -15.0f), left, right);
	EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
	EXPECT_NEAR(centre.z, -0.5f, 1e-4f);
	// From the right the bisector leans to the near post.
	const Vec3 side = keeper.PlaceFor(Vec3(8.0f, 0.16f, -12.0f), left, right);
	EXPECT_GT(side.x, 0.0f);
	EXPECT_NEAR(side.z, -0.5f, 1e-4f);
}

TEST(PenaltyBallTarget, StraightLineToTheGoalPlane) {
	penalty::BallTarget target;
	EXPECT_EQ(target.Predict(Vec3(1.0f, 1.0f, -10.0f), Vec3(0.0f)), Vec3(0.0f));		// stopped: the centre
	const Vec3 p = target.Predict(Vec3(0.0f, 0.2f, -10.0f), Vec3(1.0f, 0.5f, 10.0f));
	EXPECT_NEAR(p.x, 1.0f, 1e-4f);
	EXPECT_NEAR(p.y, 0.7f, 1e-4f);
	EXPECT_NEAR(p.z, 0.0f, 1e-4f);
	const Vec3 wild = target.Predict(Vec3(0.0f, 0.2f, -10.0f), Vec3(20.0f, 9.0f, 10.0f));
	EXPECT_FLOAT_EQ(wild.x, 5.0f);
	EXPECT_FLOAT_EQ(wild.y, 3.0f);
}

TEST_F(PenaltyTest, KeeperStandsOnItsLineFacingTheKick) {
	StartShootOut();
	const Vec3 at = penalty::GoalKeeper::share->GetTransform().Position();
	EXPECT_NEAR(at.z, scenes::spot::kKeeperLine, 0.05f);
	EXPECT_NEAR(at.x, 0.0f, 0.05f);
	EXPECT_LT(penalty::GoalKeeper::share->GetTransform().Forward().z, -0.9f);
}

// The level the scene asks for plays from the first kick on (control first, then the level).
TEST_F(PenaltyTest, StartingLevelIsTheScenes) {
	for (int difficulty : { 0, 1, 2 }) {
		career::GameValues::GameDifficulity = difficulty;
		StartShootOut();
		Engine().Step(2);
		EXPECT_EQ(GoalKeeperLevel::share->_level, scenes::PenaltyDifficultyFor(difficulty).keeperLevel) << difficulty;
		EXPECT_TRUE(penalty::GoalKeeperHorizontalFly::share->IsAIControl());
	}
}

TEST_F(PenaltyTest, UserLevelAndBackRestoresTheComputers) {
	StartShootOut();
	Engine().Step(2);
	GoalKeeperLevel &levels = *GoalKeeperLevel::share;
	levels.setLevel(5);
	Engine().Log().Clear();
	levels.setGKControlByHuman();
	levels.setGKControlByHuman();
	EXPECT_EQ(levels._level, 13);
	levels.setGKPreviousLevel();
	EXPECT_EQ(levels._level, 5);
	levels.setLevel(14);
	levels.setLevel(-1);
	EXPECT_EQ(levels._level, 5);
	EXPECT_TRUE(Engine().Log().Contains("Level 14 excceed tha max level : 14"));
	EXPECT_FLOAT_EQ(penalty::GoalKeeper::share->_delayFactor, 1.0f);
	levels.setLevel(0);
	EXPECT_FLOAT_EQ(penalty::GoalKeeper::share->_delayFactor, 0.3f);
	EXPECT_FLOAT_EQ(penalty::GoalKeeperHorizontalFly::share->_deltaDistance, 0.5f);
}

// The user's keeper steps while a button is held, stops when let go and stays in the goal.
TEST_F(PenaltyTest, UserKeeperStepsWithTheButtons) {
	StartShootOut();
	Engine().Step(2);
	Flow().ChangeMode();		// the user keeps goal
	Flow().CancelInvoke();		// and the computer never kicks
	ASSERT_FALSE(penalty::GoalKeeperHorizontalFly::share->IsAIControl());
	EXPECT_TRUE(engine::UiDriver::IsVisible("ControlButtons/KeeperLeftButton"));
	EXPECT_TRUE(engine::UiDriver::IsVisible("ControlButtons/DiveHint"));
	EXPECT_FALSE(engine::UiDriver::IsVisible("ControlButtons/SwipeHint"));
	penalty::GoalKeeper &keeper = *penalty::GoalKeeper::share;
	const float x0 = keeper.GetTransform().Position().x;
	engine::Input::Scripted().Press(penalty::GKHorizontalFlyDebug::kLeftButton);
	Engine().StepSeconds(1.0f);
	const float x1 = keeper.GetTransform().Position().x;
	EXPECT_GT(x1, x0 + 0.3f);		// his own left: +x as he faces the kick
	engine::Input::Scripted().Release(penalty::GKHorizontalFlyDebug::kLeftButton);
	Engine().StepSeconds(0.5f);
	EXPECT_NEAR(keeper.GetTransform().Position().x, x1, 0.1f);
	engine::Input::Scripted().Press(penalty::GKHorizontalFlyDebug::kLeftButton);
	Engine().StepSeconds(20.0f);
	EXPECT_LE(keeper.GetTransform().Position().x, scenes::spot::kGoalHalfWidth);
	engine::Input::Scripted().Release(penalty::GKHorizontalFlyDebug::kLeftButton);
	// The arrow keys (or a stick) step him too, and count as a held finger.
	const float x2 = keeper.GetTransform().Position().x;
	engine::Input::Scripted().SetAxis("Horizontal", 1.0f);
	Engine().StepSeconds(1.0f);
	EXPECT_LT(keeper.GetTransform().Position().x, x2 - 0.3f);
	engine::Input::Scripted().SetAxis("Horizontal", 0.0f);
}

} // namespace penaltytest
