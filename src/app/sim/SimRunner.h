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
#include "app/QuickMatchRun.h"
#include "app/sim/MatchTally.h"

#include <cstdint>
#include <string>

namespace app {

int						RunSim(const Options &options);

// "GamePlay" as the sim plays it; once per run before its first SimMatch.
void					PrepareSim();

// SimMatch: one match of the sim, played to its end a frame at a time (RunSim steps it in a loop,
// a web page once per display refresh), then reported as the sim reports it.
class SimMatch {
public:
						SimMatch(const SimOptions &sim, uint32_t seed, int fps);
	// False once the match is over; its line is ready then.
	bool				Step();
	bool				ReachedFullTime() const { return match.ReachedFullTime(); }
	int					Frames() const { return match.Frames(); }
	const MatchTally &	Tally() const { return tally; }
	int					ScorePlayer() const { return scorePlayer; }
	int					ScoreOpponent() const { return scoreOpponent; }
	// The match's line as `futsal sim` prints it (JSON with --json), without the line break.
	const std::string &	Line() const { return line; }

private:
	void				Finish();

	const SimOptions	sim;
	const uint32_t		seed;
	MatchTally			tally;
	WholeMatch			match;
	AutoplayHands		hands;
	const int			moneyBefore;
	const int			shotsBefore;
	int					scorePlayer = 0;
	int					scoreOpponent = 0;
	std::string			line;
};

} // namespace app
