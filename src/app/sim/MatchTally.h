#pragma once
// MatchTally: the figures of one whole match, counted from the match's own events as they are
// raised (both halves; the tally outlives the scene reload between them).

#include "match/MatchEvents.h"

#include <vector>

namespace app {

struct GoalRecord {
	int					minute = 0;
	bool				userTeam = false;
};

class MatchTally {
public:
						MatchTally();
						~MatchTally();
						MatchTally(const MatchTally &) = delete;
	MatchTally &		operator=(const MatchTally &) = delete;

	// Events after this are not counted (the match is over once its result panel is left).
	void				Stop();

	std::vector<GoalRecord> goals;
	int					shotsPlayer = 0;			// every shot, inside the attacking area or not
	int					shotsOpponent = 0;
	int					throwIns = 0;
	int					corners = 0;
	int					goalKicksPlayer = 0;		// taken by the user's keeper
	int					goalKicksOpponent = 0;		// taken by the computer's keeper
	int					saves = 0;
	int					replays = 0;
	float				halftimeAt = -1.0f;			// seconds of play on the match clock; -1: never
	float				fulltimeAt = -1.0f;

private:
	void				Count(const match::MatchEvent &event);

	int					subscription = 0;
};

} // namespace app
