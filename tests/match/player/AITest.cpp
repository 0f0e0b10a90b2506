// The computer-driven states: holding the zone, running back, chasing, the carrier's decisions.

#include "match/player/PlayerFixture.h"

#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/PlayerSteering.h"
#include "match/Score.h"
#include "match/Sphere.h"

#include <cmath>

namespace playertest {
namespace {

using match::Player_State;

TEST(PlayerSteerValue, IsTheSineOfTheBearingWithTheBehindRule) {
	EXPECT_NEAR(match::SteerValue(Vec3(1, 0, 1), false), std::sqrt(0.5f), 1e-6f);
	EXPECT_NEAR(match::SteerValue(Vec3(-3, 0, -4), true), -0.6f, 1e-6f);
	EXPECT_FLOAT_EQ(match::SteerValue(Vec3(0, 0, -4), true), 10.0f);	// straight behind: swing round
	EXPECT_FLOAT_EQ(match::SteerValue(Vec3(0, 0, -4), false), 0.0f);
	EXPECT_FLOAT_EQ(match::SteerValue(Vec3(0, 0, 0), true), 0.0f);		// on the spot: no bearing
	EXPECT_FLOAT_EQ(match::ZoneSteerValue(Vec3(-3, 0, 4)), 0.0f);		// to the left: keep heading
	EXPECT_NEAR(match::ZoneSteerValue(Vec3(3, 0, 4)), 0.6f, 1e-6f);
}

class PlayerAI : public PlayerFixture {
protected:
	// Largest change of heading between two frames over `frames` frames.
	float				MaxTurnPerFrame(const engine::GameObject &o, int frames) {
							float most = 0.0f;
							float last = Yaw(o);
							for (int i = 0; i < frames; ++i) {
								Step();
								most = std::max(most, std::fabs(engine::math::DeltaAngle(last, Yaw(o))));
								last = Yaw(o);
							}
							return most;
						}
};

TEST_F(PlayerAI, ComputerTeamRunsHomeWhileAKeeperHoldsTheBall) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	Begin();
	p.GetTransform().SetPosition(Vec3(0.0f, 0.086f, 30.0f));	// 30 from its spot, facing away from it
	p.Speed = 1.5f;
	p.RetreatToStart = true;
	p.state = Player_State::SAQUE_BANDA;	// the return run replaces every state's step
	eng->Log().Clear();
	// It swings round at once (straight behind) and then turns by at most 10 degrees a frame.
	Step();
	EXPECT_LE(MaxTurnPerFrame(p.Object(), 60), 10.0f + 1e-3f);
	const float before = p.GetTransform().Position().z;
	Step(60);
	EXPECT_NEAR((before - p.GetTransform().Position().z), 3.0f * 1.5f, 0.1f);
	EXPECT_TRUE(p.isPlayingAnimation("Run"));
	EXPECT_TRUE(eng->Log().Contains("running"));
}

TEST_F(PlayerAI, OutsideItsZoneAPlayerHeadsBackAtWalkingPace) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	Begin();
	p.maxDistanceFromPosition = 10.0f;
	p.GetTransform().SetPosition(Vec3(0.0f, 0.086f, -15.0f));	// facing its spot
	PlaceBall(Vec3(20, 0.11f, 40));
	const float before = p.GetTransform().Position().z;
	Step(60);
	EXPECT_NEAR(p.GetTransform().Position().z - before, 1.0f, 0.05f);
	EXPECT_TRUE(p.isPlayingAnimation("Run"));
}

TEST_F(PlayerAI, BallNearbyMakesAPlayerStandAndWatchCloseByBackOff) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	PlaceBall(Vec3(3.0f, 0.11f, 0.0f));
	Begin();
	Step(30);
	EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
	EXPECT_LT(engine::math::Distance(p.GetTransform().Position(), Vec3(0, 0.086f, 0)), 1e-3f);
	EXPECT_NEAR(Yaw(p.Object()), 90.0f, 0.5f);		// faces the ball at +x
	EXPECT_TRUE(p.isPlayingAnimation("Idle2"));

	PlaceBall(Vec3(1.5f, 0.11f, 0.0f));
	Step();
	EXPECT_EQ(p.state, Player_State::ONE_STEP_BACK);
	const float x0 = p.GetTransform().Position().x;
	Step(30);
	EXPECT_NEAR(x0 - p.GetTransform().Position().x, 3.5f * 0.5f, 0.06f);
	Step(10);	// the 0.6 s back-off animation has ended
	EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
}

TEST_F(PlayerAI, InItsZoneAPlayerTurnsOnlyTowardsAZonePointOnItsRight) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	Begin();
	p.timeToRemove = 0.0f;	// standing: it turns but does not run yet
	PlaceBall(Vec3(-10.0f, 0.11f, 10.0f));	// ahead to the left
	Step(10);
	EXPECT_NEAR(Yaw(p.Object()), 0.0f, 1e-3f);
	EXPECT_LT(p.inputSteer, 0.0f);
	PlaceBall(Vec3(10.0f, 0.11f, 10.0f));	// ahead to the right
	Step(10);
	EXPECT_NEAR(Yaw(p.Object()), 45.0f, 1.0f);
}

TEST_F(PlayerAI, AfterReachingItsZonePointAPlayerWaitsASecondBeforeRunningAgain) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	Begin();
	p.maxDistanceFromPosition = 4.0f;
	PlaceBall(Vec3(0.0f, 0.11f, 20.0f));
	// It runs out to the rim of its zone towards the ball (0, 4) and stops there.
	ASSERT_TRUE(eng->StepUntil([&] { return p.timeToRemove == 0.0f; }, 600));
	EXPECT_NEAR(p.GetTransform().Position().z, 2.5f, 0.1f);
	// The ball moves: the zone point follows, but the player stands a second first.
	PlaceBall(Vec3(20.0f, 0.11f, 2.5f));
	const Vec3 stop = p.GetTransform().Position();
	Step(55);
	EXPECT_LT(engine::math::Distance(p.GetTransform().Position(), stop), 1e-3f);
	Step(30);
	EXPECT_GT(engine::math::Distance(p.GetTransform().Position(), stop), 0.2f);
}

TEST_F(PlayerAI, ChaserRunsAtTheBallUntilAKeeperGathersIt) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	match::GoalKeeper_Script &keeper = AddKeeper("GoalKeeper", Vec3(0, 0.3f, -46));
	p.P_GoalKeeper = &keeper;
	Begin();
	p.state = Player_State::STOLE_BALL;
	PlaceBall(Vec3(10.0f, 0.11f, 0.0f));
	Step(30);
	EXPECT_GT(Yaw(p.Object()), 80.0f);
	EXPECT_GT(p.GetTransform().Position().x, 0.2f);
	keeper.state = match::GoalKeeper_State::UP_WITH_BALL;
	Step();
	EXPECT_EQ(p.state, Player_State::GO_ORIGIN);
}

TEST_F(PlayerAI, RestingFacesTheBallAndFrozenStatesLeaveThePlayerToTheMatch) {
	match::Player_Script &resting = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &thrower = AddPlayer("OponentTeam", Vec3(10, 0, 0));
	match::Player_Script &corner = AddPlayer("OponentTeam", Vec3(-10, 0, 0));
	PlaceBall(Vec3(0.0f, 0.11f, -10.0f));
	Begin();
	resting.state = Player_State::RESTING;
	thrower.state = Player_State::SAQUE_BANDA;
	corner.state = Player_State::SAQUE_CORNER1;
	const Vec3 thrownFrom = thrower.GetTransform().Position();
	Step(30);
	EXPECT_EQ(resting.state, Player_State::RESTING);
	EXPECT_NEAR(std::fabs(Yaw(resting.Object())), 180.0f, 0.5f);
	EXPECT_TRUE(resting.isPlayingAnimation("Idle2"));
	EXPECT_EQ(thrower.state, Player_State::SAQUE_BANDA);
	EXPECT_LT(engine::math::Distance(thrower.GetTransform().Position(), thrownFrom), 1e-4f);
	EXPECT_EQ(corner.state, Player_State::SAQUE_CORNER1_COUNTER);
}

struct AttackCase {
	float	distance;	// to the user's goal, straight ahead
	bool	shoots;
};

// Test lists name the case, not its bytes.
void PrintTo(const AttackCase &c, std::ostream *os) { *os << c.distance << " from goal"; }

class PlayerCarrierShot : public PlayerAI, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(PlayerCarrierShot, ShootsInsideTwentyUnitsOfTheGoalItFaces) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, -48.0f + GetParam().distance), 180.0f);
	Begin();
	match::Score::is_OPlayer_enter_into_goal_area = true;
	p.state = Player_State::OPONENT_ATTACK;
	GiveBall(p);
	StepDribbling(1);
	if (!GetParam().shoots) {
		EXPECT_EQ(p.state, Player_State::OPONENT_ATTACK);
		return;
	}
	EXPECT_EQ(p.state, Player_State::SHOOTING);
	EXPECT_TRUE(p.isPlayingAnimation("shooting"));
	StepDribbling(10);
	ASSERT_EQ(sphere->owner, nullptr);
	EXPECT_NEAR(HorizontalSpeed(BallVelocity()), 30.0f, 0.3f);
	EXPECT_GE(BallVelocity().y, 4.0f - 0.3f);
	EXPECT_LE(BallVelocity().y, 10.0f);
	EXPECT_EQ(match::Score::Total_Shoot_OPlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, PlayerCarrierShot, ::testing::Values(AttackCase{ 19.0f, true }, AttackCase{ 21.0f, false }));

TEST_F(PlayerAI, CarrierPassesOnlyWithATeamMateAhead) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 30), 180.0f);
	match::Player_Script &mate = AddPlayer("OponentTeam", Vec3(5, 0, 40));	// behind him
	Begin();
	mate.state = Player_State::SAQUE_BANDA;	// stays where it is put
	p.state = Player_State::OPONENT_ATTACK;
	GiveBall(p);
	StepDribbling(300);
	EXPECT_EQ(p.state, Player_State::OPONENT_ATTACK);
	EXPECT_EQ(sphere->owner, &p.Object());

	mate.GetTransform().SetPosition(Vec3(-5.0f, 0.086f, 15.0f));	// now ahead
	StepDribbling(1);
	EXPECT_EQ(p.state, Player_State::PASSING);
	EXPECT_GE(p.timeToPass, 1.0f);
	EXPECT_LE(p.timeToPass, 5.0f);
	StepDribbling(15);
	EXPECT_EQ(sphere->owner, nullptr);
	EXPECT_LT(BallVelocity().z, -10.0f);
}

TEST_F(PlayerAI, CarrierDribblesAtWalkingPaceTowardsTheUserGoal) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(10, 0, 20), 90.0f);	// facing across the pitch
	Begin();
	p.state = Player_State::OPONENT_ATTACK;
	GiveBall(p);
	StepDribbling(120);
	EXPECT_LT(p.GetTransform().Position().z, 20.0f);
	const Vec3 toGoal = engine::math::Normalized(userGoal->GetTransform().Position() - p.GetTransform().Position());
	EXPECT_GT(glm::dot(p.GetTransform().Forward(), Vec3(toGoal.x, 0, toGoal.z)), 0.9f);
	EXPECT_NEAR(glm::length(p.actualVelocityPlayer), 5.0f / 60.0f, 1e-3f);
}

// The game plan's pace speeds every automatic run; its carry speeds the carrier only up to the
// pace he has without the ball.
struct PlanCase {
	match::StanceValues plan;
	float			carried;		// units a carrier at carrySpeed 0.8, Speed 1, covers in a second
};

void PrintTo(const PlanCase &c, std::ostream *os) { *os << "pace " << c.plan.pace << ", carry " << c.plan.carry; }

class PlayerGamePlanCarry : public PlayerAI, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlayerGamePlanCarry, TheCarrierRunsAtThePlansPaceButNeverOutrunsHimself) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 0), 180.0f);	// facing the user's goal
	Begin();
	p.carrySpeed = 0.8f;
	p.plan = GetParam().plan;
	p.state = Player_State::OPONENT_ATTACK;
	GiveBall(p);
	p.timeToPass = 100.0f;
	StepDribbling(60);
	EXPECT_NEAR(-p.GetTransform().Position().z, GetParam().carried, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Stances, PlayerGamePlanCarry, ::testing::Values(
	PlanCase{ { 1.0f, 1.0f, 0.0f }, 0.8f }, PlanCase{ { 1.0f, 1.1f, 0.0f }, 0.88f },
	PlanCase{ { 1.0f, 1.5f, 0.0f }, 1.0f }, PlanCase{ { 1.2f, 1.5f, 0.0f }, 1.2f }));

// Sitting on a lead the zone drops back: a player sent to his spot stops behind it, towards his own
// goal, and holds his zone from there.
TEST_F(PlayerAI, SittingBackAPlayerTakesUpAZoneBehindHisSpot) {
	match::Player_Script &p = AddPlayer("OponentTeam", Vec3(0, 0, 10));
	Begin();
	p.plan.line = -4.0f;
	EXPECT_FLOAT_EQ(p.ZoneCentre().z, 14.0f) << "the user's goal is at -z";
	p.state = Player_State::GO_ORIGIN;
	PlaceBall(Vec3(0.0f, 0.11f, -40.0f));
	StepSeconds(4.0f);
	EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
	EXPECT_GT(p.GetTransform().Position().z, 12.5f);
}

} // namespace
} // namespace playertest
