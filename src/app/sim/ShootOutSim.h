#pragma once
// ShootOutSim: `futsal sim --mode penalty --matches N --difficulty D --seed S --json`: N shoot-outs
// played headless by the penalty autoplay (shoot-out i with seed S + i), each set up as the menu's
// penalty mode sets one up on the career in the data directory, and reported as one JSON object:
// the kicks, goals, saves and misses of each side, the result, the reward and the career after it.

#include "app/CommandLine.h"

namespace app {

int						RunShootOutSim(const Options &options);

} // namespace app
