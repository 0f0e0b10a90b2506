#pragma once
// Challenges: the ten challenges of the career and picking or leaving one.
//
// Each is a goal target in a match or in a shoot-out; they open one after another (challenge 0 is
// always open, completing n opens n + 1). The table alternates match and shoot-out with targets
// rising from one goal to five:
//
//   0 match 1    1 shoot-out 2    2 match 2    3 shoot-out 3    4 match 3
//   5 shoot-out 4    6 match 4    7 shoot-out 4    8 match 5    9 shoot-out 5
//
// A challenge is judged by the match and the shoot-out while `GameValues::isChallangeMode` holds:
// completed once the user has at least the goals required, failed once the opponent leads.

#include "career/StoreKeys.h"

#include <array>

namespace career {

struct Challange {
	bool				isMatchMode = false;
	bool				isPaneltyMode = false;
	int					GoalsRequired = 1;
};

const std::array<Challange, kChallengeCount> &Challanges();

inline constexpr int	kChallengeWonReward = 50;
inline constexpr int	kChallengeLostReward = 20;

// Sets the challenge fields of GameValues for challenge `id` (an id out of range picks nothing and
// returns false). A record of neither kind clears both mode flags rather than keeping the last
// challenge's, so no mode is judged by mistake.
bool					SelectChallange(int id, const std::array<Challange, kChallengeCount> &table = Challanges());
// Leaves challenge mode; every mode other than a challenge starts with it, so a later quick match or
// shoot-out is never judged as the last challenge.
void					CancelChallangeMode();
// A completed challenge opens the next (challenge 9 opens nothing). The caller pays the reward and
// saves once, so the unlock and the payment reach the store together.
void					OpenNextChallange();
// True when challenge `id` may be played (its lock is open).
bool					ChallangeOpen(int id);

} // namespace career
