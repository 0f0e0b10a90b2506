#pragma once
// SimRunner: plays whole matches headless with the autoplay and reports each as one JSON line.
//
// `futsal sim --matches N --minutes M --difficulty D --seed S --json`: the career is loaded from the
// store as the main menu loads it; each match is started as the menu starts a quick match (match
// length M, difficulty D, an opponent other than the user's team, match i played with seed S + i),
// and played as a person plays it: the autoplay on the controls, the half-time panel's second-half
// button, the second half, the full-time panel's continue button. The career in the data directory
// changes exactly as the played matches change it. Without the main menu scene, the continue button
// leads nowhere and the match simply ends there.

#include "app/CommandLine.h"

namespace app {

int						RunSim(const Options &options);

} // namespace app
