#pragma once
// DailyReward: a prize to claim once a day, growing over consecutive days and starting again
// after a day is missed.
//
// The day is the calendar day the run started on (UTC day number), read once at start: a clock
// turned during a run changes nothing, and a day earlier than the last claim (a clock set back)
// is never claimable, so no day pays twice. The prizes grow over a week and stay at the last:
//   day 1: 50, 2: 75, 3: 100, 4: 125, 5: 150, 6: 200, 7 and on: 300.

#include <array>

namespace career {

class DailyReward {
public:
	static constexpr std::array<int, 7> kPrizes = { 50, 75, 100, 125, 150, 200, 300 };

	// The run's day, from the system clock on the first call (tests and the web build may set it).
	static int			Today();
	static void			SetToday(int dayNumber);

	static bool			Claimable();
	// The prize a claim today pays (0 when nothing is claimable), and the streak day it counts as.
	static int			PrizeToday();
	static int			StreakToday();
	// Pays today's prize into the career, stores the day and the streak, saves; returns the amount.
	static int			Claim();

	// Tests: forget the run's day.
	static void			ResetStatics();

private:
	static inline int	today = -1;
};

} // namespace career
