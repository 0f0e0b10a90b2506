/*
 * Holds the challenge table and copies the chosen record into the GameValues statics.
 * SelectChallange must come before OpenNextChallange, which works from the ChallangeID it left;
 * CancelChallangeMode clears the flags and the goal target but keeps that id.
 */
#include "career/Challenges.h"

#include "career/GameValues.h"

namespace career {

const std::array<Challange, kChallengeCount> &Challanges() {
	static const std::array<Challange, kChallengeCount> table = { {
		{ true, false, 1 }, { false, true, 2 }, { true, false, 2 }, { false, true, 3 }, { true, false, 3 },
		{ false, true, 4 }, { true, false, 4 }, { false, true, 4 }, { true, false, 5 }, { false, true, 5 },
	} };
	return table;
}

bool SelectChallange(int id, const std::array<Challange, kChallengeCount> &table) {
	if (id < 0 || id >= kChallengeCount) {
		return false;
	}
	const Challange &c = table[static_cast<size_t>(id)];
	GameValues::ChallangeID = id;
	GameValues::isChallangeMode = true;
	GameValues::MatchChallange = c.isMatchMode;
	// The match flag wins when a record sets both, so at most one mode is on.
	GameValues::PaneltyChallange = !c.isMatchMode && c.isPaneltyMode;
	GameValues::GoalsRequired = c.GoalsRequired;
	return true;
}

void CancelChallangeMode() {
	GameValues::isChallangeMode = false;
	GameValues::MatchChallange = false;
	GameValues::PaneltyChallange = false;
	GameValues::GoalsRequired = 0;
}

void OpenNextChallange() {
	const int next = GameValues::ChallangeID + 1;
	// With ChallangeID 3, lock 4 opens; past the last challenge, `next` equals the count and
	// nothing is written.
	if (GameValues::ChallangeID >= 0 && next < kChallengeCount) {
		GameValues::ChallangeLockStatus[static_cast<size_t>(next)] = 1;
	}
}

bool ChallangeOpen(int id) {
	return id >= 0 && id < kChallengeCount && GameValues::ChallangeLockStatus[static_cast<size_t>(id)] == 1;
}

} // namespace career
