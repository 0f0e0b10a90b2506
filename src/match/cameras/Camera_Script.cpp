/*
 * After the frame's updates, this component reads the match state from the InGameState_Script
 * beside it and either eases after its target or places itself outright behind the corner taker.
 * Both ways work out a camera position and a look point, pass the two through KeepInsideBoards,
 * and set the position before turning, since the turn depends on where the camera stands.
 */
#include "match/cameras/Camera_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "match/InGameState_Script.h"

#include <cmath>

namespace match {

// The sign flips as the target crosses 48: z = 40 gives -20 and z = 50 gives +20. Follow only
// eases towards the result, so that jump of 40 never shows as a cut.
float Camera_Script::ZOffsetFor(float z) {
	if (z > -48.0f && z < -38.0f) {
		return 20.0f;
	}
	if (z < -48.0f) {
		return -20.0f;
	}
	if (z > 38.0f && z < 48.0f) {
		return -20.0f;
	}
	if (z > 48.0f) {
		return 20.0f;
	}
	return 0.0f;
}

void Camera_Script::Awake() {
	engine::CheckWiring(*this, "Camera_Script", { { "target", target } });
	inGame = Object().GetComponent<InGameState_Script>();
}

void Camera_Script::LateUpdate() {
	if (!inGame || !target) {
		return;
	}
	switch (inGame->state) {
	case InGameState::PLAYING:
	case InGameState::SAQUE_PUERTA_CARRERILLA:
	case InGameState::SAQUE_PUERTA_SACANDO1:
		Follow();
		break;
	case InGameState::CORNER_APUNTANDO:
	case InGameState::CORNER_SACANDO:
		BehindCornerTaker();
		break;
	default:
		break;		// throw-ins, kick-offs and replays: the camera stays where it is
	}
}

// The easing is per frame, not per second: the camera closes 5 % of the gap every rendered frame.
void Camera_Script::Follow() {
	engine::Transform &self = GetTransform();
	oldPos = self.Position();
	Vec3 look = target->Position();
	targetOffsetPos.z = ZOffsetFor(look.z);
	Vec3 desired = look + targetOffsetPos;
	KeepInsideBoards(desired, look);
	self.SetPosition(oldPos + (desired - oldPos) * kFollowFactor);
	self.LookAt(look);
}

void Camera_Script::BehindCornerTaker() {
	if (!inGame->candidateTosaqueBanda) {
		return;
	}
	const engine::Transform &taker = inGame->candidateTosaqueBanda->GetTransform();
	engine::Transform &self = GetTransform();
	Vec3 look = target->Position() + taker.Forward() * kCornerLookIn;
	Vec3 position = taker.Position() - taker.Forward() * kCornerBack + taker.Up() * kCornerUp;
	KeepInsideBoards(position, look);
	self.SetPosition(position);
	self.LookAt(look);
}

// Each axis is clamped on its own and both overshoots add to the rise. With sideLimit 25, a camera
// at x = 30 is 5 over: x becomes 25, the look point's x drops by 1.25 and the height grows by 1.
void Camera_Script::KeepInsideBoards(Vec3 &position, Vec3 &look) const {
	const auto pullIn = [](float &value, float &lookValue, float limit) {
		const float over = std::fabs(value) - limit;
		if (over <= 0.0f) {
			return 0.0f;
		}
		const float sign = value > 0.0f ? 1.0f : -1.0f;
		value = sign * limit;
		lookValue -= sign * over * kLookInPerMetre;
		return over;
	};
	const float pulled = pullIn(position.x, look.x, sideLimit) + pullIn(position.z, look.z, endLimit);
	position.y += pulled * kRisePerMetre;
}

} // namespace match
