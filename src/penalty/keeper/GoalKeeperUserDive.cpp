/*
 * Runs one kick as a small state machine: Kick opens it, Hear may fix a side, and Decide gives a
 * single dive or block, then Wait until the next Kick.
 */
#include "penalty/keeper/GoalKeeperUserDive.h"

namespace penalty {

void GoalKeeperUserDive::Reset() {
	state = State::Set;
	side = 0;
	pastMoment = false;
}

void GoalKeeperUserDive::Kick(int held) {
	Reset();
	state = State::Reading;
	Hear(held);
}

void GoalKeeperUserDive::Hear(int held) {
	if (state == State::Reading && held != 0) {
		state = State::Picked;
		side = held < 0 ? -1 : 1;
	}
}

GoalKeeperUserDive::Move GoalKeeperUserDive::Decide(float timeLeft, float lead) {
	switch (state) {
	case State::Picked:
		if (!pastMoment && timeLeft > lead) {
			return Move::Wait;
		}
		state = State::Dived;
		return pastMoment ? Move::DiveLate : Move::DiveOnTime;
	case State::Reading:
		// Remembers that the moment has passed. With a lead of 0.46, a step at 0.40 sets it, and a
		// side heard at 0.35 then gives DiveLate.
		pastMoment = pastMoment || timeLeft <= lead;
		if (timeLeft > kBlockLead) {
			return Move::Wait;
		}
		state = State::Dived;
		return Move::Block;
	case State::Set:
	case State::Dived:
		break;
	}
	return Move::Wait;
}

float GoalKeeperUserDive::DiveX(float keeperX, float reach) {
	if (state != State::Dived) {
		// Facing the kick, the keeper's own left is +x.
		diveX = keeperX - static_cast<float>(side) * reach;
	}
	return diveX;
}

} // namespace penalty
