#pragma once
// PenaltyStatics: every run-wide static of the shoot-out back to its start: the shared
// instances, the static events' listeners and the pending tasks (tests, sim, soak).

namespace penalty {

void					ResetStatics();

} // namespace penalty
