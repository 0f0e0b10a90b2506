/*
 * Builds a tournament from a constant table of groups and checks whether a stored one still
 * matches that table. Both directions walk the user's group in the same order, so a draw made here
 * passes the check for the same team.
 */
#include "tournament/TournamentDraw.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace tournament {

const std::array<Group, career::kGroupCount> &FixedGroups() {
	static const std::array<Group, career::kGroupCount> groups = { {
		{ 0, 4, 8, 12 }, { 1, 5, 9, 13 }, { 2, 6, 10, 14 }, { 3, 7, 11, 15 },
		{ 16, 20, 24, 28 }, { 17, 21, 25, 29 }, { 18, 22, 26, 30 }, { 19, 23, 27, 31 },
	} };
	return groups;
}

int GroupOf(int team) {
	const auto &groups = FixedGroups();
	for (int g = 0; g < career::kGroupCount; ++g) {
		if (std::find(groups[g].begin(), groups[g].end(), team) != groups[g].end()) {
			return g;
		}
	}
	return -1;
}

namespace {

// Group 0 unless it is already on a tab, else uniform draws until one is free.
int OtherTab(const std::array<int, kShownGroups> &tabs, int filled) {
	// Only the filled tabs are searched, since unfilled ones hold 0 and would hide group 0.
	auto taken = [&](int g) { return std::find(tabs.begin(), tabs.begin() + filled, g) != tabs.begin() + filled; };
	int candidate = 0;
	while (taken(candidate)) {
		candidate = engine::Random::Range(0, career::kGroupCount);
	}
	return candidate;
}

} // namespace

Draw DrawTournament(int userTeam) {
	Draw draw;
	// A team in no group falls back to group 0; the bound on next then stops a fourth opponent
	// being written.
	const int own = std::max(0, GroupOf(userTeam));
	draw.tabs[0] = own;
	int next = 0;
	for (int team : FixedGroups()[own]) {
		if (team != userTeam && next < career::kTournamentOpponents) {
			// Team 9 is in group 1 (1, 5, 9, 13), so its opponents are 1, 5 and 13.
			draw.opponents[next++] = team;
		}
	}
	for (int tab = 1; tab < kShownGroups; ++tab) {
		draw.tabs[tab] = OtherTab(draw.tabs, tab);
	}
	return draw;
}

bool DrawFits(const Draw &draw, int userTeam) {
	const int own = GroupOf(userTeam);
	if (own < 0 || draw.tabs[0] != own) {
		return false;
	}
	for (int tab = 0; tab < kShownGroups; ++tab) {
		const int g = draw.tabs[tab];
		// A count other than 1 means two tabs show the same group.
		if (g < 0 || g >= career::kGroupCount || std::count(draw.tabs.begin(), draw.tabs.end(), g) != 1) {
			return false;
		}
	}
	Group others{};
	int n = 0;
	for (int team : FixedGroups()[own]) {
		if (team != userTeam) {
			others[n++] = team;
		}
	}
	return std::equal(draw.opponents.begin(), draw.opponents.end(), others.begin());
}

} // namespace tournament
