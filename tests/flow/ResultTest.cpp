// The full-time panel's verdict: result line, reward, career statistics, tournament stage and the
// challenge unlock, each saved to the store; and the challenge match decided early.

#include "testkit/game/FlowFixture.h"

#include "career/GameValues.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/UiDriver.h"
#include "flow/Next_half.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"

namespace flowtest {
namespace {

using career::GameValues;
using engine::SettingsStore;
using match::Score;
namespace keys = career::keys;

struct Verdict {
	const char *		name;
	int					player;			// stored "score_player"
	int					opponent;		// stored "score_opponent"
	bool				tournament;		// a tournament match of a running tournament
	const char *		status;
	int					reward;
	int					won;
	int					lost;
	int					stage;			// TournamentStage afterwards (from 1)
	const char *		sound;
};

// Test lists name the case, not its bytes.
void PrintTo(const Verdict &v, std::ostream *os) { *os << v.name; }

class VerdictTest : public FlowTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(VerdictTest, FullTimePaysAndCountsOnce) {
	const Verdict v = GetParam();
	QuickMatchFlags();
	StartMatch();
	Engine().Step();		// the sound manager's players exist from 0.05 s
	GameValues::PlayerMoney = 500;
	GameValues::TournamentStatus = 1;
	GameValues::TournamentStage = 1;
	GameValues::IsTournamentMatch = v.tournament ? 1 : 0;
	SettingsStore::SetInt(keys::score_player, v.player);
	SettingsStore::SetInt(keys::score_opponent, v.opponent);
	Score::Goal_player = 9;		// the display's score is not what decides
	Score::Goal_oplayer = 9;
	Score::Total_Shoot_Player = 4;
	Score::Total_Shoot_OPlayer = 12;
	Audio().ClearPlays();

	FullTime()->manage_window();

	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), v.status);
	EXPECT_EQ(TextOf("GameOverPanel/RewardText"), "XP Reward: " + std::to_string(v.reward) + "xp");
	EXPECT_EQ(GameValues::PlayerMoney, 500 + v.reward);
	EXPECT_EQ(GameValues::TotalMatchWon, v.won);
	EXPECT_EQ(GameValues::TotalMatchLose, v.lost);
	EXPECT_EQ(GameValues::TournamentStage, v.stage);
	EXPECT_EQ(Score::Total_Shoot_Player, 9);		// raised to the goals
	EXPECT_EQ(Score::Total_Shoot_OPlayer, 12);		// already above them
	EXPECT_EQ(SettingsStore::GetInt(career::keys::PlayerMoney), 500 + v.reward);	// saved
	// Paid, the match is over in the store as well: nothing can resume it or pay it again.
	EXPECT_EQ(SettingsStore::GetInt(career::keys::is_match_start), 1);
	if (*v.sound) {
		EXPECT_EQ(Audio().CountOf(v.sound), 1);
	} else {
		EXPECT_EQ(Audio().CountOf("Sound/match_win") + Audio().CountOf("Sound/match_lose"), 0);
	}
	// A quick match offers the restart and hides the next match.
	engine::UiDriver::Find("GameOverPanel")->SetActive(true);
	Engine().Step();
	EXPECT_TRUE(Visible("GameOverPanel/ReplayButton"));
	EXPECT_FALSE(Visible("GameOverPanel/NextButton"));
	EXPECT_TRUE(Visible("GameOverPanel/ContinueButton"));
}

INSTANTIATE_TEST_SUITE_P(Results, VerdictTest, ::testing::Values(
	Verdict{ "Win", 2, 1, false, "Portugal  WON THE MATCH", 50, 1, 0, 1, "Sound/match_win" },
	Verdict{ "TournamentWin", 3, 0, true, "Portugal  WON THE MATCH", 50, 1, 0, 2, "Sound/match_win" },
	Verdict{ "Loss", 0, 2, true, "Japan  WON THE MATCH", 20, 0, 1, 1, "Sound/match_lose" },
	Verdict{ "GoallessDraw", 0, 0, true, "Match WithDraw !", 35, 0, 0, 1, "" }),
	[](const auto &info) { return std::string(info.param.name); });

// A challenge match ends as soon as it is decided, by the user's goals or by falling behind.
struct ChallengeEnd {
	const char *		name;
	int					challenge;
	int					user;			// goals on the state machine when it is judged
	int					computer;
	const char *		status;
	int					reward;
	int					unlocked;		// the challenge unlocked by it, -1 none
	const char *		sound;
};

void PrintTo(const ChallengeEnd &c, std::ostream *os) { *os << c.name; }

class ChallengeEndTest : public FlowTest, public ::testing::WithParamInterface<ChallengeEnd> {};

TEST_P(ChallengeEndTest, DecidedChallengeShowsItsVerdictOnce) {
	const ChallengeEnd c = GetParam();
	QuickMatchFlags();
	GameValues::isChallangeMode = true;
	GameValues::ChallangeID = c.challenge;
	GameValues::GoalsRequired = 2;
	GameValues::PlayerMoney = 300;
	StartMatch();
	Engine().Step();
	Audio().ClearPlays();
	const auto locks = GameValues::ChallangeLockStatus;

	Match()->score_local = c.user;
	Match()->score_visiting = c.computer;
	Engine().Step(3);

	EXPECT_TRUE(Visible("GameOverPanel/ContinueButton"));
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), c.status);
	EXPECT_EQ(GameValues::PlayerMoney, 300 + c.reward);
	EXPECT_EQ(SettingsStore::GetInt(career::keys::PlayerMoney), 300 + c.reward);
	EXPECT_EQ(SettingsStore::GetInt(career::keys::is_match_start), 1);
	EXPECT_EQ(Audio().CountOf(c.sound), 1);
	for (int i = 0; i < career::kChallengeCount; ++i) {
		EXPECT_EQ(GameValues::ChallangeLockStatus[i], i == c.unlocked ? 1 : locks[i]) << i;
	}
	EXPECT_EQ(GameValues::TotalMatchWon + GameValues::TotalMatchLose, 0);	// no match statistic
	EXPECT_TRUE(match::InGameState_Script::is_fullmatch_complete);
	// The verdict stands: the match stops behind the panel and nothing more is counted.
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	const float clock = match::InGameState_Script::timer;
	Engine().Step(5);
	EXPECT_EQ(match::InGameState_Script::timer, clock);
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeEndTest, ::testing::Values(
	ChallengeEnd{ "ReachedTheGoals", 3, 2, 1, "CHALLANGE COMPLETE", 50, 4, "Sound/match_win" },
	ChallengeEnd{ "EighthOpensTheLast", 8, 2, 0, "CHALLANGE COMPLETE", 50, 9, "Sound/match_win" },
	ChallengeEnd{ "LastOpensNothing", 9, 2, 0, "CHALLANGE COMPLETE", 50, -1, "Sound/match_win" },
	ChallengeEnd{ "FellBehind", 3, 0, 1, "CHALLANGE FAILED!", 20, -1, "Sound/match_lose" }),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace flowtest

namespace flowtest {
namespace {

// The panels speak the player's language, team names included, and follow a change at once.
TEST_F(FlowTest, TheVerdictAndTheTeamsReadInThePlayersLanguage) {
	QuickMatchFlags();
	StartMatch();
	Engine().Step();
	engine::StringTable::SetLanguage("es");
	EXPECT_EQ(TextOf("HudRightName"), "Japón");		// the opponent 11, as the display shows it
	SettingsStore::SetInt(keys::score_player, 0);
	SettingsStore::SetInt(keys::score_opponent, 2);
	FullTime()->manage_window();
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), "¡Japón GANA EL PARTIDO!");
	EXPECT_EQ(TextOf("GameOverPanel/RewardText"), "Premio: 20xp");
	EXPECT_EQ(TextOf("GameOverPanel/Title"), "FINAL DEL PARTIDO");
	engine::StringTable::SetLanguage("de");
	EXPECT_EQ(TextOf("HudLeftName"), "Portugal");
	EXPECT_EQ(TextOf("GameOverPanel/ResultText"), "Japan GEWINNT DAS SPIEL");
	EXPECT_EQ(TextOf("GameOverPanel/RewardText"), "Belohnung: 20xp");
	EXPECT_EQ(TextOf("PausePanel/ResumeButton/Text"), "WEITER");
}

} // namespace
} // namespace flowtest
