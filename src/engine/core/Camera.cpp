/*
 * Builds the view and projection matrices from the transform and lens fields, converts between
 * screen pixels and world space, and picks cameras from the current scene. Both conversions use
 * the current screen size and put pixel y = 0 at the bottom. The pickers look only at active,
 * enabled cameras and return nullptr if none fits.
 */
#include "engine/core/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Camera::ViewMatrix() const {
	// Left-handed view: +x right, +y up, +z into the screen, matching the transform's axes.
	const Transform &t = GetTransform();
	const Vec3 eye = t.Position();
	return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
	return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const { return ProjectionMatrix(Screen::Aspect()) * ViewMatrix(); }

Ray Camera::ScreenPointToRay(const Vec2 &pixel) const {
	const float ndcX = pixel.x / Screen::Width() * 2.0f - 1.0f;
	const float ndcY = pixel.y / Screen::Height() * 2.0f - 1.0f;
	const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
	const Transform &t = GetTransform();
	// A point on the plane one unit ahead. The middle pixel gives (0, 0, 1), so its ray runs
	// straight forward.
	const Vec3 local(ndcX * tanHalf * Screen::Aspect(), ndcY * tanHalf, 1.0f);
	return Ray{ t.Position(), math::Normalized(t.TransformDirection(local)) };
}

Vec3 Camera::WorldToScreenPoint(const Vec3 &world) const {
	const Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
	// Points level with the eye have w near 0, so a tiny value stands in to keep the division
	// finite.
	const float w = std::fabs(clip.w) > math::kEpsilon ? clip.w : math::kEpsilon;
	const Vec3 ndc = Vec3(clip) / w;
	// Distance along the view direction in world units, negative behind the camera.
	const float z = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
	return Vec3((ndc.x + 1.0f) * 0.5f * Screen::Width(), (ndc.y + 1.0f) * 0.5f * Screen::Height(), z);
}

std::vector<Camera *> Camera::AllEnabled() {
	std::vector<Camera *> out;
	if (Scene *s = Scene::Current()) {
		for (Camera *c : s->FindAll<Camera>()) {
			if (c->IsActiveAndEnabled()) {
				out.push_back(c);
			}
		}
	}
	return out;
}

Camera *Camera::Main() {
	for (Camera *c : AllEnabled()) {
		if (c->Object().CompareTag(kMainCameraTag)) {
			return c;
		}
	}
	return nullptr;
}

Camera *Camera::Active() {
	Camera *best = nullptr;
	for (Camera *c : AllEnabled()) {
		// On equal depth the later camera in the list wins.
		if (!best || c->depth >= best->depth) {
			best = c;
		}
	}
	return best;
}

} // namespace engine
