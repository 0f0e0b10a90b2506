#pragma once
// SoakRunner: `futsal soak`: plays many whole matches headless and checks the game's invariants
// after every frame and after every match (FrameChecker, CareerBooks).
//
//   futsal soak --matches N --minutes M --seed S [--difficulty D] [--input I] [--jobs J] [--json]
//               [--data-dir DIR]
//
// Match i plays with seed S + i. --input picks the hands: "autoplay", "random" (RandomPlayer),
// "alternating" (the two taking turns within a match) or "mixed" (seed % 3 picks one of the three
// for each match; the default). --difficulty -1 (the default) varies it with the seed too. With
// --jobs J the seeds are split into J contiguous runs played by J worker processes, each with its
// own career in DIR/worker-<first seed> (DIR defaults to a temporary directory, removed after a
// clean run); within a worker the career carries over from match to match as it does for a player.
//
// --mode game plays whole-game sessions instead (GameSession): session i with seed S + i, each on a
// fresh career of its own, for --steps steps of a random player through every screen; a failure is
// printed with every step the session took and the command that plays it again alone.
//
// Every failure is printed with the seed and the command that plays that match again; a crashed
// worker is reported with the seed it was playing. The exit code is 0 when every match passed,
// 1 otherwise.

#include "app/CommandLine.h"

namespace soak {

int						RunSoak(const app::Options &options);

} // namespace soak
