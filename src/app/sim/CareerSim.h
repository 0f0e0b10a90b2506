#pragma once
// CareerSim: the sim's career modes, each match started from the main menu by its buttons.
//
// `futsal sim --mode tournament`: one tournament played to its end: a match per line (opponent,
// stage before and after, score, the ball and kit worn) and a last line for the end: won (the
// third win, its prize paid, "TournamentStatus" back to 0) or unfinished when --matches (at least
// 20 unless given more) ran out first. A draw or a loss replays the same opponent.
// `futsal sim --mode challenge`: --matches challenges in turn, each time the highest one open: a
// line each with its kind, its target, the score, whether it was completed and what it paid.

#include "app/CommandLine.h"

namespace app {

int						RunTournamentSim(const Options &options);
int						RunChallengeSim(const Options &options);

} // namespace app
