#pragma once
// MatchSetup: readies the settings store for a match scene started straight from the command line,
// the way the main menu's quick match would.

namespace app {

// When the store holds no match to continue, writes the quick-match flags ("is_match_start" = 1,
// "is_Quickmatch" = 1, "isHalfTime" = "False", an opponent in "flag_oplayer_no" other than the
// user's team, drawn from the seeded generator). When it says a second half is due
// ("is_match_start" = 0, "isHalfTime" = "True"), the match clock continues from minute 45, since a
// new run has lost the first half's clock. When a new match is due ("is_match_start" = 1, set by a
// menu or by the full-time panel once it paid the last match), it starts with "isHalfTime" = "False".
void					PrepareMatchFlags();

} // namespace app
