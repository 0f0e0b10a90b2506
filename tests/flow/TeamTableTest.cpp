// The match screens' team table and the renderer's looks name the same 32 teams in the same order,
// so a flag or kit painted for team n is the team the screens call n.

#include "engine/render/looks/GameLooks.h"
#include "flow/TeamTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(TeamTable, NamesTheRenderersTeamsInOrderAndGuardsItsEnds) {
	std::set<std::string> distinct;
	for (int team = 0; team < flow::kTeamCount; ++team) {
		EXPECT_EQ(flow::TeamName(team), engine::looks::Team(team).name) << team;
		EXPECT_EQ(flow::FlagSprite(team), "flag/" + std::to_string(team));
		distinct.insert(std::string(flow::TeamName(team)));
	}
	EXPECT_EQ(distinct.size(), 32u);
	EXPECT_EQ(flow::TeamNames().size(), 32u);
	EXPECT_TRUE(flow::TeamName(-1).empty());
	EXPECT_TRUE(flow::TeamName(32).empty());
	EXPECT_TRUE(flow::FlagSprite(32).empty());
}
