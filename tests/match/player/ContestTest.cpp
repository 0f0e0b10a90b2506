// Contests for the ball on contact: gathering, the strength contest, the user's take-over.

#include "match/player/PlayerFixture.h"

#include "match/InGameState_Script.h"
#include "match/Sphere.h"

namespace playertest {
namespace {

using match::Player_State;

class PlayerContest : public PlayerFixture {
protected:
	void				Touch(match::Player_Script &p) { p.OnCollisionStay(BallContact()); }
	void				FirstTouch(match::Player_Script &p) { p.OnCollisionEnter(BallContact()); }
	engine::Contact		BallContact() const {
							engine::Contact c;
							c.other = ballObject;
							return c;
						}
	// Everyone selectable from the start.
	void				BeginSelectable() {
							Begin();
							for (match::Player_Script *p : eng->Scene().FindAll<match::Player_Script>()) {
								p->timeToBeSelectable = -1.0f;
								p->temporallyUnselectable = false;
							}
						}
};

struct StrengthCase {
	float	challenger;
	float	holder;
	bool	wins;
};

// Test lists name the case, not its bytes.
void PrintTo(const StrengthCase &c, std::ostream *os) { *os << "strength " << c.challenger << " against " << c.holder; }

class PlayerStrengthContest : public PlayerContest, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(PlayerStrengthContest, ComputerChallengerWinsOrBacksOff) {
	match::Player_Script &holder = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &challenger = AddPlayer("OponentTeam", Vec3(0, 0, 1.2f), 180.0f);
	BeginSelectable();
	holder.Strong = GetParam().holder;
	challenger.Strong = GetParam().challenger;
	GiveBall(holder);

	Touch(challenger);
	EXPECT_EQ(inGame->lastTouched, &challenger.Object());
	if (GetParam().wins) {
		EXPECT_EQ(sphere->owner, &challenger.Object());
		EXPECT_EQ(challenger.state, Player_State::PICK_BALL);
		EXPECT_TRUE(challenger.animation_name == "spin_oponent" || challenger.animation_name == "tackle1");
		EXPECT_TRUE(challenger.isPlayingAnimation(challenger.animation_name));
		EXPECT_TRUE(holder.temporallyUnselectable);
		EXPECT_FLOAT_EQ(holder.timeToBeSelectable, 2.0f);
		holder.GetTransform().SetPosition(Vec3(20.0f, 0.086f, 0.0f));	// out of the winner's way
		// The tackle animation plays out, then the winner attacks.
		StepDribbling(30);
		EXPECT_EQ(challenger.state, Player_State::PICK_BALL);
		StepDribbling(35);
		EXPECT_EQ(challenger.state, Player_State::OPONENT_ATTACK);
		EXPECT_TRUE(challenger.isPlayingAnimation("Run"));
	} else {
		EXPECT_EQ(sphere->owner, &holder.Object());
		EXPECT_EQ(challenger.state, Player_State::ONE_STEP_BACK);
		EXPECT_TRUE(challenger.isPlayingAnimation("runing_back"));
		// Neither a new challenge nor a gather for half a second, however strong it gets meanwhile.
		challenger.Strong = 100.0f;
		Step(27);
		Touch(challenger);
		EXPECT_EQ(sphere->owner, &holder.Object());
		Step(5);
		Touch(challenger);
		EXPECT_EQ(sphere->owner, &challenger.Object());
	}
}

INSTANTIATE_TEST_SUITE_P(Strengths, PlayerStrengthContest, ::testing::Values(
	StrengthCase{ 3.0f, 1.0f, true },		// 3 + u1 >= 1 + u2 always
	StrengthCase{ 1.0f, 0.0f, true },		// 1 + u1 >= 0 + u2 always
	StrengthCase{ 0.0f, 3.0f, false }));	// never

TEST_F(PlayerContest, UserPlayerChallengesOnlyWithThePassButtonButTakesTheBallOnItsFirstTouch) {
	match::Player_Script &carrier = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(0, 0, 1.2f), 180.0f);
	BeginSelectable();
	carrier.state = Player_State::OPONENT_ATTACK;
	carrier.Strong = 100.0f;
	GiveBall(carrier);

	Touch(user);
	EXPECT_EQ(sphere->owner, &carrier.Object());	// no pass button: no challenge

	sphere->bPassButton = true;
	Touch(user);
	EXPECT_EQ(sphere->owner, &carrier.Object());	// challenged and lost against strength 100
	EXPECT_EQ(user.state, Player_State::ONE_STEP_BACK);
	sphere->bPassButton = false;

	// The first touch of a computer player's ball wins it at once, unselectable or not.
	ASSERT_TRUE(user.temporallyUnselectable);
	user.state = Player_State::CONTROLLING;
	FirstTouch(user);
	EXPECT_EQ(sphere->owner, &user.Object());
	EXPECT_EQ(user.state, Player_State::CONTROLLING);
	EXPECT_TRUE(user.animation_name == "spin_player" || user.animation_name == "tackle");
	EXPECT_TRUE(user.isPlayingAnimation(user.animation_name));
}

TEST_F(PlayerContest, LowBallIsGatheredHighBallOnlyCountsAsATouch) {
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &computer = AddPlayer("OponentTeam", Vec3(10, 0, 0));
	BeginSelectable();

	PlaceBall(Vec3(0.0f, 0.086f + 0.5f, 0.4f));		// chest high
	Touch(user);
	EXPECT_EQ(sphere->owner, nullptr);
	EXPECT_EQ(inGame->lastTouched, &user.Object());

	PlaceBall(Vec3(0.0f, 0.11f, 0.4f));
	Touch(user);
	EXPECT_EQ(sphere->owner, &user.Object());
	EXPECT_EQ(user.state, Player_State::MOVE_AUTOMATIC);	// the selection gives the control, not the touch

	// A team-mate's ball goes to whoever touches it low; a computer player starts its attack.
	sphere->owner = nullptr;
	PlaceBall(Vec3(10.0f, 0.11f, 0.4f));
	Touch(computer);
	EXPECT_EQ(sphere->owner, &computer.Object());
	EXPECT_EQ(computer.state, Player_State::OPONENT_ATTACK);
}

// Resting from a pass or a tackle he may not gather the ball, but a ball that comes off him is his
// touch: the restart goes against his side.
TEST_F(PlayerContest, AnUnselectablePlayerDoesNotGatherButIsTheLastToucher) {
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	Begin();
	ASSERT_TRUE(user.temporallyUnselectable);	// the first second of the scene
	PlaceBall(Vec3(0.0f, 0.11f, 0.4f));
	for (const bool first : { true, false }) {
		SCOPED_TRACE(first ? "first step of the contact" : "a later step");
		inGame->lastTouched = nullptr;
		first ? FirstTouch(user) : Touch(user);
		EXPECT_EQ(sphere->owner, nullptr);
		EXPECT_EQ(inGame->lastTouched, &user.Object());
	}
}

// A contact's first step is one of its steps: a loose ball is gathered there, and a computer player
// challenges the user's carrier there, even when the touch lasts no longer.
TEST_F(PlayerContest, TheFirstStepOfAContactGathersAndChallenges) {
	match::Player_Script &user = AddPlayer("PlayerTeam1", Vec3(0, 0, 0));
	match::Player_Script &computer = AddPlayer("OponentTeam", Vec3(0, 0, 1.2f), 180.0f);
	BeginSelectable();
	PlaceBall(Vec3(0.0f, 0.11f, 0.4f));
	FirstTouch(user);
	EXPECT_EQ(sphere->owner, &user.Object());
	EXPECT_EQ(inGame->lastTouched, &user.Object());

	user.Strong = 100.0f;
	FirstTouch(computer);
	EXPECT_EQ(sphere->owner, &user.Object()) << "challenged and lost against strength 100";
	EXPECT_EQ(computer.state, Player_State::ONE_STEP_BACK);
}

// The same through the physics world: a chaser runs into the ball and takes it.
TEST_F(PlayerContest, ChaserGathersTheBallItRunsInto) {
	match::Player_Script &chaser = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	BeginSelectable();
	chaser.state = Player_State::STOLE_BALL;
	chaser.Speed = 3.0f;
	PlaceBall(Vec3(0.3f, 0.11f, 2.0f));
	ASSERT_TRUE(eng->StepUntil([&] { return sphere->owner != nullptr; }, 120));
	EXPECT_EQ(sphere->owner, &chaser.Object());
	EXPECT_EQ(chaser.state, Player_State::OPONENT_ATTACK);
	EXPECT_EQ(inGame->lastTouched, &chaser.Object());
}

// A chaser at a sprint knocks a loose ball on at the first touch; he must still come away with it,
// not push it ahead of him across the court.
TEST_F(PlayerContest, ASprintingChaserTakesTheBallAtTheFirstTouch) {
	match::Player_Script &chaser = AddPlayer("OponentTeam", Vec3(0, 0, 0));
	BeginSelectable();
	chaser.state = Player_State::STOLE_BALL;
	chaser.Speed = 7.0f;
	PlaceBall(Vec3(0.0f, 0.11f, 3.0f));
	ASSERT_TRUE(eng->StepUntil([&] { return sphere->owner != nullptr; }, 60)) << "ball at " << BallPosition().z;
	EXPECT_EQ(sphere->owner, &chaser.Object());
	EXPECT_LT(BallPosition().z, 4.5f) << "taken where it lay, not run down after a push";
}

} // namespace
} // namespace playertest
