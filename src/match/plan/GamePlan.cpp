// GamePlan: the stance for a lead and a minute.

#include "match/plan/GamePlan.h"

namespace match {

const char *ToString(Stance stance) {
	switch (stance) {
	case Stance::SIT_BACK:	return "SIT_BACK";
	case Stance::BALANCED:	return "BALANCED";
	case Stance::CHASE:	return "CHASE";
	case Stance::ALL_OUT:	return "ALL_OUT";
	}
	return "?";
}

Stance ChooseStance(int32_t lead, float minute) {
	const bool late = minute >= GamePlanClock::LATE;
	if (lead >= 2 || (lead == 1 && late)) {
		return Stance::SIT_BACK;
	}
	// Three behind goes flat out at any minute; one behind does so only from minute 72.
	if (lead <= -3 || (lead < 0 && late)) {
		return Stance::ALL_OUT;
	}
	// What is left here is a deficit of two before minute 72, or of one from 45 up to 72.
	if (lead <= -2 || (lead == -1 && minute >= GamePlanClock::SECOND_HALF)) {
		return Stance::CHASE;
	}
	return Stance::BALANCED;
}

} // namespace match
