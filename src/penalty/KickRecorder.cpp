/*
 * Three event listeners build the record: the shot clears a touch flag, the keeper's contact sets
 * it, and the verdict turns it into a KickRecord appended to the list. Counts are worked out from
 * that list on request. The listeners capture this, so the object has to stay at one address and
 * unsubscribe before it goes.
 */
#include "penalty/KickRecorder.h"

#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/Shoot.h"
#include "penalty/keeper/GoalKeeper.h"

#include <fmt/format.h>

#include <algorithm>

namespace penalty {

const char *ToString(KickOutcome outcome) {
	switch (outcome) {
	case KickOutcome::Goal: return "goal";
	case KickOutcome::Save: return "save";
	case KickOutcome::Miss: return "miss";
	}
	return "miss";
}

const char *ToString(Area area) {
	switch (area) {
	case Area::Top: return "Top";
	case Area::Left: return "Left";
	case Area::Right: return "Right";
	case Area::Normal: return "Normal";
	case Area::CornerLeft: return "CornerLeft";
	case Area::CornerRight: return "CornerRight";
	case Area::None: return "None";
	}
	return "None";
}

KickRecorder::KickRecorder() {
	shootSubscription = Shoot::EventShoot.Subscribe([this] { touched = false; });
	touchSubscription = GoalKeeper::EventBallHitGK.Subscribe([this] { touched = true; });
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool isGoal, Area area) {
		KickRecord k;
		k.userKick = GoalDetermine::share ? GoalDetermine::share->KickByUser() : true;
		// A goal stays a goal even if the keeper touched the ball; the touch only separates a save
		// from a miss.
		k.outcome = isGoal ? KickOutcome::Goal : (touched ? KickOutcome::Save : KickOutcome::Miss);
		k.area = area;
		if (const PaneltyGamePlay *flow = PaneltyGamePlay::instance) {
			// GoalDetermine adds the goal before raising this event, so the score read here
			// includes this kick. With no flow it stays 0-0.
			k.playerGoals = flow->PlayerGoals;
			k.opponentGoals = flow->OpponentGoals;
		}
		kicks.push_back(k);
	});
}

KickRecorder::~KickRecorder() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	GoalKeeper::EventBallHitGK.Unsubscribe(touchSubscription);
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
}

int KickRecorder::Count(bool userKick, KickOutcome outcome) const {
	return static_cast<int>(std::count_if(kicks.begin(), kicks.end(), [&](const KickRecord &k) {
		return k.userKick == userKick && k.outcome == outcome;
	}));
}

int KickRecorder::KicksBy(bool userKick) const {
	return static_cast<int>(std::count_if(kicks.begin(), kicks.end(), [&](const KickRecord &k) { return k.userKick == userKick; }));
}

std::string KickRecorder::Describe(int number, const KickRecord &k) {
	// The number is padded to two columns, so kick 3 lines up with kick 10.
	std::string line = fmt::format("kick {:2} {} {} {}-{}", number, k.userKick ? "user" : "computer",
								   k.outcome == KickOutcome::Goal ? "GOAL" : (k.outcome == KickOutcome::Save ? "SAVE" : "MISS"),
								   k.playerGoals, k.opponentGoals);
	if (k.outcome == KickOutcome::Goal) {
		line += fmt::format(" ({})", ToString(k.area));
	}
	return line;
}

} // namespace penalty
