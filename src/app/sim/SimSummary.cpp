/*
 * Folds the tally of each finished match into batch totals and prints them as an aligned text
 * report. Add keeps two kinds of data: running sums, which are enough for means and overall
 * percentages, and one small record per match, which the medians and match counts need. Text reads
 * both without changing them, so it can be called after any number of matches, and again after
 * more were added.
 */
#include "app/sim/SimSummary.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

namespace {

// Adds field by field: a new figure in SideTally needs its own line here, or its batch total stays
// at zero.
void AddSide(SideTally &sum, const SideTally &s) {
	sum.shots += s.shots;
	sum.shotsOnTarget += s.shotsOnTarget;
	sum.saves += s.saves;
	sum.keeperActions += s.keeperActions;
	sum.passes += s.passes;
	sum.passesCompleted += s.passesCompleted;
	sum.tackles += s.tackles;
	sum.goalKicks += s.goalKicks;
}

// A whole of zero gives 0 instead of a division by zero, so callers needn't check for shots,
// passes or planned time first. 3 of 8 gives 37.5.
float Percent(double part, double whole) { return whole > 0.0 ? static_cast<float>(100.0 * part / whole) : 0.0f; }

// Takes the vector by value because it sorts it; the caller's list keeps its order. {4, 1, 3}
// gives 3, and {4, 1, 3, 2} gives the mean of the middle two, 2.5. The empty case must leave
// early, since n / 2 - 1 would wrap around.
float Median(std::vector<float> v) {
	if (v.empty()) {
		return 0.0f;
	}
	std::sort(v.begin(), v.end());
	const size_t n = v.size();
	return n % 2 ? v[n / 2] : 0.5f * (v[n / 2 - 1] + v[n / 2]);
}

} // namespace

void SimSummary::Add(const MatchTally &tally, int scorePlayer, int scoreOpponent) {
	Match m;
	m.player = scorePlayer;
	m.opponent = scoreOpponent;
	for (const GoalRecord &g : tally.goals) {
		// Strictly less: a goal at 29.9 s is an opening goal, one at exactly 30 s is not.
		if (g.halfSeconds < OPENING_SECONDS) {
			(g.userTeam ? m.openingGoalsPlayer : m.openingGoalsOpponent) += 1;
		}
	}
	// Goal kicks are tallied per side, throw-ins and corners for the match as a whole.
	const int goalKicks = tally.player.goalKicks + tally.opponent.goalKicks;
	// 4 throw-ins, 2 corners and no goal kick make 6 restarts, yet leave allRestarts false.
	m.allRestarts = tally.throwIns > 0 && tally.corners > 0 && goalKicks > 0;
	m.restarts = tally.throwIns + tally.corners + goalKicks;
	m.possession = tally.PossessionShare();
	matches.push_back(m);
	AddSide(player, tally.player);
	AddSide(opponent, tally.opponent);
	throwIns += tally.throwIns;
	corners += tally.corners;
	// The index is cast straight to a Stance, so this relies on the stances being numbered from 0
	// in the order in which Text labels them.
	for (size_t i = 0; i < stanceSeconds.size(); ++i) {
		stanceSeconds[i] += tally.StanceSeconds(static_cast<match::Stance>(i));
	}
}

std::string SimSummary::Text(int minutes, int difficulty) const {
	// At least 1, so the divisions below stay defined for an empty batch. Being a double, it also
	// keeps the per-match means from being cut to whole numbers.
	const double n = static_cast<double>(std::max<size_t>(matches.size(), 1));
	int won = 0, drawn = 0, goalsPlayer = 0, goalsOpponent = 0, openingOpponent = 0, openingPlayer = 0, allRestarts = 0;
	std::vector<float> goals, opponentGoals, possession, restarts;
	for (const Match &m : matches) {
		// The comparisons add 0 or 1. Losses aren't counted but derived below: 10 matches with 5
		// won and 2 drawn leave 30 % lost.
		won += m.player > m.opponent;
		drawn += m.player == m.opponent;
		goalsPlayer += m.player;
		goalsOpponent += m.opponent;
		openingOpponent += m.openingGoalsOpponent;
		openingPlayer += m.openingGoalsPlayer;
		allRestarts += m.allRestarts;
		// Match totals of 2, 3 and 10 goals have a median of 3 but a mean of 5; the report shows
		// both, so one wild match stands out.
		goals.push_back(static_cast<float>(m.player + m.opponent));
		opponentGoals.push_back(static_cast<float>(m.opponent));
		possession.push_back(m.possession);
		restarts.push_back(static_cast<float>(m.restarts));
	}
	const int allGoals = goalsPlayer + goalsOpponent;
	const int shots = player.shots + opponent.shots;
	const int onTarget = player.shotsOnTarget + opponent.shotsOnTarget;
	const int saves = player.saves + opponent.saves;
	std::string out;
	out += fmt::format("matches {} of {} min, difficulty {}\n", matches.size(), minutes, difficulty);
	out += fmt::format("won / drawn / lost            {:.1f} / {:.1f} / {:.1f} %\n", Percent(won, n), Percent(drawn, n),
					   Percent(n - won - drawn, n));
	out += fmt::format("goals per match               median {:.1f}, mean {:.2f} (user {:.2f}, computer {:.2f}; computer median {:.1f})\n",
					   Median(goals), allGoals / n, goalsPlayer / n, goalsOpponent / n, Median(opponentGoals));
	out += fmt::format("shots per goal                {:.1f} ({:.1f} shots a match; user {:.1f}, computer {:.1f})\n",
					   allGoals ? static_cast<double>(shots) / allGoals : 0.0, shots / n, player.shots / n, opponent.shots / n);
	out += fmt::format("shots on target               {:.1f} % of shots\n", Percent(onTarget, shots));
	out += fmt::format("saves                         {:.1f} % of shots on target (user's keeper {}, computer's {}); "
					   "keeper gathers and dives {:.1f} a match\n",
					   Percent(saves, onTarget), player.saves, opponent.saves, (player.keeperActions + opponent.keeperActions) / n);
	out += fmt::format("goals in a half's first {:.0f} s  computer {:.2f}, user {:.2f} a match\n", OPENING_SECONDS,
					   openingOpponent / n, openingPlayer / n);
	out += fmt::format("restarts a match              median {:.0f}: throw-ins {:.1f}, corners {:.1f}, goal kicks {:.1f} "
					   "(user's keeper {:.1f}, computer's {:.1f})\n",
					   Median(restarts), throwIns / n, corners / n, (player.goalKicks + opponent.goalKicks) / n,
					   player.goalKicks / n, opponent.goalKicks / n);
	out += fmt::format("all three restart kinds       {:.1f} % of matches\n", Percent(allRestarts, n));
	// Completion is taken over the batch's passes, not averaged over matches: 10 of 20 and 60 of
	// 80 give 70 %, not 62.5 %.
	out += fmt::format("passes a match                user {:.1f} ({:.0f} % completed), computer {:.1f} ({:.0f} % completed)\n",
					   player.passes / n, Percent(player.passesCompleted, player.passes), opponent.passes / n,
					   Percent(opponent.passesCompleted, opponent.passes));
	out += fmt::format("tackles won a match           user {:.1f}, computer {:.1f}\n", player.tackles / n, opponent.tackles / n);
	out += fmt::format("possession                    user {:.1f} % (median of matches)\n", 100.0f * Median(possession));
	// The shares are of the time spent in the four stances together: 30, 120, 30 and 20 s give 15,
	// 60, 15 and 10 %.
	const double planned = stanceSeconds[0] + stanceSeconds[1] + stanceSeconds[2] + stanceSeconds[3];
	out += fmt::format("computer's game plan          sit back {:.1f}, balanced {:.1f}, chase {:.1f}, all out {:.1f} % of open play\n",
					   Percent(stanceSeconds[0], planned), Percent(stanceSeconds[1], planned), Percent(stanceSeconds[2], planned),
					   Percent(stanceSeconds[3], planned));
	return out;
}

} // namespace app
