/*
 * Turns a camera towards a target and fades a picture out; both start afresh in OnEnable, so
 * switching the object on again is enough to reuse them.
 */
#include "replay/ReplayEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace replay {

using engine::Vec3;

// ---- ReplayCameraAim ----

void ReplayCameraAim::OnEnable() {
	Aim(1.0f);
}

void ReplayCameraAim::LateUpdate() {
	Aim(follow);
}

void ReplayCameraAim::Aim(float share) {
	if (!target) {
		return;
	}
	engine::Transform &t = GetTransform();
	const Vec3 toTarget = target->Position() - t.Position();
	// A target at the camera's own position gives no direction, so the rotation stays.
	if (glm::length(toTarget) < engine::math::kEpsilon) {
		return;
	}
	t.SetRotation(engine::math::Slerp(t.Rotation(), engine::math::LookRotation(toTarget), share));
}

// ---- ScreenFlash ----

void ScreenFlash::OnEnable() {
	if (!image) {
		image = Object().GetComponent<engine::Image>();
	}
	elapsed = 0.0f;
	if (image) {
		image->SetAlpha(1.0f);
	}
}

void ScreenFlash::Update() {
	elapsed += engine::Time::UnscaledDelta();
	// With 0.4 seconds, 0.1 elapsed leaves an alpha of 0.75; a length of zero or less ends the
	// flash on its first update.
	const float left = seconds > 0.0f ? 1.0f - elapsed / seconds : 0.0f;
	if (image) {
		image->SetAlpha(engine::math::Clamp01(left));
	}
	if (left <= 0.0f) {
		Object().SetActive(false);
	}
}

} // namespace replay
