#pragma once
// QuickMatchRun: how the runs that play whole matches unattended (sim, soak, benchmarks) set one up,
// the way the main menu starts a quick match.

namespace app {

// "GamePlay" with its flow screens guaranteed, registered once per run before the first match.
void					RegisterPlayableMatchScene();

// What the main menu does before a quick match: loads the career, sets the match length and the
// difficulty, saves, and stores the start flags with a drawn opponent. The scene is not loaded.
// A match cut off frozen may have left the time scale at 0; the menu always runs at 1.
void					SetUpQuickMatch(int minutes, int difficulty);

// A match that never reaches full time (a stuck restart, a panel nobody can press) is cut off after
// this many frames.
int						MatchFrameLimit(int minutes, int fps);

} // namespace app
