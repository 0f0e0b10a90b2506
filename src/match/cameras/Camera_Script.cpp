#include "match/cameras/Camera_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wiring.h"
#include "match/InGameState_Script.h"

namespace match {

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
	const Vec3 aim = target->Position();
	targetOffsetPos.z = ZOffsetFor(aim.z);
	const Vec3 desired = aim + targetOffsetPos;
	self.SetPosition(oldPos + (desired - oldPos) * kFollowFactor);
	self.LookAt(aim);
}

void Camera_Script::BehindCornerTaker() {
	if (!inGame->candidateTosaqueBanda) {
		return;
	}
	const engine::Transform &taker = inGame->candidateTosaqueBanda->GetTransform();
	engine::Transform &self = GetTransform();
	self.SetPosition(taker.Position() - taker.Forward() * kCornerBack + taker.Up() * kCornerUp);
	self.LookAt(target->Position());
}

} // namespace match
