#include "match/player/PlayerSteering.h"

namespace match {

float SteerValue(const engine::Vec3 &local, bool behindRule) {
	const float length = glm::length(local);
	if (length < engine::math::kEpsilon) {
		return 0.0f;	// on the target: there is no bearing to turn towards
	}
	const float steer = local.x / length;
	if (behindRule && steer == 0.0f && local.z < 0.0f) {
		return 10.0f;
	}
	return steer;
}

float ZoneSteerValue(const engine::Vec3 &local) {
	const float steer = SteerValue(local, true);
	return steer > 0.0f ? steer : 0.0f;
}

} // namespace match
