// The restarts of play, driven from a placed ball: throw-in, corner, goal kick, and who gets which.

#include "match/core/MatchSceneFixture.h"

#include "career/GameValues.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/Score.h"
#include "match/Sphere.h"

namespace matchtest {
namespace {

using match::InGameState;

class RestartTest : public MatchSceneFixture {};

TEST_F(RestartTest, UserThrowInWaitsForPassThenThrowsIntoPlay) {
	Begin();
	// From x = 25.8 at 8 a second the ball passes x = 26 after 0.025 s, within two frames. The
	// computer's touch gives the user the throw.
	KickOut(Vec3(25.8f, 0.11f, 12.0f), Vec3(8.0f, 0.0f, 0.0f), &Object("Oponent_Pivot"));
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA, 1.0f));
	// Copied now, to check later that the thrower stands where the ball went out.
	const Vec3 out = match->postionBanda;
	EXPECT_GT(out.x, 26.0f - 0.2f);
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 1.5f));
	ASSERT_NE(match->candidateTosaqueBanda, nullptr);
	EXPECT_TRUE(match->candidateTosaqueBanda->CompareTag("PlayerTeam1"));
	EXPECT_EQ(EventCount(match::MatchEventKind::ThrowIn), 1);

	// The user's throw waits without limit, the ball in the thrower's hands, the clock running.
	const float minuteBefore = match->fTotal_timer;
	StepSeconds(6.0f);
	EXPECT_EQ(match->state, InGameState::SAQUE_BANDA_APUNTANDO);
	EXPECT_TRUE(body->IsKinematic());
	// A clock stopped for the restart would leave this value unchanged and fail here.
	EXPECT_GT(match->fTotal_timer, minuteBefore + 1.5f);
	const Vec3 thrower = match->candidateTosaqueBanda->GetTransform().Position();
	EXPECT_NEAR(thrower.x, out.x, 1e-3f);
	EXPECT_NEAR(thrower.z, out.z, 1e-3f);

	Input().Tap("pass");
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 3.0f));
	EXPECT_FALSE(body->IsKinematic());
	Step(3);
	// The throw is taken from the +x side, so into the pitch means a negative x speed.
	EXPECT_LT(body->Velocity().x, -3.0f) << "the throw goes back into the pitch";
	// After a throw-in every user-team player starts from his spot again.
	for (engine::GameObject *o : match->players) {
		const auto *p = o->GetComponent<match::Player_Script>();
		// One unit of leeway, since the players have had a few frames to move off again.
		EXPECT_LT(glm::length(o->GetTransform().Position() - p->initialPosition), 1.0f) << o->Name();
	}
}

TEST_F(RestartTest, ComputerThrowsAfterItsCountdownAndReArmsItWithFive) {
	Begin();
	// The mirror of the user's case: out on the -x side after a user's touch, so the computer
	// throws.
	KickOut(Vec3(-25.8f, 0.11f, -5.0f), Vec3(-8.0f, 0.0f, 0.0f), &Object("Player_WingLeft"));
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 3.0f));
	EXPECT_TRUE(match->candidateTosaqueBanda->CompareTag("OponentTeam"));
	StepSeconds(2.5f);
	EXPECT_EQ(match->state, InGameState::SAQUE_BANDA_APUNTANDO) << "3 s for the first computer restart";
	// With the 2.5 s already waited, the throw has to come between 2.5 and 4.5 s after aiming
	// began, which brackets the 3 s countdown.
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 2.0f));
	EXPECT_FLOAT_EQ(match->timeToSaqueOponent, 5.0f);
}

// Who gets the ball back over a goal line: the end, the last toucher and what follows.
struct GoalLineCase {
	const char *	name;
	bool			computerEnd;	// over the computer's goal line (z = +48)
	const char *	toucher;		// object name; "" = no touch recorded
	bool			goalKick;		// else a corner
	bool			userTakes;		// the user's team takes it (keeper or corner taker)
};

// Test lists name the case, not its bytes.
void PrintTo(const GoalLineCase &c, std::ostream *os) { *os << c.name; }

class GoalLineTest : public MatchSceneFixture, public ::testing::WithParamInterface<GoalLineCase> {
protected:
	// A few seconds after the restart nobody stands waiting or runs circles round his spot.
	void				ExpectEveryoneTakesPart() {
							// Four seconds let players still resting or walking back finish, so
							// anyone left in those states is stuck.
							StepSeconds(4.0f);
							for (const auto *team : { &match->players, &match->oponents }) {
								for (engine::GameObject *o : *team) {
									const match::Player_State s = o->GetComponent<match::Player_Script>()->state;
									EXPECT_NE(s, match::Player_State::RESTING) << o->Name();
									EXPECT_NE(s, match::Player_State::GO_ORIGIN) << o->Name();
								}
							}
						}
};

// Both outcomes pass through CORNER first and part there. A goal kick goes to the side defending
// that end when the attackers or nobody touched last; a corner goes to the attackers when a
// defender or the defending keeper did.
TEST_P(GoalLineTest, LastTouchDecidesGoalKickOrCorner) {
	const GoalLineCase &c = GetParam();
	Begin();
	// 0.2 inside the goal line at 48, so at 8 a second the ball is over it within two frames. Its
	// x of 12 keeps it wide of the goal, where it would count as a score.
	const float z = c.computerEnd ? 47.8f : -47.8f;
	// An empty name becomes a null toucher, which stands for no touch at all.
	engine::GameObject *toucher = *c.toucher ? &Object(c.toucher) : nullptr;
	KickOut(Vec3(12.0f, 0.11f, z), Vec3(0.0f, 0.0f, c.computerEnd ? 8.0f : -8.0f), toucher);
	ASSERT_TRUE(StepUntilState(InGameState::CORNER, 1.0f));
	EXPECT_FLOAT_EQ(match->corner_position_ratio, 0.3f) << "the right-hand spot (x > 0) is upPosition";
	if (c.goalKick) {
		ASSERT_TRUE(StepUntilState(InGameState::SAQUE_PUERTA_CARRERILLA, 2.5f));
		EXPECT_EQ(match->goalKeeper, &Keeper(c.userTakes).Object());
		EXPECT_EQ(match::Score::Total_Corner_Player, c.userTakes ? 1 : 0);
		EXPECT_EQ(match::Score::Total_Corner_OPlayer, c.userTakes ? 0 : 1);
		EXPECT_EQ(career::GameValues::TotalCornerPlayed, c.userTakes ? 0 : 1);
		ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 5.0f));
		Step(2);
		// The dot product measures speed away from the end the kick is taken from: towards -z at
		// the computer's end, +z at the user's. One check therefore serves both ends.
		EXPECT_GT(glm::dot(body->Velocity(), Vec3(0.0f, 0.0f, c.computerEnd ? -1.0f : 1.0f)), 5.0f)
			<< "the goal kick goes up the pitch";
		EXPECT_EQ(Keeper(c.userTakes).state, match::GoalKeeper_State::GO_ORIGIN);
		ExpectEveryoneTakesPart();
	} else {
		ASSERT_TRUE(StepUntilState(InGameState::CORNER_APUNTANDO, 2.5f));
		// The corner taker is kept in the same field as the thrower of a throw-in.
		ASSERT_NE(match->candidateTosaqueBanda, nullptr);
		EXPECT_EQ(match->candidateTosaqueBanda->CompareTag("PlayerTeam1"), c.userTakes);
		const Vec3 spot = match->cornerSource->Position();
		// The taker stands 0.3 to the +x side of the corner spot, whichever end it is.
		EXPECT_NEAR(match->candidateTosaqueBanda->GetTransform().Position().x, spot.x + 0.3f, 1e-3f);
		EXPECT_TRUE(body->IsKinematic());
		// Only the user's corner needs a button; the computer's has to go by itself within the
		// limit below.
		if (c.userTakes) {
			StepSeconds(5.0f);
			EXPECT_EQ(match->state, InGameState::CORNER_APUNTANDO) << "the user's corner waits for pass";
			Input().Tap("pass");
		}
		ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 8.0f));
		Step(2);
		EXPECT_GT(body->Velocity().y, 1.0f) << "the corner is lofted";
		EXPECT_NE(match->candidateTosaqueBanda->GetComponent<match::Player_Script>()->state,
				  match::Player_State::SAQUE_CORNER1) << "the taker plays on";
		ExpectEveryoneTakesPart();
	}
}

// Ten rows: five kinds of last touch at each of the two ends. The row's name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GoalLineTest, ::testing::Values(
	GoalLineCase{ "UserPlayerAtComputerEnd", true, "Player_Pivot", true, false },
	GoalLineCase{ "UserKeeperAtComputerEnd", true, "GoalKeeper_User", true, false },
	GoalLineCase{ "ComputerPlayerAtComputerEnd", true, "Oponent_Defender", false, true },
	GoalLineCase{ "ComputerKeeperAtComputerEnd", true, "GoalKeeper_Oponent", false, true },
	GoalLineCase{ "NoTouchAtComputerEnd", true, "", true, false },
	GoalLineCase{ "ComputerPlayerAtUserEnd", false, "Oponent_Pivot", true, true },
	GoalLineCase{ "ComputerKeeperAtUserEnd", false, "GoalKeeper_Oponent", true, true },
	GoalLineCase{ "UserPlayerAtUserEnd", false, "Player_Defender", false, false },
	GoalLineCase{ "UserKeeperAtUserEnd", false, "GoalKeeper_User", false, false },
	GoalLineCase{ "NoTouchAtUserEnd", false, "", true, true }),
	[](const ::testing::TestParamInfo<GoalLineCase> &info) { return std::string(info.param.name); });

// A ball skied over a line is out at any height, and the hall keeps it while the restart is called:
// over the touch line, over a goal, over the boards behind it.
TEST_F(RestartTest, ASkiedBallIsOutAtAnyHeightAndStaysInTheHall) {
	struct Skied {
		Vec3				from;
		Vec3				velocity;
		InGameState			called;
	};
	// In the first row the ball starts 2 inside the touch line at 20 a second, so it crosses after
	// 0.1 s while still more than 18 up. A line that only worked near the ground would miss it.
	const Skied cases[] = {
		{ Vec3(24.0f, 18.0f, 5.0f), Vec3(20.0f, 12.0f, 0.0f), InGameState::SAQUE_BANDA },
		{ Vec3(-24.0f, 30.0f, -20.0f), Vec3(-25.0f, 8.0f, -6.0f), InGameState::SAQUE_BANDA },
		{ Vec3(1.0f, 12.0f, 45.0f), Vec3(0.0f, 10.0f, 22.0f), InGameState::CORNER },
		{ Vec3(9.0f, 25.0f, -44.0f), Vec3(3.0f, 6.0f, -24.0f), InGameState::CORNER },
	};
	for (const Skied &c : cases) {
		// A new scene for each row, so a restart still running from the row before cannot pass for
		// this one's.
		Begin();
		KickOut(c.from, c.velocity, &Object("Oponent_Pivot"));
		float highest = 0.0f, widest = 0.0f, deepest = 0.0f;
		bool called = false;
		// Five seconds at 60 frames a second. The loop does not stop once the restart is called,
		// so the ball's furthest points afterwards are measured too.
		for (int frame = 0; frame < 300; ++frame) {
			Step();
			const Vec3 p = ball->GetTransform().Position();
			highest = std::max(highest, p.y);
			widest = std::max(widest, std::fabs(p.x));
			deepest = std::max(deepest, std::fabs(p.z));
			// Remembered once seen, because the match moves on from the called state before the
			// loop ends.
			called = called || match->state == c.called;
		}
		EXPECT_TRUE(called) << "from " << c.from.x << ", " << c.from.y << ", " << c.from.z;
		EXPECT_LT(highest, 60.0f);
		// The side limit is 8 beyond the touch line at 26, and the depth limit below is 10 beyond
		// the goal line at 48.
		EXPECT_LT(widest, 34.0f);
		EXPECT_LT(deepest, 58.0f);
	}
}

TEST_F(RestartTest, ThrowInGoesToTheSideThatDidNotTouchLast) {
	struct Case {
		const char *toucher;
		bool userThrows;
	};
	// Of these five rows only the touch by the user's outfield player gives the computer the
	// throw; after either keeper, or no touch, the user throws.
	const Case cases[] = { { "Player_Pivot", false }, { "GoalKeeper_User", true }, { "Oponent_Pivot", true },
						   { "GoalKeeper_Oponent", true }, { "", true } };
	Begin();
	// The rows share one scene, so each has to bring the match back to PLAYING before the next
	// ball is kicked out.
	for (const Case &c : cases) {
		SCOPED_TRACE(*c.toucher ? c.toucher : "no touch");
		KickOut(Vec3(25.8f, 0.11f, 20.0f), Vec3(8.0f, 0.0f, 0.0f), *c.toucher ? &Object(c.toucher) : nullptr);
		ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 2.5f));
		EXPECT_EQ(match->candidateTosaqueBanda->CompareTag("PlayerTeam1"), c.userThrows);
		// The user's throw would wait without end; the computer's comes from its countdown, well
		// inside the 8 s allowed below.
		if (c.userThrows) {
			Input().Tap("pass");
		}
		ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 8.0f));
		Step(30);
	}
}

TEST_F(RestartTest, TakerIsFoundEvenWhenEveryoneIsResting) {
	Begin();
	for (engine::GameObject *o : match->players) {
		// Thirty seconds outlast the whole test, so nobody becomes selectable in time and the
		// taker has to be chosen from resting players.
		o->GetComponent<match::Player_Script>()->timeToBeSelectable = 30.0f;
	}
	KickOut(Vec3(25.8f, 0.11f, 0.0f), Vec3(8.0f, 0.0f, 0.0f), &Object("Oponent_WingLeft"));
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 2.5f));
	ASSERT_NE(match->candidateTosaqueBanda, nullptr);
	EXPECT_TRUE(match->candidateTosaqueBanda->CompareTag("PlayerTeam1"));
}

TEST_F(RestartTest, UserThrowInAimFollowsTheJoystick) {
	Begin();
	KickOut(Vec3(25.8f, 0.11f, 0.0f), Vec3(8.0f, 0.0f, 0.0f), &Object("Oponent_Pivot"));
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 2.5f));
	engine::Transform &thrower = match->candidateTosaqueBanda->GetTransform();
	// The transform is held by reference and turns with the thrower, so the starting direction is
	// copied before the stick moves.
	const Vec3 before = thrower.Forward();
	Input().SetAxis("Horizontal", 1.0f);
	StepSeconds(1.0f);
	Input().SetAxis("Horizontal", 0.0f);
	// The camera watches from +x in the first half: its right is +z, so the aim swings towards +z.
	EXPECT_GT(thrower.Forward().z, before.z + 0.1f);
}

TEST_F(RestartTest, BallOutsidePlayChangesNothing) {
	Begin();
	KickOut(Vec3(25.8f, 0.11f, 0.0f), Vec3(8.0f, 0.0f, 0.0f), &Object("Oponent_Pivot"));
	ASSERT_TRUE(StepUntilState(InGameState::SAQUE_BANDA_APUNTANDO, 2.5f));
	// Kept to show that the second ball event does not pick a new thrower.
	engine::GameObject *thrower = match->candidateTosaqueBanda;
	// A second ball event while a restart runs: into the computer's goal mouth and over a goal line.
	body->SetKinematic(false);
	// 0.6 past the goal line and central, at a height of 0.5: a place that would score in open
	// play.
	ball->GetTransform().SetPosition(Vec3(0.0f, 0.5f, 48.6f));
	// Two frames give the goal mouth and the line check time to see the ball before the score and
	// state are read.
	Step(2);
	EXPECT_EQ(match->score_local, 0);
	EXPECT_EQ(match->state, InGameState::SAQUE_BANDA_APUNTANDO);
	EXPECT_EQ(match->candidateTosaqueBanda, thrower);
}

} // namespace
} // namespace matchtest
