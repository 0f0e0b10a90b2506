/*
 * Checks how a tournament is drawn and how it moves from its first group match to its prize. The
 * draw tests call the draw functions directly, while the fixture tests drive a TournamentManager
 * on a bare screen object and read the outcome from its labels, the static GameValues and the
 * settings store. That state outlives a single test, so the fixture resets it before and after
 * each one. No match is played here: starting one only raises a counter, and Win() supplies the
 * result.
 */
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "looks/TeamTable.h"
#include "testkit/HeadlessEngine.h"
#include "tournament/TournamentDraw.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// Every team is in exactly one group, and every team's draw follows the rules whatever the seed.
TEST(TournamentDraw, EveryTeamMeetsItsGroupAndTheTabsShowFourGroups) {
	// The set drops repeats, so a team listed twice in the place of another would leave fewer than
	// 32.
	std::set<int> seen;
	for (const tournament::Group &g : tournament::FixedGroups()) {
		seen.insert(g.begin(), g.end());
	}
	EXPECT_EQ(seen.size(), 32u);
	for (uint32_t seed : { 1u, 7u, 99u }) {
		engine::Random::InitState(seed);
		for (int team = 0; team < career::kTeamCount; ++team) {
			const tournament::Draw d = tournament::DrawTournament(team);
			EXPECT_TRUE(tournament::DrawFits(d, team)) << "team " << team;
			// The message counts tabs from one. tabs[0] is the user's own group, so team 9 of
			// group 1 must see group 0 on tabs[1].
			if (d.tabs[0] != 0) {
				EXPECT_EQ(d.tabs[1], 0) << "tab 2 shows group 0 unless it is the user's";
			}
		}
	}
}

TEST(TournamentDraw, TheExamplesHold) {
	struct Case {
		int				team;
		int				group;
		std::array<int, 3> opponents;
	};
	// No seed is set, because the user's tab and opponents must not depend on chance: team 9
	// shares group 1 with 1, 5 and 13, expected in ascending order.
	for (const Case &c : { Case{ 9, 1, { 1, 5, 13 } }, Case{ 0, 0, { 4, 8, 12 } }, Case{ 17, 5, { 21, 25, 29 } } }) {
		const tournament::Draw d = tournament::DrawTournament(c.team);
		EXPECT_EQ(d.tabs[0], c.group) << c.team;
		EXPECT_EQ(d.opponents, c.opponents) << c.team;
	}
	EXPECT_EQ(tournament::GroupOf(-7), -1);
}

TEST(TournamentDraw, AStoredDrawThatIsNotTheTeamsIsRefused) {
	// Each refusal below changes one thing about a fitting draw, so nothing else can be its cause.
	tournament::Draw d = tournament::DrawTournament(9);
	EXPECT_FALSE(tournament::DrawFits(d, 10)) << "another group's team";
	tournament::Draw asOpponent = d;
	// Turns the opponents 1, 5, 13 into 1, 9, 13.
	asOpponent.opponents[1] = 9;
	EXPECT_FALSE(tournament::DrawFits(asOpponent, 9)) << "the user as an opponent";
	tournament::Draw twice = d;
	twice.tabs[3] = twice.tabs[2];
	EXPECT_FALSE(tournament::DrawFits(twice, 9)) << "one group on two tabs";
}

class TournamentTest : public ::testing::Test {
protected:
	void SetUp() override {
		testkit::ResetRun();
		GameValues::LoadValues();
		// Set after loading, so that loaded values cannot replace it. Team 9 fixes the opponents
		// the tests expect: 1, 5 and 13.
		GameValues::SelectedTeam = 9;
		engine.StartScene("tournament-test", [this](engine::Scene &scene) {
			engine::GameObject &o = scene.CreateObject("TournamentScreen");
			manager = &o.AddComponent<tournament::TournamentManager>();
			for (int row = 0; row < 4; ++row) {
				manager->Name[row] = &scene.CreateObject("name", &o).AddComponent<engine::Label>();
				manager->Points[row] = &scene.CreateObject("points", &o).AddComponent<engine::Label>();
			}
			manager->OpponentName = &scene.CreateObject("opponent", &o).AddComponent<engine::Label>();
			manager->startMatch = [this] { ++started; };
		});
	}
	void TearDown() override { testkit::ResetRun(); }

	// The full-time panel's part for a win, with the save it makes.
	tournament::WinOutcome Win() {
		// The win is recorded before the save, so the store receives the state after it.
		const tournament::WinOutcome o = tournament::RecordWin();
		GameValues::Save();
		return o;
	}

	testkit::HeadlessEngine engine;
	tournament::TournamentManager *manager = nullptr;
	int started = 0;
};

TEST_F(TournamentTest, ATournamentRunsThroughItsGroupOnWinsOnlyAndEndsWithItsPrize) {
	manager->SetupGroups();
	EXPECT_EQ(manager->Name[0]->text, std::string(looks::TeamName(1)));
	EXPECT_EQ(manager->Points[2]->text, "0");
	EXPECT_EQ(GameValues::TournamentStatus, 0) << "a draw is shown, not stored, until its first match";

	// Read before the first win, so the final check shows that the three wins together add exactly
	// one prize.
	const int money = GameValues::PlayerMoney;
	for (int opponent : { 1, 5, 13 }) {
		manager->OpenTournamentMatchScreen();
		EXPECT_EQ(manager->OpponentName->text, std::string(looks::TeamName(opponent)));
		manager->StartNewTournament();
		EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), opponent);
		// The fallback of 1 makes a missing key fail, as only a stored 0 passes.
		EXPECT_EQ(SettingsStore::GetInt(keys::is_Quickmatch, 1), 0);
		// A draw first: the same opponent comes again.
		manager->SetupGroups();
		manager->StartNewTournament();
		EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), opponent);
		Win();
	}
	// Three opponents, each started once before the draw and once after it, make six starts.
	EXPECT_EQ(started, 6);
	EXPECT_EQ(GameValues::TournamentStatus, 0);
	EXPECT_EQ(GameValues::TournamentStage, 0);
	EXPECT_EQ(GameValues::PlayerMoney, money + tournament::kTournamentPrize);
	EXPECT_EQ(SettingsStore::GetInt(keys::TournamentStatus), 0);
}

TEST_F(TournamentTest, ReopeningShowsTheSameGroupsAndADamagedDrawIsDrawnAgain) {
	manager->SetupGroups();
	manager->StartNewTournament();
	const tournament::Draw first = tournament::StoredDraw();
	manager->SetupGroups();
	EXPECT_EQ(tournament::StoredDraw().tabs, first.tabs);

	GameValues::GroupOpponentID = { 9, 5, 13 };			// the user as an opponent
	// With the user among the opponents the stored draw no longer fits, so setting up draws again
	// and the status falls back to 0, as before a first match.
	manager->SetupGroups();
	EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{ 1, 5, 13 }));
	EXPECT_EQ(GameValues::TournamentStatus, 0);

	GameValues::TournamentStatus = 1;
	// The three opponents take stages 0 to 2, so stage 3 has none: the lookup gives -1 and no
	// match starts.
	GameValues::TournamentStage = 3;					// a stage past the last opponent
	EXPECT_EQ(tournament::NextOpponent(), -1);
	started = 0;
	manager->StartNewTournament();
	EXPECT_EQ(started, 0);
}

TEST_F(TournamentTest, AQuickMatchWinNeverMovesTheStage) {
	manager->SetupGroups();
	manager->StartNewTournament();
	// Cleared after the start, so a tournament is under way while the match being won does not
	// belong to it.
	GameValues::IsTournamentMatch = 0;
	EXPECT_EQ(tournament::RecordWin(), tournament::WinOutcome::NotATournamentMatch);
	EXPECT_EQ(GameValues::TournamentStage, 0);
}

} // namespace
