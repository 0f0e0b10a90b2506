#pragma once
// QuickMatch: how a quick match is started, as the main menu starts one: an opponent other than the
// user's team, the start flags in the store, then the match scene.

namespace flow {

// A team drawn uniformly from the 31 others (the seeded generator).
int						DrawOpponent(int userTeam);
// Stores the opponent and the quick-match start flags ("is_match_start" = 1, "is_Quickmatch" = 1,
// "isHalfTime" = "False") and marks the match as no tournament match.
void					SetQuickMatchFlags(int opponent);
// Both, then loads "GamePlay".
void					StartQuickMatch();

} // namespace flow
