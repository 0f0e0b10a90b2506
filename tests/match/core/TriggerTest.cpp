// The field's volumes and the referee, told of contacts the way the physics step tells them.

#include "match/core/MatchSceneFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/Referee.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/triggers/Area_Script.h"
#include "match/triggers/Banda_Script.h"
#include "match/triggers/Corner_Script.h"
#include "match/triggers/Shoot_Area.h"
#include "match/triggers/TouchAreas.h"

namespace matchtest {
namespace {

// Fills in just the other object, which is what these handlers are told about. The contact keeps a
// pointer, so the object must outlive it.
engine::Contact With(engine::GameObject &other) {
	engine::Contact c;
	c.other = &other;
	return c;
}

class TriggerTest : public MatchSceneFixture {
protected:
	// The result is dereferenced at once, so the named object must carry a T.
	template <typename T>
	T &					On(const std::string &name) { return *Object(name).template GetComponent<T>(); }
};

TEST_F(TriggerTest, PlayersOverALineAreSentBackButNotTheOwner) {
	Begin();
	match::Player_Script &runner = Player("Player_WingRight");
	match::Player_Script &owner = Player("Oponent_WingLeft");
	// Ownership is set before the contacts. Both players then cross the same line, which leaves
	// ownership as the reason for the different outcome.
	ball->owner = &owner.Object();
	auto &touchLine = On<match::Banda_Script>("TouchLine_Right");
	touchLine.OnTriggerEnter(With(runner.Object()));
	touchLine.OnTriggerEnter(With(owner.Object()));
	EXPECT_EQ(runner.state, match::Player_State::GO_ORIGIN);
	EXPECT_TRUE(runner.temporallyUnselectable);
	// The side line keeps a player unselectable for 2 s, while the goal line below uses 0.5 s.
	EXPECT_FLOAT_EQ(runner.timeToBeSelectable, 2.0f);
	EXPECT_NE(owner.state, match::Player_State::GO_ORIGIN);

	auto &goalLine = On<match::Corner_Script>("GoalLine_Left_Oponent");
	goalLine.OnTriggerEnter(With(Object("Player_Pivot")));
	EXPECT_FLOAT_EQ(Player("Player_Pivot").timeToBeSelectable, 0.5f);
	EXPECT_EQ(match->state, match::InGameState::PLAYING) << "players do not stop play";
}

TEST_F(TriggerTest, BallHalfwayBetweenTheCornerSpotsTakesTheLowerOne) {
	Begin();
	auto &goalLine = On<match::Corner_Script>("GoalLine_Above_Oponent");
	const Vec3 down = goalLine.downPosition->Position();
	const Vec3 up = goalLine.upPosition->Position();
	// Halfway leaves neither spot nearer along the line, so this pins down the tie: downPosition
	// wins, and the ratio of -0.3 goes with it. The lift of 3 puts the ball in the air, which must
	// not change the choice.
	ball->GetTransform().SetPosition((down + up) * 0.5f + Vec3(0.0f, 3.0f, 0.0f));
	goalLine.OnTriggerEnter(With(ball->Object()));
	EXPECT_EQ(match->state, match::InGameState::CORNER);
	EXPECT_EQ(match->cornerSource, goalLine.downPosition);
	EXPECT_FLOAT_EQ(match->corner_position_ratio, -0.3f);
	EXPECT_FLOAT_EQ(match->timeToChangeState, 1.8f);
	EXPECT_EQ(match->cornerTrigger, &goalLine.Object());
	// The ball crossing the line also sends the computer's keeper home, so the corner starts with
	// him on his way back.
	EXPECT_EQ(Keeper(false).state, match::GoalKeeper_State::GO_ORIGIN);
}

TEST_F(TriggerTest, KeeperLeavingHisAreaGoesBackInAnyState) {
	Begin();
	// Neither a corner being aimed nor a keeper chasing the ball may hold back the return, so both
	// are set before he leaves the area.
	match->state = match::InGameState::CORNER_APUNTANDO;
	match::GoalKeeper_Script &keeper = Keeper(true);
	keeper.state = match::GoalKeeper_State::STOLE_BALL;
	On<match::Area_Script>("KeeperArea_User").OnTriggerExit(With(keeper.Object()));
	EXPECT_EQ(keeper.state, match::GoalKeeper_State::GO_ORIGIN);
}

TEST_F(TriggerTest, AttackingAreasCountOnlyTheirTeam) {
	Begin();
	auto &computersGoal = On<match::Shoot_Area>("ShootArea_Oponent");
	auto &usersGoal = On<match::Shoot_Area>("ShootArea_User");
	// The wrong pairing goes first, while the flag is still down. After the right pairing the flag
	// would be up anyway and the check would prove nothing.
	usersGoal.OnTriggerEnter(With(Object("Player_Pivot")));
	EXPECT_FALSE(match::Score::is_Player_enter_into_goal_area) << "the user's own area does not count his shots";
	computersGoal.OnTriggerEnter(With(Object("Player_Pivot")));
	usersGoal.OnTriggerEnter(With(Object("Oponent_Pivot")));
	EXPECT_TRUE(match::Score::is_Player_enter_into_goal_area);
	EXPECT_TRUE(match::Score::is_OPlayer_enter_into_goal_area);
	// Leaving must lower both flags again. They are reached through Score and not through an area,
	// so a flag left up would be seen by other code.
	computersGoal.OnTriggerExit(With(Object("Player_Pivot")));
	usersGoal.OnTriggerExit(With(Object("Oponent_Pivot")));
	EXPECT_FALSE(match::Score::is_Player_enter_into_goal_area);
	EXPECT_FALSE(match::Score::is_OPlayer_enter_into_goal_area);
}

TEST_F(TriggerTest, RefereeRunsAtTheBallAndStandsWithinSix) {
	Begin();
	match::Referee &referee = On<match::Referee>("Referee");
	const Vec3 at = referee.GetTransform().Position();
	struct Case {
		float		distance;
		bool		movingBefore;
		bool		movingAfter;
	};
	// The two distances differ on purpose: at 12 he starts running, at 5 he stops, and at 8 he
	// keeps doing what he did before. The last two rows share the distance and differ in the
	// earlier state, which shows that gap. It keeps him from switching back and forth near one
	// limit.
	const Case cases[] = { { 12.0f, false, true }, { 5.0f, true, false }, { 8.0f, false, false }, { 8.0f, true, true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.distance);
		// A running referee may have moved in the case before, so he is put back and the distance
		// is measured from the same place.
		referee.GetTransform().SetPosition(at);
		// A kinematic ball does not fall or roll during the step, so the distance stays as set.
		body->SetKinematic(true);
		ball->GetTransform().SetPosition(at + Vec3(0.0f, 0.0f, c.distance));
		referee.movingState = c.movingBefore;
		Step();
		EXPECT_EQ(referee.movingState, c.movingAfter);
	}
}

TEST_F(TriggerTest, LegacyTouchAreasSetTheBallsFlagsFromTheLastTouch) {
	Begin();
	engine::GameObject &areas = eng->Scene().CreateObject("TouchAreas");
	auto &pass = areas.AddComponent<match::Pass_Script>();
	auto &shoot = areas.AddComponent<match::Shoot_Script>();
	pass.sphere = shoot.sphere = &ball->Object();
	// The two areas do not overlap: a touch at (150, 150) lies between the pass corners and one at
	// (350, 350) between the shoot corners.
	pass.image = { engine::Vec2(100.0f), engine::Vec2(200.0f) };
	shoot.image = { engine::Vec2(300.0f), engine::Vec2(400.0f) };
	// The components joined a running scene, so they get a frame before the first touch arrives.
	Step();

	Input().TouchBegin(1, engine::Vec2(150.0f));
	Step();
	EXPECT_FALSE(ball->pressiPhonePassButton) << "a press is not yet a pass";
	// The pass flag rises on release, unlike the shoot flag below, which is up while the finger is
	// still down.
	Input().TouchEnd(1);
	Step();
	EXPECT_TRUE(ball->pressiPhonePassButton);
	Step(3);
	EXPECT_TRUE(ball->pressiPhonePassButton) << "with no touch the flag keeps its value";

	Input().TouchBegin(2, engine::Vec2(350.0f));
	// Three frames without movement show that the flag does not depend on the touch having just
	// begun.
	Step(3);
	EXPECT_TRUE(ball->pressiPhoneShootButton) << "held still on the shoot area";
	Input().TouchEnd(2);
	// Release swaps the two shoot flags in the same frame: the held one drops and the ended one
	// rises.
	Step();
	EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
	EXPECT_FALSE(ball->pressiPhoneShootButton);
	EXPECT_FALSE(ball->pressiPhonePassButton) << "another touch clears the pass flag";
}

} // namespace
} // namespace matchtest
