// `futsal sim`: whole matches through both halves and the panels' buttons, each reported as one
// JSON line whose figures agree with the career stored afterwards.

#include "app/CommandLine.h"
#include "app/sim/SimRunner.h"
#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace flowtest {
namespace {

using career::GameValues;
using nlohmann::json;

// The computer's game plan as the match's own goals call for it: its stances cover the open play,
// a lead it never had is never sat on, and three goals down (or any deficit late on) it went flat out.
void ExpectThePlanFollowedTheScore(const json &m) {
	const json &plan = m["computer_plan_s"];
	const float total = plan["sit_back"].get<float>() + plan["balanced"].get<float>() + plan["chase"].get<float>() +
						plan["all_out"].get<float>();
	EXPECT_GT(total, 0.5f * m["fulltime_at_s"].get<float>());
	EXPECT_LE(total, m["fulltime_at_s"].get<float>() + 0.1f);
	EXPECT_GT(plan["balanced"].get<float>(), 0.0f) << "every match kicks off level";
	// A stance held for a couple of match minutes leaves its seconds on the record whatever follows.
	int lead = 0, mostLead = 0, leadAtLate = 0;
	bool flatOut = false;
	std::vector<int> minutes;
	for (const json &g : m["goals"]) {
		const int minute = g["minute"].get<int>();
		lead += g["side"] == "opponent" ? 1 : -1;
		mostLead = std::max(mostLead, lead);
		flatOut = flatOut || (lead <= -3 && minute < 85);
		leadAtLate = minute < 72 ? lead : leadAtLate;
		minutes.push_back(minute);
	}
	const bool quietAfterLate = std::none_of(minutes.begin(), minutes.end(), [](int t) { return t >= 72 && t < 75; });
	flatOut = flatOut || (leadAtLate < 0 && quietAfterLate);
	if (mostLead == 0) {
		EXPECT_EQ(plan["sit_back"].get<float>(), 0.0f) << m.dump();
	}
	if (flatOut) {
		EXPECT_GT(plan["all_out"].get<float>(), 0.0f) << m.dump();
	}
}

TEST(Sim, MatchesReachFullTimeAndAgreeWithTheStoredCareer) {
	testkit::TempDir dir;
	testkit::ResetRun();
	engine::SettingsStore::Open(dir.Path());

	app::Options options;
	options.seed = 7;
	options.sim = app::SimOptions{ 2, 5, 1, true };
	testing::internal::CaptureStdout();
	const int code = app::RunSim(options);
	const std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(code, 0);

	std::istringstream lines(out);
	std::string line;
	std::vector<json> matches;
	while (std::getline(lines, line)) {
		matches.push_back(json::parse(line));
	}
	ASSERT_EQ(matches.size(), 2u) << out;

	int money = 500, won = 0, lost = 0, made = 0, received = 0, shots = 0, goalKicksOpponent = 0;
	for (size_t i = 0; i < matches.size(); ++i) {
		const json &m = matches[i];
		EXPECT_EQ(m["seed"], 7 + static_cast<int>(i));
		EXPECT_EQ(m["minutes"], 5);
		EXPECT_EQ(m["difficulty"], 1);
		EXPECT_TRUE(m["reached_fulltime"].get<bool>());
		EXPECT_NEAR(m["halftime_at_s"].get<float>(), 135.0f, 0.05f);
		EXPECT_NEAR(m["fulltime_at_s"].get<float>(), 270.0f, 0.05f);
		const int p = m["score_player"], o = m["score_opponent"];
		int playerGoals = 0;
		for (const json &g : m["goals"]) {
			playerGoals += g["side"] == "player";
			EXPECT_GE(g["minute"].get<int>(), 0);
			EXPECT_LE(g["minute"].get<int>(), 90);
		}
		EXPECT_EQ(playerGoals, p);
		ExpectThePlanFollowedTheScore(m);
		EXPECT_GE(m["career_shots_opponent"].get<int>(), o) << "every computer goal is counted as a shot at least";
		EXPECT_EQ(static_cast<int>(m["goals"].size()), p + o);
		EXPECT_EQ(m["result"], p > o ? "won" : (p < o ? "lost" : "draw"));
		EXPECT_EQ(m["reward"], p > o ? 50 : (p < o ? 20 : 35));
		money += m["reward"].get<int>();
		won += p > o;
		lost += p < o;
		made += p;
		received += o;
		shots += m["career_shots_player"].get<int>();
		goalKicksOpponent += m["goal_kicks_opponent"].get<int>();
	}

	// What the next start of the menu would load.
	engine::SettingsStore::Close();
	engine::SettingsStore::Reset();
	engine::SettingsStore::Open(dir.Path());
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::TotalMatchesStarted, 2);
	EXPECT_EQ(GameValues::PlayerMoney, money);
	EXPECT_EQ(GameValues::TotalMatchWon, won);
	EXPECT_EQ(GameValues::TotalMatchLose, lost);
	EXPECT_EQ(GameValues::TotalGoalsMade, made);
	EXPECT_EQ(GameValues::TotalGoalsRecieved, received);
	EXPECT_EQ(GameValues::TotalShoots, shots);
	EXPECT_EQ(GameValues::TotalCornerPlayed, goalKicksOpponent);	// the career counts the computer's goal kicks
	EXPECT_EQ(GameValues::GameTime, 5);
	EXPECT_EQ(GameValues::GameDifficulity, 1);
	EXPECT_EQ(matches.back()["career"]["money"], money);
	// Set up from the menu by its buttons: the first run's privacy note read, NORMAL stepped to.
	EXPECT_EQ(GameValues::isFirstRun, 1);
	testkit::ResetRun();
}

// A longer, harder match is set on the versus screen as a player sets it, and played so.
TEST(Sim, TheMenuIsSteppedToTheAskedLengthAndDifficulty) {
	testkit::TempDir dir;
	testkit::ResetRun();
	engine::SettingsStore::Open(dir.Path());
	app::Options options;
	options.sim = app::SimOptions{ 1, 10, 2, true };
	testing::internal::CaptureStdout();
	EXPECT_EQ(app::RunSim(options), 0);
	const json m = json::parse(testing::internal::GetCapturedStdout());
	EXPECT_TRUE(m["reached_fulltime"].get<bool>());
	EXPECT_NEAR(m["fulltime_at_s"].get<float>(), 540.0f, 0.05f);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::GameTime), 10);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::GameDifficulity), 2);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::TotalMatchesStarted), 1);
	engine::SettingsStore::Close();
	testkit::ResetRun();
}

} // namespace
} // namespace flowtest
