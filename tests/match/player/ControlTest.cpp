// The user's control: the run and its speed factor, the quick turn, pass and shot together.

#include "match/player/PlayerFixture.h"

#include "career/GameValues.h"
#include "engine/core/Time.h"
#include "match/InGameState_Script.h"
#include "match/Sphere.h"

#include <cmath>

namespace playertest {
namespace {

using match::Player_State;

class PlayerControl : public PlayerFixture {
protected:
	// A user-team player selected and under control, standing at the origin facing +z.
	match::Player_Script &Controlled() {
		match::Player_Script &p = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
		Begin();
		p.state = Player_State::CONTROLLING;
		sphere->inputPlayer = &p.Object();
		return p;
	}
};

// Upgrades and difficulty: a new player with Attack 30 starts on the lowest stamina, and the
// difficulty decides how much of the full 3.3 units per second it keeps meanwhile.
struct SpeedCase {
	int		difficulty;
	int		attack;
	float	factor;
};

// Test lists name the case, not its bytes.
void PrintTo(const SpeedCase &c, std::ostream *os) { *os << "difficulty " << c.difficulty << ", attack " << c.attack; }

class PlayerControlledSpeed : public PlayerControl, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerControlledSpeed, FollowsStaminaWithinTheDifficultyBounds) {
	career::GameValues::GameDifficulity = GetParam().difficulty;
	career::GameValues::Attack[0] = GetParam().attack;
	match::Player_Script &p = Controlled();
	Joystick(0.0f, 1.0f);
	const Vec3 before = p.GetTransform().Position();
	Step();
	const float speed = engine::math::Distance(p.GetTransform().Position(), before) / engine::Time::SmoothDelta();
	EXPECT_NEAR(speed, 3.3f * GetParam().factor, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(DifficultyAndAttack, PlayerControlledSpeed, ::testing::Values(
	SpeedCase{ 0, 30, 0.9f },		// "EASY": at least 0.9
	SpeedCase{ 1, 30, 0.7f },		// "NORMAL": at least 0.7
	SpeedCase{ 2, 30, 0.5f },		// "HARD": at least 0.5
	SpeedCase{ 0, 78, 0.9f },		// stamina 48 gives 0.75, still below the "EASY" floor
	SpeedCase{ 2, 78, 0.75f },		// on "HARD" the stamina shows
	SpeedCase{ 2, 94, 1.0f }));		// stamina 64: full speed

TEST_F(PlayerControl, UpgradesActOnTheUserTeamOnly) {
	career::GameValues::SelectedTeam = 3;
	career::GameValues::Speed[3] = 80;
	career::GameValues::Power[3] = 45;
	career::GameValues::Attack[3] = 50;
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &computer = AddPlayer("OponentTeam", Vec3(5, 0, 0));
	Begin();
	EXPECT_NEAR(user.Speed, 1.3f, 1e-5f);
	EXPECT_NEAR(user.Strong, 1.15f, 1e-5f);
	EXPECT_NEAR(user.stamina, 20.0f + 2.0f / 60.0f, 1e-3f);	// Attack - 30, then one frame of recovery
	EXPECT_FLOAT_EQ(computer.Speed, 1.0f);
	EXPECT_FLOAT_EQ(computer.Strong, 1.0f);
	EXPECT_FLOAT_EQ(computer.stamina, 64.0f);
}

TEST_F(PlayerControl, ReversingTheJoystickWithTheBallPlaysTheQuickTurnAndPushesTheBallOn) {
	match::Player_Script &p = Controlled();
	GiveBall(p);
	Joystick(0.0f, 1.0f);
	StepDribbling(10);
	ASSERT_EQ(sphere->owner, &p.Object());

	Joystick(0.0f, -1.0f);
	StepDribbling(1);
	EXPECT_EQ(p.state, Player_State::CHANGE_DIRECTION);
	EXPECT_TRUE(p.isPlayingAnimation("Fast_turn"));
	EXPECT_EQ(sphere->owner, nullptr);
	EXPECT_GT(Yaw(p.Object()), -1.0f);	// still facing the old way (+z) while turning
	EXPECT_LT(Yaw(p.Object()), 1.0f);

	Step(2);	// the push is applied at the next physics step
	EXPECT_LT(BallVelocity().z, -1.0f);

	// Past 0.4 of the turn it faces the new direction and is under control again.
	StepSeconds(0.2f);
	EXPECT_EQ(p.state, Player_State::CONTROLLING);
	EXPECT_GT(std::fabs(Yaw(p.Object())), 179.0f);
}

TEST_F(PlayerControl, ReversingTheJoystickWithoutTheBallOnlyTurnsThePlayer) {
	match::Player_Script &p = Controlled();
	Joystick(0.0f, 1.0f);
	Step(10);
	Joystick(0.0f, -1.0f);
	Step();
	EXPECT_EQ(p.state, Player_State::CONTROLLING);
	EXPECT_GT(std::fabs(Yaw(p.Object())), 179.0f);
}

TEST_F(PlayerControl, JoystickSteersRelativeToTheMatchCamera) {
	inGame->GetTransform().SetEulerAngles(Vec3(20.0f, -90.0f, 0.0f));	// looks along -x, tilted down
	match::Player_Script &p = Controlled();
	Joystick(0.0f, 1.0f);
	Step();
	EXPECT_NEAR(Yaw(p.Object()), -90.0f, 0.5f);
	Joystick(1.0f, 0.0f);
	Step();
	EXPECT_NEAR(Yaw(p.Object()), 0.0f, 0.5f);	// the camera's right is +z
}

TEST_F(PlayerControl, PassAndShotInTheSameFrameEndInTheShot) {
	match::Player_Script &p = Controlled();
	GiveBall(p);
	sphere->bPassButton = true;
	sphere->bShootButtonFinished = true;
	StepDribbling(1);
	EXPECT_EQ(p.state, Player_State::SHOOTING);
	EXPECT_TRUE(p.isPlayingAnimation("shooting"));
}

TEST_F(PlayerControl, APlayerNoLongerSelectedFallsBackToPositioning) {
	match::Player_Script &p = Controlled();
	match::Player_Script &other = AddPlayer("PlayerTeam1", Vec3(5, 0, 0));
	Step();
	sphere->inputPlayer = &other.Object();
	Step();
	EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
}

} // namespace
} // namespace playertest
