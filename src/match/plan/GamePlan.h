#pragma once
// GamePlan: how the computer's side plays the match as the score and the clock stand.
//
// A side that leads drops its line and lets the ball do the work; a side that trails presses and
// runs harder and its carrier drives at the defence, and late on, or well behind, it goes flat
// out. The stance is a pure function of the lead and the match minute, so a replayed match takes
// the same turns; the values each stance sets are the difficulty's (a computer on EASY answers a
// deficit mildly).
//
// Besides making a match read like a match (the last minutes of a close game are not the first),
// the plan keeps a long match as open as a short one: a side that only ever pulls further ahead
// would turn every extra minute into a wider margin, and a 15-minute match into a foregone one.

#include <cstdint>

namespace match {

enum class Stance : int32_t {
	SIT_BACK	= 0,	// ahead: the line drops back and the carrier takes his time
	BALANCED	= 1,	// level, or only just behind early on
	CHASE		= 2,	// behind: the players press and run harder, the carrier drives at goal
	ALL_OUT		= 3		// well behind, or behind in the last minutes: flat out
};

const char *			ToString(Stance stance);

// What a stance does to the computer's outfield players.
struct StanceValues {
	float				pace = 1.0f;		// factor on every automatic run
	float				carry = 1.0f;		// factor on the pace the carrier keeps with the ball (never past full pace)
	float				line = 0.0f;		// how far the zones move towards the goal attacked (< 0: back)
};

// One difficulty's answer to the score: the values of each stance, in the enumeration's order.
struct GamePlanValues {
	StanceValues		stances[4];

	const StanceValues &Of(Stance stance) const { return stances[static_cast<int>(stance)]; }
};

// The game plan's turning points, in match minutes (a match runs 0-90 whatever its length).
struct GamePlanClock {
	static constexpr float	SECOND_HALF = 45.0f;	// a one-goal deficit is chased from here
	static constexpr float	LATE = 72.0f;			// a one-goal lead is protected, a deficit chased flat out
};

// lead: the computer's goals less the user's; minute: 0-90.
Stance					ChooseStance(int32_t lead, float minute);

} // namespace match
