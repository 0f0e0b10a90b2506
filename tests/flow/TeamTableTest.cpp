// The game's look tables: complete, distinct, and guarded at their ends so a damaged career value
// still names a team and dresses a player.

#include "flow/TeamTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(TeamTable, NamesEveryTeamOnceAndGuardsItsEnds) {
	std::set<std::string> distinct;
	for (int team = 0; team < flow::kTeamCount; ++team) {
		EXPECT_EQ(flow::TeamName(team), flow::Team(team).name) << team;
		EXPECT_EQ(flow::FlagSprite(team), "flag/" + std::to_string(team));
		distinct.insert(std::string(flow::TeamName(team)));
	}
	EXPECT_EQ(distinct.size(), 32u);
	EXPECT_EQ(flow::TeamNames().size(), 32u);
	EXPECT_TRUE(flow::TeamName(-1).empty());
	EXPECT_TRUE(flow::TeamName(32).empty());
	EXPECT_TRUE(flow::FlagSprite(32).empty());
}

TEST(TeamTable, KitsAndBallsAreDistinctAndFallBackToTheFirst) {
	std::set<std::string> kits, balls;
	for (const auto &kit : flow::SelectableKits()) {
		kits.insert(kit.name);
	}
	for (const auto &ball : flow::Balls()) {
		balls.insert(ball.name);
	}
	EXPECT_EQ(kits.size(), 10u);
	EXPECT_EQ(balls.size(), 10u);
	EXPECT_EQ(flow::Team(-3).name, flow::Team(0).name);
	EXPECT_EQ(flow::SelectableKit(99).name, flow::SelectableKit(0).name);
	EXPECT_EQ(flow::Ball(10).name, flow::Ball(0).name);
	// The keepers stand out from each other.
	EXPECT_NE(flow::KeeperKit(0).shirt, flow::KeeperKit(1).shirt);
}

TEST(TeamTable, OpponentsNeverWearAShirtLikeTheUsers) {
	int changed = 0;
	for (const engine::KitLook &user : flow::SelectableKits()) {
		for (int team = 0; team < flow::kTeamCount; ++team) {
			const engine::KitLook worn = flow::OpponentKit(team, user);
			EXPECT_FALSE(flow::KitsClash(worn, user)) << flow::TeamName(team) << " against " << user.name;
			changed += worn.name != flow::Team(team).kit.name;
		}
	}
	// Most pairings keep the team's own kit.
	EXPECT_GT(changed, 0);
	EXPECT_LT(changed, 10 * flow::kTeamCount / 3);
}
