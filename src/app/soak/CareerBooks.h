#pragma once
// CareerBooks: checks that a finished match left its books straight: the stored score, the match's
// own goal events and the running score agree, the career counters and the money moved by exactly
// what that result earns, the clock called half and full time on the minute, and the settings
// store holds what the career in memory holds.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace soak {

// The career figures a match moves.
struct CareerFigures {
	int					money = 0;
	int					started = 0;
	int					won = 0;
	int					lost = 0;
	int					goalsMade = 0;
	int					goalsReceived = 0;

	static CareerFigures Now();		// from GameValues
	bool				operator==(const CareerFigures &) const = default;
	std::string			ToString() const;
};

// What the match showed at its end.
struct MatchEnd {
	int					minutes = 5;			// match length chosen
	int					storedPlayer = 0;		// "score_player"
	int					storedOpponent = 0;		// "score_opponent"
	int					goalEventsPlayer = 0;	// goals raised as match events
	int					goalEventsOpponent = 0;
	int					runningPlayer = 0;		// Score::Goal_player
	int					runningOpponent = 0;
	float				halftimeAt = -1.0f;		// seconds of play; -1: never
	float				fulltimeAt = -1.0f;
};

class CareerBooks {
public:
	// Before the match starts.
	void				Open();
	// After the full-time panel was left: every disagreement found, none when the books balance.
	// Saves the store and reloads the career from it, as the next main menu would.
	std::vector<std::string> Close(const MatchEnd &end);

	// The reward the full-time panel pays for a result, and whether an amount is one it pays.
	static int			RewardFor(int player, int opponent);
	static bool			IsMatchReward(int amount);

private:
	static void			CheckScore(const MatchEnd &end, std::vector<std::string> &faults);
	static void			CheckClock(const MatchEnd &end, std::vector<std::string> &faults);
	void				CheckCareer(const MatchEnd &end, const CareerFigures &after, std::vector<std::string> &faults) const;

	CareerFigures		before;
};

// True when something unlocked (1) in `before` is locked again in `after`: no unlock ever closes.
template <size_t N>
bool AnUnlockClosed(const std::array<int, N> &before, const std::array<int, N> &after) {
	for (size_t i = 0; i < N; ++i) {
		if (before[i] == 1 && after[i] != 1) {
			return true;
		}
	}
	return false;
}

} // namespace soak
