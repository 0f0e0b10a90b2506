#pragma once
// BallTarget: where the struck ball will cross the goal plane if it flies on straight: the point
// the keeper reads. It ignores gravity and curve and is refreshed every physics step, so the keeper
// follows a bending ball. Its own object is the marker (also the aim marker the ball resets).

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "penalty/PenaltyTypes.h"

namespace engine {
class GameObject;
class Rigidbody;
}

namespace penalty {

class BallTarget : public engine::Component {
public:
	static inline BallTarget *share = nullptr;

	engine::GameObject *	_ball = nullptr;			// scene
	engine::GameObject *	_ballTarget = nullptr;		// the marker: this object
	engine::Vec3			_previousPos = engine::Vec3(0.0f);
	engine::GameObject *	_ballTargetPrevious = nullptr;	// scene, optional: follows the ball
	engine::GameObject *	_endPoint = nullptr;		// scene: the goal plane (position, up axis)
	engine::Rigidbody *		_ballRigidBody = nullptr;
	bool					_isShoot = false;

	// The crossing point for a ball at `p` moving along `v` (the marker's rule, for tests too).
	engine::Vec3			Predict(const engine::Vec3 &p, const engine::Vec3 &v) const;

protected:
	void					Awake() override;
	void					Start() override;
	void					FixedUpdate() override;
	void					OnDestroy() override;

private:
	int						shootSubscription = 0;
	int						finishSubscription = 0;
};

} // namespace penalty
