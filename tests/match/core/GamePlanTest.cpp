// The computer's game plan: the stance for a lead and a minute, and what each stance hands the
// computer's players in the real match scene, the second half included.

#include "match/core/MatchSceneFixture.h"

#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/plan/ComputerGamePlan.h"
#include "match/player/Player_Script.h"
#include "scenes/GamePlayScene.h"

namespace matchtest {
namespace {

using match::Stance;

TEST(GamePlan, StanceFollowsTheLeadAndTheClock) {
	struct Case {
		int				lead;		// the computer's goals less the user's
		float			minute;
		Stance			stance;
	};
	const Case cases[] = {
		{ 0, 0.0f, Stance::BALANCED },	{ 0, 89.0f, Stance::BALANCED },
		{ 1, 71.9f, Stance::BALANCED },	{ 1, 72.0f, Stance::SIT_BACK },	{ 2, 0.0f, Stance::SIT_BACK },
		{ -1, 44.9f, Stance::BALANCED }, { -1, 45.0f, Stance::CHASE },	{ -1, 72.0f, Stance::ALL_OUT },
		{ -2, 0.0f, Stance::CHASE },	{ -2, 80.0f, Stance::ALL_OUT },	{ -3, 0.0f, Stance::ALL_OUT },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(match::ChooseStance(c.lead, c.minute), c.stance) << c.lead << " at minute " << c.minute;
	}
}

class ComputerGamePlanTest : public MatchSceneFixture {
protected:
	// Every outfield player's plan, the computer's and the user's apart.
	void				ExpectPlans(const match::StanceValues &computer, const char *why) const {
		for (match::Player_Script *p : eng->Scene().FindAll<match::Player_Script>()) {
			const match::StanceValues expected = p->IsComputerTeam() ? computer : match::StanceValues{};
			EXPECT_FLOAT_EQ(p->plan.pace, expected.pace) << p->Object().Name() << ": " << why;
			EXPECT_FLOAT_EQ(p->plan.carry, expected.carry) << p->Object().Name() << ": " << why;
			EXPECT_FLOAT_EQ(p->plan.line, expected.line) << p->Object().Name() << ": " << why;
		}
	}
	const match::GamePlanValues &Values() const {
		return match->Object().GetComponent<match::ComputerGamePlan>()->values;
	}
};

TEST_F(ComputerGamePlanTest, TheComputerChasesADeficitAndSitsOnALead) {
	career::GameValues::GameDifficulity = 1;
	Begin();
	ExpectPlans(Values().Of(Stance::BALANCED), "level at kick-off");
	match->score_local = 2;
	Step();
	ExpectPlans(Values().Of(Stance::CHASE), "two down");
	EXPECT_GT(Values().Of(Stance::CHASE).pace, 1.0f);
	EXPECT_GT(Values().Of(Stance::ALL_OUT).pace, Values().Of(Stance::CHASE).pace);
	match->score_visiting = 4;
	Step();
	ExpectPlans(Values().Of(Stance::SIT_BACK), "two up");

	// Sitting on a lead the computer's zones drop back from their spots, away from the user's goal.
	match::Player_Script &defender = Player("Oponent_Defender");
	EXPECT_GT(defender.ZoneCentre().z, defender.initialPosition.z);
	EXPECT_FLOAT_EQ(defender.ZoneCentre().x, defender.initialPosition.x);
	EXPECT_TRUE(eng->Log().Contains("computer's game plan: CHASE -> SIT_BACK"));
}

// The second half is a new scene: its computer starts from the score and clock carried over.
TEST_F(ComputerGamePlanTest, TheSecondHalfStartsFromTheScoreCarriedOver) {
	Begin();
	match::InGameState_Script::timer = 136.0f;
	match::InGameState_Script::is_halfmatch_complete = true;
	engine::SettingsStore::SetInt("score_player", 1);
	engine::SettingsStore::SetInt("score_opponent", 0);
	engine::SettingsStore::SetString("isHalfTime", "True");
	eng->StartScene("GamePlanSecondHalf", scenes::BuildGamePlay);
	Step();
	match = match::FindMatchState();
	ExpectPlans(Values().Of(Stance::CHASE), "a goal down after half time");
}

} // namespace
} // namespace matchtest
