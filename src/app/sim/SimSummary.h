#pragma once
// SimSummary: the figures of a batch of `futsal sim` matches that say whether a match plays like
// futsal (goals, shots per goal, saves, the restarts, who wins), printed after the last match.

#include "app/sim/MatchTally.h"

#include <array>
#include <string>
#include <vector>

namespace app {

class SimSummary {
public:
	static constexpr float	OPENING_SECONDS = 30.0f;	// a goal this early in a half is an opening goal

	void				Add(const MatchTally &tally, int scorePlayer, int scoreOpponent);
	std::string			Text(int minutes, int difficulty) const;

private:
	struct Match {
		int				player = 0;
		int				opponent = 0;
		int				openingGoalsOpponent = 0;
		int				openingGoalsPlayer = 0;
		bool			allRestarts = false;
		int				restarts = 0;
		float			possession = 0.5f;
	};
	std::vector<Match>	matches;
	SideTally			player;		// summed over the batch
	SideTally			opponent;
	int					throwIns = 0;
	int					corners = 0;
	std::array<float, 4> stanceSeconds{};	// the computer's game plan, summed over the batch
};

} // namespace app
