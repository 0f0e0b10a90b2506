// Passes and shots: who receives, how fast the ball leaves, when it leaves, what is counted.

#include "match/player/PlayerFixture.h"

#include "career/GameValues.h"
#include "engine/physics/Rigidbody.h"
#include "match/player/PassTarget.h"
#include "match/Score.h"
#include "match/Sphere.h"

namespace playertest {
namespace {

using match::Player_State;

// The ball leaves at 1.4 times the distance, clamped to 15..40, and the lift is a fifth of the
// clamped speed, not of the raw one: 10 away gives 14, raised to 15, so 3 upwards.
TEST(PlayerPassVelocity, ClampsBetween15And40WithAFifthUpwards) {
	struct Case {
		Vec3	d;
		float	horizontal;
		float	up;
	};
	const Case cases[] = {
		{ Vec3(0, 0, 10), 15.0f, 3.0f },	// 14 clamped up
		{ Vec3(0, 0, 20), 28.0f, 5.6f },
		{ Vec3(30, 0, 0), 40.0f, 8.0f },	// 42 clamped down
	};
	for (const Case &c : cases) {
		const Vec3 v = match::PassVelocity(c.d);
		EXPECT_NEAR(HorizontalSpeed(v), c.horizontal, 1e-4f) << c.d.z;
		EXPECT_NEAR(v.y, c.up, 1e-4f) << c.d.z;
	}
	// This mate is 10 away, so the clamp applies here too; it must scale x and z together (9 and
	// 12), or the pass would miss its line.
	const Vec3 diagonal = match::PassVelocity(Vec3(6, 0, 8));
	EXPECT_NEAR(diagonal.x / diagonal.z, 6.0f / 8.0f, 1e-5f);
}

class PlayerPassWindow : public PlayerFixture {};

// Sideways offset decides, not distance: the mate 12 ahead and 1 aside beats the one 8 ahead and 4
// aside. Each move below takes the current best out of the window, until nobody is left and the
// result is null.
TEST_F(PlayerPassWindow, UserPassGoesToTheMostStraightAheadMateInTheNarrowWindow) {
	match::Player_Script &passer = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &wide = AddPlayer("PlayerTeam1", Vec3(4, 0, 8));
	match::Player_Script &straight = AddPlayer("PlayerTeam1", Vec3(-1, 0, 12));
	AddPlayer("PlayerTeam1", Vec3(0, 0, 16));		// too far
	AddPlayer("PlayerTeam1", Vec3(0.5f, 0, -3));	// behind
	AddPlayer("PlayerTeam1", Vec3(6, 0, 3));		// too wide
	Begin();
	EXPECT_EQ(match::UserPassReceiver(passer.GetTransform(), passer.players), &straight.Object());
	straight.GetTransform().SetPosition(Vec3(0, 0.086f, 20));
	EXPECT_EQ(match::UserPassReceiver(passer.GetTransform(), passer.players), &wide.Object());
	wide.GetTransform().SetPosition(Vec3(5, 0.086f, 8));
	EXPECT_EQ(match::UserPassReceiver(passer.GetTransform(), passer.players), nullptr);
}

// The lowest sum of distance and sideways offset wins. At first 21.2 beats 26.0; after the move
// the nearer mate scores 30.1 and loses to the farther one, so neither nearness nor straightness
// decides alone.
TEST_F(PlayerPassWindow, ComputerPassWeighsDistanceAndSidewaysOffset) {
	match::Player_Script &passer = AddPlayer("OponentTeam", Vec3(0, 0, 0), 180.0f);	// faces -z
	match::Player_Script &near = AddPlayer("OponentTeam", Vec3(-10, 0, -5));		// 11.2 + 10
	match::Player_Script &far = AddPlayer("OponentTeam", Vec3(1, 0, -25));			// 25.0 + 1
	AddPlayer("OponentTeam", Vec3(16, 0, -5));		// too wide
	Begin();
	EXPECT_EQ(match::ComputerPassReceiver(passer.GetTransform(), passer.oponents), &near.Object());
	near.GetTransform().SetPosition(Vec3(-14, 0.086f, -8));	// 16.1 + 14
	EXPECT_EQ(match::ComputerPassReceiver(passer.GetTransform(), passer.oponents), &far.Object());
}

class PlayerPassRelease : public PlayerFixture {};

TEST_F(PlayerPassRelease, UserPassLeavesAtTheKickPointAndHandsTheControlToTheReceiver) {
	match::Player_Script &passer = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &mate = AddPlayer("PlayerTeam1", Vec3(0, 0, 10));
	Begin();
	passer.state = Player_State::CONTROLLING;
	// A player starts the scene unselectable; ending that here leaves the pass as the cause of the
	// unselectable time checked at the end.
	passer.timeToBeSelectable = -1.0f;
	sphere->inputPlayer = &passer.Object();
	GiveBall(passer);
	sphere->bPassButton = true;
	sphere->pressiPhonePassButton = true;
	StepDribbling(1);
	// The test has to release this button itself, whereas the phone's flag must already have been
	// cleared within the step.
	sphere->bPassButton = false;
	EXPECT_EQ(passer.state, Player_State::PASSING);
	EXPECT_FALSE(sphere->pressiPhonePassButton);
	EXPECT_TRUE(passer.isPlayingAnimation("pase"));

	// The ball stays at the feet until the animation passes 0.2.
	StepDribbling(10);
	EXPECT_EQ(sphere->owner, &passer.Object());
	// The two checks bracket the kick: still held after 11 frames (0.18 s), gone after 14 (0.23
	// s).
	StepDribbling(3);
	ASSERT_EQ(sphere->owner, nullptr);
	EXPECT_EQ(sphere->inputPlayer, &mate.Object());
	// 10 units would give 14, so this is the lower clamp at work.
	EXPECT_NEAR(HorizontalSpeed(BallVelocity()), 15.0f, 0.3f);
	EXPECT_GT(BallVelocity().z, 14.5f);

	// The pass animation ends the state at 0.8; the passer stays unselectable 3 s beyond it.
	StepSeconds(0.62f);
	EXPECT_EQ(passer.state, Player_State::MOVE_AUTOMATIC);
	// The two waits straddle the 3 s. The state may have ended a few frames before it was checked,
	// which the 0.1 s margin absorbs.
	StepSeconds(2.9f);
	EXPECT_TRUE(passer.temporallyUnselectable);
	StepSeconds(0.2f);
	EXPECT_FALSE(passer.temporallyUnselectable);
}

TEST_F(PlayerPassRelease, UserPassWithNobodyInTheWindowGoesAtTheGoalPointAndKeepsTheSelection) {
	match::Player_Script &passer = AddPlayer("PlayerTeam1", Vec3(10, 0, 0), 90.0f);	// faces +x
	AddPlayer("PlayerTeam1", Vec3(10, 0, -10));		// behind the shot line
	Begin();
	passer.state = Player_State::PASSING;
	// Setting the state by hand skips the button step that starts the animation, and the release
	// waits for that animation's progress.
	passer.playAnimation("pase");
	sphere->inputPlayer = &passer.Object();
	GiveBall(passer);
	StepDribbling(15);
	ASSERT_EQ(sphere->owner, nullptr);
	EXPECT_EQ(sphere->inputPlayer, &passer.Object());
	const Vec3 v = BallVelocity();
	// A fixed speed, not the pass formula: the goal point is 49 away, which would have been capped
	// at 40.
	EXPECT_NEAR(HorizontalSpeed(v), 20.0f, 0.3f);
	EXPECT_NEAR(v.x / v.z, -10.0f / 48.0f, 0.01f);	// from (10, 0) towards the goal point (0, 48)
}

TEST_F(PlayerPassRelease, ComputerPassLeavesCappedAt40AndLeavesTheUserSelectionAlone) {
	match::Player_Script &passer = AddPlayer("OponentTeam", Vec3(0, 0, 0), 180.0f);
	match::Player_Script &mate = AddPlayer("OponentTeam", Vec3(0, 0, -30));
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(5, 0, 5));
	Begin();
	sphere->inputPlayer = &user.Object();
	passer.state = Player_State::PASSING;
	passer.playAnimation("pase");
	GiveBall(passer);
	StepDribbling(15);
	ASSERT_EQ(sphere->owner, nullptr);
	EXPECT_EQ(sphere->inputPlayer, &user.Object());
	// 30 units would give 42, so the cap applies.
	EXPECT_NEAR(HorizontalSpeed(BallVelocity()), 40.0f, 0.5f);
	EXPECT_LT(BallVelocity().z, -39.0f);
	(void)mate;
}

class PlayerUserShot : public PlayerFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayerUserShot, AimsAtTheGoalPointLeavesAt30AndCountsOnlyInsideTheArea) {
	const bool inArea = GetParam();
	// He starts a quarter turn away from the goal, so the facing checked below can only come from
	// the shot.
	match::Player_Script &shooter = AddPlayer("PlayerTeam1", Vec3(0, 0, 30), 90.0f);
	Begin();
	match::Score::is_Player_enter_into_goal_area = inArea;
	shooter.state = Player_State::CONTROLLING;
	sphere->inputPlayer = &shooter.Object();
	sphere->bShootButtonFinished = true;
	GiveBall(shooter);
	StepDribbling(1);
	EXPECT_EQ(shooter.state, Player_State::SHOOTING);
	EXPECT_FALSE(sphere->bShootButtonFinished);
	EXPECT_EQ(match::Score::Total_Shoot_Player, inArea ? 1 : 0);
	EXPECT_EQ(career::GameValues::TotalShoots, inArea ? 1 : 0);
	// It faces the goal point shifted by -4..2 along x: the line crosses the goal line 18 ahead there.
	const Vec3 f = shooter.GetTransform().Forward();
	// Also guards the division below. Even the widest shift, 4 across 18, leaves f.z near 0.98.
	ASSERT_GT(f.z, 0.9f);
	// The slope f.x / f.z times the 18 units from z 30 to 48 is where his line meets the goal
	// line; a shift of -4 is a slope of -0.22. The extra 0.01 is for rounding.
	EXPECT_GE(18.0f * f.x / f.z, -4.01f);
	EXPECT_LE(18.0f * f.x / f.z, 2.01f);

	StepDribbling(7);
	ASSERT_EQ(sphere->owner, nullptr);
	EXPECT_EQ(shooter.state, Player_State::MOVE_AUTOMATIC);
	EXPECT_NEAR(HorizontalSpeed(BallVelocity()), 30.0f, 0.3f);
	EXPECT_NEAR(BallVelocity().y, 5.0f, 0.3f);
	// The shot is counted when the button is taken, so a second count at the release would show
	// here as 2.
	EXPECT_EQ(match::Score::Total_Shoot_Player, inArea ? 1 : 0);	// the release counts nothing more
}

INSTANTIATE_TEST_SUITE_P(InAndOutsideTheArea, PlayerUserShot, ::testing::Bool());

} // namespace
} // namespace playertest
