// The game's look tables: complete, distinct, and guarded at their ends so a damaged career value
// still names a team and dresses a player.

#include "engine/render/Color.h"
#include "looks/TeamTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

TEST(TeamTable, NamesEveryTeamOnceAndGuardsItsEnds) {
	std::set<std::string> distinct;
	for (int team = 0; team < looks::kTeamCount; ++team) {
		EXPECT_EQ(looks::TeamName(team), looks::Team(team).name) << team;
		EXPECT_EQ(looks::FlagSprite(team), "flag/" + std::to_string(team));
		distinct.insert(std::string(looks::TeamName(team)));
	}
	EXPECT_EQ(distinct.size(), 32u);
	EXPECT_EQ(looks::TeamNames().size(), 32u);
	EXPECT_TRUE(looks::TeamName(-1).empty());
	EXPECT_TRUE(looks::TeamName(32).empty());
	EXPECT_TRUE(looks::FlagSprite(32).empty());
}

TEST(TeamTable, KitsAndBallsAreDistinctAndFallBackToTheFirst) {
	std::set<std::string> kits, balls;
	for (const auto &kit : looks::SelectableKits()) {
		kits.insert(kit.name);
	}
	for (const auto &ball : looks::Balls()) {
		balls.insert(ball.name);
	}
	EXPECT_EQ(kits.size(), 10u);
	EXPECT_EQ(balls.size(), 10u);
	EXPECT_EQ(looks::Team(-3).name, looks::Team(0).name);
	EXPECT_EQ(looks::SelectableKit(99).name, looks::SelectableKit(0).name);
	EXPECT_EQ(looks::Ball(10).name, looks::Ball(0).name);
	// The keepers stand out from each other.
	EXPECT_NE(looks::KeeperKit(0).shirt, looks::KeeperKit(1).shirt);
}

TEST(TeamTable, OpponentsNeverWearAShirtLikeTheUsers) {
	int changed = 0;
	for (const looks::KitLook &user : looks::SelectableKits()) {
		for (int team = 0; team < looks::kTeamCount; ++team) {
			const looks::KitLook worn = looks::OpponentKit(team, user);
			EXPECT_FALSE(looks::KitsClash(worn, user)) << looks::TeamName(team) << " against " << user.name;
			// Told apart by lightness alone, so a colour-blind player sees two teams too.
			EXPECT_GE(std::abs(engine::Luma(worn.shirt) - engine::Luma(user.shirt)), 0.2f) << looks::TeamName(team) << " against " << user.name;
			changed += worn.name != looks::Team(team).kit.name;
		}
	}
	// Most pairings keep the team's own kit, even with lightness counted (about 43 % change).
	EXPECT_GT(changed, 0);
	EXPECT_LT(changed, 10 * looks::kTeamCount / 2);
}
