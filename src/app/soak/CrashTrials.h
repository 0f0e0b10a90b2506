#pragma once
// CrashTrials: `futsal soak --kill N`: the game killed at random moments, and what it leaves.
//
// Each trial plays `futsal sim` (twenty matches on a career of its own) and kills it with SIGKILL
// after a random delay, one trial in five within its first 50 ms. The store it leaves must then
// pass StoreAudit: SQLite's integrity check, every row of the kind it names, the game opening and
// loading it with nothing to mend, and books that hold the last finished match's career plus at
// most the committed part of the next (KilledBooks). A further match is then played on it, which
// must reach full time and add exactly itself. --jobs trials run side by side; each trial's store
// lives in DIR/trial-<n> (DIR: --data-dir, else a fresh temporary directory removed afterwards).
//
// Each trial prints one line, with every fault under a failed one; the exit code is 0 when every
// trial was clean, 1 otherwise.

#include "app/CommandLine.h"

namespace soak {

int						RunCrashTrials(const app::Options &options);

} // namespace soak
