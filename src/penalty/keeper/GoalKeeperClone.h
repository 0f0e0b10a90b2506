#pragma once
// GoalKeeperClone: an unseen copy of the keeper figure that holds the save at its full stretch
// with the keeper's own blend parameters: how far its hands then reach to either side is what the
// dive covers by itself, and the keeper slides the rest.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Transform;
}

namespace penalty {

class GoalKeeperClone : public engine::Component {
public:
	static inline GoalKeeperClone *share = nullptr;
	// Where in the save the stretch is held (normalised time).
	static constexpr float	kStretchTime = 0.53f;

	engine::Transform *		_pointLeft = nullptr;		// scene: the clone's reach points (its hands)
	engine::Transform *		_pointRight = nullptr;
	engine::Animator *		_animator = nullptr;		// scene: the clone's
	float					nearDistanceLeft = 0.4f;
	float					nearDistanceRight = 0.4f;
	engine::Transform *		cacheTrans = nullptr;

protected:
	void					Awake() override;
	void					Start() override;
	void					FixedUpdate() override;
	void					OnDestroy() override;
};

} // namespace penalty
