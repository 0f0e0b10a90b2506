// The ball component: who the user controls, who chases for the computer, the dribble and the meter.

#include "match/core/MatchSceneFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/Sphere.h"

namespace matchtest {
namespace {

class PossessionTest : public MatchSceneFixture {};

TEST_F(PossessionTest, SelectionIsRenewedEachSecondToTheNearestSelectablePlayer) {
	Begin();
	match::Player_Script &wing = Player("Player_WingRight");
	// Three units from the winger makes him the nearest user player once he can be selected.
	PlaceBall(wing.GetTransform().Position() + Vec3(0.0f, 0.0f, 3.0f));
	// Everyone is unselectable for his first second, so the first selection finds nobody.
	StepSeconds(1.1f);
	EXPECT_EQ(ball->inputPlayer, nullptr);
	// Now 2.1 s in: the second selection has run, and the first second's rest is over.
	StepSeconds(1.0f);
	EXPECT_EQ(ball->inputPlayer, &wing.Object());
	EXPECT_EQ(ball->lastCandidatePlayer, &wing.Object());
	EXPECT_EQ(wing.state, match::Player_State::CONTROLLING);

	// Every user player resting: the next selection finds nobody.
	for (engine::GameObject *o : match->players) {
		// Five seconds of rest outlast the 1.1 s stepped below, which is long enough to hold one
		// selection.
		o->GetComponent<match::Player_Script>()->timeToBeSelectable = 5.0f;
	}
	StepSeconds(1.1f);
	EXPECT_EQ(ball->inputPlayer, nullptr);
}

TEST_F(PossessionTest, ComputerSendsItsNearestSelectablePlayerAfterAFreeBall) {
	Begin();
	match::Player_Script &pivot = Player("Oponent_Pivot");
	PlaceBall(pivot.GetTransform().Position() + Vec3(4.0f, 0.0f, 0.0f));
	StepSeconds(1.2f);
	EXPECT_EQ(ball->candidatePlayer, nullptr) << "the user's side kicks off: the computer keeps off two seconds";
	StepSeconds(1.0f);
	EXPECT_EQ(ball->candidatePlayer, &pivot.Object());
	// Counted over the whole side, so a second player leaving his zone for the ball would fail the
	// test.
	int chasers = 0;
	for (engine::GameObject *o : match->oponents) {
		chasers += o->GetComponent<match::Player_Script>()->state == match::Player_State::STOLE_BALL ? 1 : 0;
	}
	EXPECT_EQ(chasers, 1);
}

TEST_F(PossessionTest, OwnedBallSitsBeforeItsOwner) {
	Begin();
	engine::GameObject &owner = Object("Oponent_WingLeft");
	ball->owner = &owner;
	Step(2);
	const engine::Transform &t = owner.GetTransform();
	// Read after the steps, so the owner's own movement is included. The spot is about 0.67 ahead
	// of him and 0.2 up, along his own axes, so it turns with him.
	const Vec3 expected = t.Position() + t.Forward() / 1.5f + t.Up() / 5.0f;
	EXPECT_LT(glm::length(ball->GetTransform().Position() - expected), 0.25f);
}

TEST_F(PossessionTest, ShotMeterStepsWhileShootIsHeldAndResetsOnRelease) {
	Begin();
	const int images = static_cast<int>(ball->shoot_texture.size());
	ASSERT_GT(images, 2);
	Input().Press("shoot");
	// One image each 0.1 s, plus half a step of margin. With 5 images this is 0.45 s: past the
	// fourth step at 0.4 s, before a fifth would be due at 0.5 s.
	StepSeconds(0.1f * (images - 1) + 0.05f);
	EXPECT_EQ(ball->shownMeterImage, images - 1);
	// Time for five more steps, which would run past the last image if the meter did not stop
	// there.
	StepSeconds(0.5f);
	EXPECT_EQ(ball->shownMeterImage, images - 1) << "the meter stays on its last image";
	Input().Release("shoot");
	Step(2);
	EXPECT_EQ(ball->shownMeterImage, 0);
	EXPECT_EQ(ball->shoot_power, 0);
}

// Shoot released with nobody of the user's at the ball does nothing, even once a player gathers it.
TEST_F(PossessionTest, AShootReleaseWithoutTheBallIsNotKeptForTheNextBall) {
	Begin();
	match::Player_Script &wing = Player("Player_WingRight");
	StepSeconds(2.1f);		// everyone selectable
	Input().Press("shoot");
	Step(3);
	Input().Release("shoot");
	Step(2);
	// The release must already be dropped here, before anyone has the ball.
	EXPECT_FALSE(ball->bShootButtonFinished);

	// Hands him the ball directly: his state, the ball's selection and its owner are set together
	// so that they agree.
	wing.state = match::Player_State::CONTROLLING;
	ball->inputPlayer = &wing.Object();
	ball->owner = &wing.Object();
	// Half a second gives a release that had been kept ample time to fire.
	StepSeconds(0.5f);
	EXPECT_NE(wing.state, match::Player_State::SHOOTING);
	EXPECT_EQ(ball->owner, &wing.Object());

	// With the ball, a release shoots.
	Input().Press("shoot");
	Step(3);
	Input().Release("shoot");
	ASSERT_TRUE(eng->StepUntil([&] { return wing.state == match::Player_State::SHOOTING; }, 3));
}

TEST_F(PossessionTest, ShadowStaysUnderTheBall) {
	Begin();
	// High above the pitch, so a shadow that followed the ball's height would show up in the last
	// check.
	PlaceBall(Vec3(5.0f, 2.0f, -7.0f));
	Step();
	// Compared with where the ball is after the step, not where it was placed, as it may have
	// moved in that frame.
	const Vec3 shadow = ball->shadowBall->Position();
	EXPECT_NEAR(shadow.x, ball->GetTransform().Position().x, 1e-4f);
	EXPECT_NEAR(shadow.z, ball->GetTransform().Position().z, 1e-4f);
	EXPECT_FLOAT_EQ(shadow.y, 0.116f);
}

} // namespace
} // namespace matchtest

