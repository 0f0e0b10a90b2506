// The shoot-out's flow: results and rewards, the challenge's end, the kick icons, the teams.

#include "penalty/PenaltyFixture.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "looks/TeamTable.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "scenes/penalty/PenaltyLooks.h"

#include <string>

namespace penaltytest {

using career::GameValues;
using penalty::PaneltyGamePlay;

namespace {

// One finished match: the goals written into the flow and what the panel must show for them. The
// name becomes the end of the test's name, so it has to be unique in the suite and made of letters
// and digits.
struct ResultCase {
	const char *		name;
	int					player;
	int					opponent;
	int					reward;
	bool				won;
	std::string			line;
};

std::string Name(int team) { return std::string(looks::TeamName(team)); }

} // namespace

class ResultTest : public PenaltyTest, public ::testing::WithParamInterface<ResultCase> {};

// No kick is played here: the goals are written straight into the flow, and GameOver works out the
// result from them.
TEST_P(ResultTest, PanelRewardAndSound) {
	const ResultCase &c = GetParam();
	StartShootOut();
	// Read after the scene has started, so the difference below holds just what GameOver pays.
	const int before = GameValues::PlayerMoney;
	Flow().PlayerGoals = c.player;
	Flow().OpponentGoals = c.opponent;
	Flow().GameOver();
	EXPECT_TRUE(Flow().GameOverScreen->ActiveSelf());
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), c.line);
	EXPECT_EQ(TextOf("GameOverPanel/RewardText"), "XP Reward: " + std::to_string(c.reward) + "xp");
	EXPECT_EQ(GameValues::PlayerMoney, before + c.reward);
	EXPECT_EQ(Flow().WinEffect->ActiveSelf(), c.won);
	// A draw counts as not won: at 5 to 5 the fail effect is on and the win effect off, though the
	// reward is 35 and not the loser's 20.
	EXPECT_EQ(Flow().FailEffect->ActiveSelf(), !c.won);
	EXPECT_EQ(TextOf("GameOverPanel/PlayerScore"), std::to_string(c.player));
	// Saved: the next menu start loads the same money.
	GameValues::LoadValues();
	// An amount raised in memory but never stored would be gone after the load, so this also
	// proves that GameOver saved it.
	EXPECT_EQ(GameValues::PlayerMoney, before + c.reward);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultTest,
	::testing::Values(ResultCase{ "Win", 5, 0, 50, true, Name(PenaltyTest::kUserTeam) + " Won Penalty Match!" },
					  ResultCase{ "Loss", 2, 4, 20, false, Name(PenaltyTest::kOpponentTeam) + " Won Penalty Match!" },
					  ResultCase{ "DrawFive", 5, 5, 35, false, "Penalty Match Draw!" },
					  ResultCase{ "DrawThree", 3, 3, 35, false, "Penalty Match Draw!" }),
	[](const auto &info) { return std::string(info.param.name); });

// ---- challenges ----

struct ChallengeCase {
	const char *		name;
	int					player;
	int					opponent;
	int					required;
	int					reward;
	std::string			line;
	std::string			rewardLine;
	bool				unlocks;
};

class ChallengeTest : public PenaltyTest, public ::testing::WithParamInterface<ChallengeCase> {};

// One check decides one outcome: being behind first, then the goals asked for.
TEST_P(ChallengeTest, OneOutcomePerCheck) {
	const ChallengeCase &c = GetParam();
	// SetUp has cleared these statics, so they are filled in here, before the scene starts, and
	// its start-up already finds a challenge.
	GameValues::isChallangeMode = true;
	GameValues::PaneltyChallange = true;
	GameValues::ChallangeID = 4;
	GameValues::GoalsRequired = c.required;
	StartShootOut();
	const int before = GameValues::PlayerMoney;
	Flow().PlayerGoals = c.player;
	Flow().OpponentGoals = c.opponent;
	Flow().ChallangeGameOver();
	EXPECT_TRUE(Flow().isGameOver);
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), c.line);
	EXPECT_EQ(TextOf("GameOverPanel/RewardText"), c.rewardLine);
	EXPECT_EQ(GameValues::PlayerMoney, before + c.reward);
	// Challenge 4 is being played, so entry 5 is the next one; 1 means unlocked. A failed
	// challenge must leave it at 0.
	EXPECT_EQ(GameValues::ChallangeLockStatus[5], c.unlocks ? 1 : 0);
	// Exactly one of the two effects may be on; both on or both off fails.
	EXPECT_NE(Flow().WinEffect->ActiveSelf(), Flow().FailEffect->ActiveSelf());
	// A later check (scheduled before) changes nothing.
	Flow().ChallangeGameOver();
	// The first call has already ended the game, so the second must not pay again: "Completed"
	// stays at 50 above the start and does not reach 100.
	EXPECT_EQ(GameValues::PlayerMoney, before + c.reward);
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeTest,
	::testing::Values(ChallengeCase{ "Completed", 2, 1, 2, 50, "Challange Completed", "XP Reward: 50xp", true },
					  ChallengeCase{ "Behind", 0, 1, 2, 20, "Challange Failed!", "XP Reward: 20", false },
					  ChallengeCase{ "BehindAndReached", 2, 3, 2, 20, "Challange Failed!", "XP Reward: 20", false }),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(PenaltyTest, ChallengeStillOpenAfterTheLastKickHasFailed) {
	GameValues::isChallangeMode = true;
	GameValues::GoalsRequired = 4;
	StartShootOut();
	const int before = GameValues::PlayerMoney;
	Flow().PlayerGoals = 3;
	Flow().OpponentGoals = 3;
	Flow().ChallangeGameOver();		// neither behind nor there: goes on
	EXPECT_FALSE(Flow().isGameOver);
	// The kicks are over with 3 of the 4 goals asked for. Outside a challenge 3 to 3 would be a
	// draw worth 35; here GameOver must call it failed and pay the loss reward.
	Flow().GameOver();
	EXPECT_TRUE(Flow().GameOverScreen->ActiveSelf());
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), "Challange Failed!");
	EXPECT_EQ(GameValues::PlayerMoney, before + PaneltyGamePlay::kLossReward);
}

TEST_F(PenaltyTest, LastChallengeUnlocksNothingButPays) {
	GameValues::isChallangeMode = true;
	GameValues::ChallangeID = 9;
	GameValues::GoalsRequired = 1;
	StartShootOut();
	const int before = GameValues::PlayerMoney;
	// One goal meets the one required, with the opponent's count left as the fresh scene has it.
	// With ID 9 there is no following challenge to open, and the reward must still come.
	Flow().PlayerGoals = 1;
	Flow().ChallangeGameOver();
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), "Challange Completed");
	EXPECT_EQ(GameValues::PlayerMoney, before + 50);
}

// ---- icons ----

// The icon belongs to the kick, set when the kick is judged, even after the score update and
// after the roles have changed.
TEST_F(PenaltyTest, LateGoalSetsTheKickersIcon) {
	StartShootOut();
	penalty::Shoot::EventShoot.Raise();			// the user's first kick leaves, slowly
	// A ball at rest would be judged a miss after a second. At 2 units a second towards the goal
	// the kick stays open while the delay of the score update runs out.
	PlaceBall(Ball().GetTransform().Position(), engine::Vec3(0.0f, 0.0f, 2.0f));
	Engine().StepSeconds(penalty::GoalDetermine::kScoreUpdateDelay + 0.1f);
	Flow().isKickMode = false;						// whatever the flow says by now
	// At 3 units a second the ball moves 0.05 in a frame of 1/60 s, so from z -0.05 the three
	// steps below carry it to about 0.10, over the goal line at 0.
	PlaceBall(engine::Vec3(1.0f, 1.0f, -0.05f), engine::Vec3(0.0f, 0.0f, 3.0f));
	Engine().Step(3);
	EXPECT_EQ(Flow().PlayerGoals, 1);
	EXPECT_EQ(Flow().OpponentGoals, 0);
	EXPECT_EQ(SpriteOf("GameUI/PlayerKick0"), scenes::penalty_looks::kKickGoal);
	// The flow now says it is the opponent's turn, so an icon chosen by the current role would
	// land here.
	EXPECT_EQ(SpriteOf("GameUI/OpponentKick0"), scenes::penalty_looks::kKickNone);
	EXPECT_EQ(TextOf("GameUI/PlayerScore"), "1");
}

TEST_F(PenaltyTest, MissSetsTheMissedIcon) {
	StartShootOut();
	penalty::Shoot::EventShoot.Raise();
	Engine().StepSeconds(2.0f);						// the ball stands on the spot: a miss after 1 s
	EXPECT_EQ(SpriteOf("GameUI/PlayerKick0"), scenes::penalty_looks::kKickMiss);
	// A try counts whether or not it scores.
	EXPECT_EQ(Flow().PlayerTries, 1);
}

// ---- teams ----

TEST(PenaltyTeams, StoredIndicesMadeSafe) {
	EXPECT_EQ(PaneltyGamePlay::SafeUserTeam(7), 7);
	// An index outside the table falls back to team 0 for the user, whereas the opponent below
	// gets a newly drawn team.
	EXPECT_EQ(PaneltyGamePlay::SafeUserTeam(-1), 0);
	EXPECT_EQ(PaneltyGamePlay::SafeUserTeam(32), 0);
	EXPECT_EQ(PaneltyGamePlay::SafeOpponentTeam(11, 3), 11);
	// The four stored values are the user's own team, a negative index and two beyond the table.
	// The drawn team is not fixed, so the checks ask only that it is a valid index and differs
	// from 3.
	for (int stored : { 3, -5, 32, 400 }) {
		const int drawn = PaneltyGamePlay::SafeOpponentTeam(stored, 3);
		EXPECT_NE(drawn, 3) << stored;
		EXPECT_GE(drawn, 0) << stored;
		EXPECT_LT(drawn, looks::kTeamCount) << stored;
	}
}

TEST_F(PenaltyTest, OpponentLikeTheUserIsDrawnAfreshAndStored) {
	// Replaces the opponent SetUp stored, and has to come before the scene starts, because the
	// teams are picked then.
	engine::SettingsStore::SetInt(career::keys::flag_oplayer_no, kUserTeam);
	StartShootOut();
	EXPECT_NE(Flow().O_PlayerTeamNumber, kUserTeam);
	// The drawn team is written back, so the store and the running scene name the same opponent.
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::flag_oplayer_no), Flow().O_PlayerTeamNumber);
	EXPECT_EQ(TextOf("GameOverPanel/OpponentName"), Name(Flow().O_PlayerTeamNumber));
}

} // namespace penaltytest

namespace penaltytest {

// ---- the first shoot-out's tutorial ----

TEST_F(PenaltyTest, TutorialFreezesOnceAndIsSeenWhenLeftEarly) {
	// The fixture switches both flags off, so this test turns them on again before the scene
	// starts.
	GameValues::MatchTutorial = 1;
	GameValues::PaneltyTutorial = 1;
	StartShootOut();
	Engine().StepSeconds(2.2f);
	EXPECT_TRUE(engine::UiDriver::IsVisible("TutorialScreens/TutorialScreen0/CloseButton"));
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	// The rest depends on this click: it closes the first screen and lets time run again.
	ASSERT_TRUE(engine::UiDriver::Click("TutorialScreens/TutorialScreen0/CloseButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	// Left while the next screen waits: seen for good.
	Flow().RestartGame();
	Engine().Step();
	EXPECT_EQ(GameValues::PaneltyTutorial, 0);
	// The default is 1, so a missing key would fail too; only a stored 0 passes.
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::PaneltyTutorial, 1), 0);
	// The first screen was up after 2.2 seconds in the first run, so 6 seconds give the restarted
	// scene ample time to show it again if the flag had not held.
	Engine().StepSeconds(6.0f);
	EXPECT_FALSE(engine::UiDriver::IsVisible("TutorialScreens/TutorialScreen0/CloseButton"));
	EXPECT_FALSE(engine::UiDriver::IsVisible("TutorialScreens/TutorialScreen1/CloseButton"));
}

} // namespace penaltytest
