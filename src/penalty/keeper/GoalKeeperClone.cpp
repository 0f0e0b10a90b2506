/*
 * Freezes the figure at one moment of its save, then measures each physics step how far its two
 * reach points lie from its own position, along x only. GoalKeeperHorizontalFly plans the keeper's
 * slide from these distances.
 */
#include "penalty/keeper/GoalKeeperClone.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace penalty {

void GoalKeeperClone::Awake() {
	share = this;
	cacheTrans = &GetTransform();
}

void GoalKeeperClone::Start() {
	if (_animator) {
		_animator->Play("save", 0, kStretchTime);
		_animator->speed = 0.0f;		// held there: a measuring device, not a player
	}
}

void GoalKeeperClone::OnDestroy() {
	if (share == this) {
		share = nullptr;
	}
}

void GoalKeeperClone::FixedUpdate() {
	const float x = cacheTrans->Position().x;
	if (_pointLeft) {
		nearDistanceLeft = std::fabs(_pointLeft->Position().x - x);
	}
	if (_pointRight) {
		nearDistanceRight = std::fabs(_pointRight->Position().x - x);
	}
}

} // namespace penalty
