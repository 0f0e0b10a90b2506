#pragma once
// PenaltyStatics: every run-wide static of the shoot-out back to its start: the shared
// instances, the static events' listeners and the pending tasks (tests, sim, soak).

namespace penalty {

// Everything, listeners of the static events included (a fresh run).
void					ResetStatics();
// The scene's shared instances only (after every unload).
void					ResetShares();

} // namespace penalty
