/*
 * Moves a marker to the point where the ball's present straight line meets the goal plane. The
 * kick event starts the tracking and the finish event stops it, after which the marker stays at
 * its last place.
 */
#include "penalty/keeper/BallTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Shoot.h"

namespace penalty {

using engine::Vec3;

void BallTarget::Awake() {
	share = this;
	_ballTarget = &Object();
}

void BallTarget::Start() {
	_ballRigidBody = _ball ? _ball->GetComponent<engine::Rigidbody>() : nullptr;
	shootSubscription = Shoot::EventShoot.Subscribe([this] { _isShoot = true; });
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool, Area) { _isShoot = false; });
}

void BallTarget::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
	if (share == this) {
		share = nullptr;
	}
}

Vec3 BallTarget::Predict(const Vec3 &p, const Vec3 &v) const {
	// The squared speed is compared, so the limit is about 0.03 m/s; it also keeps normalize from
	// a zero vector.
	if (glm::dot(v, v) <= 0.001f) {
		return Vec3(0.0f);		// a ball that stopped: the goal centre
	}
	const Vec3 q = _endPoint ? _endPoint->GetTransform().Position() : Vec3(0.0f);
	const Vec3 n = _endPoint ? _endPoint->GetTransform().Up() : Vec3(0.0f, 0.0f, 1.0f);
	const Vec3 d = glm::normalize(v);
	const float along = glm::dot(d, n);
	if (along == 0.0f) {
		return Vec3(p.x, p.y, q.z);
	}
	// From (0, 0, -10) with direction (0.6, 0, 0.8) to a plane at z = 0, the ball flies 10 / 0.8 =
	// 12.5, giving x = 7.5, which is then clamped to 5.
	Vec3 hit = p + d * (glm::dot(q - p, n) / along);
	hit.y = engine::math::Clamp(hit.y, 0.0f, 3.0f);
	hit.x = engine::math::Clamp(hit.x, -5.0f, 5.0f);
	return hit;
}

void BallTarget::FixedUpdate() {
	if (!_isShoot || !_ball || !_ballRigidBody) {
		return;
	}
	const Vec3 p = _ball->GetTransform().Position();
	_ballTarget->GetTransform().SetPosition(Predict(p, _ballRigidBody->Velocity()));
	_previousPos = p;
	if (_ballTargetPrevious) {
		_ballTargetPrevious->GetTransform().SetPosition(p);
	}
}

} // namespace penalty
