#pragma once
// Camera: a view into the scene; the enabled camera of highest depth is the one drawn.
//
// A camera looks along its object's forward (+z) with its right (+x) to the right of the screen.
// Screen points are pixels with the origin at the bottom left (y up).

#include "engine/core/Component.h"

#include <vector>

namespace engine {

// The tag of the camera that Camera::Main finds.
inline constexpr const char kMainCameraTag[] = "MainCamera";

struct Ray {
	Vec3				origin;
	Vec3				direction;	// unit length
	Vec3				At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
	float				fieldOfView = 60.0f;	// vertical, degrees
	float				nearClip = 0.1f;
	float				farClip = 500.0f;
	float				depth = 0.0f;			// higher draws on top / wins
	Vec4				clearColor = Vec4(0.45f, 0.62f, 0.82f, 1.0f);

	Mat4				ViewMatrix() const;
	Mat4				ProjectionMatrix(float aspect) const;
	Mat4				ViewProjection() const;

	Ray					ScreenPointToRay(const Vec2 &pixel) const;
	Vec3				WorldToScreenPoint(const Vec3 &world) const;	// z = distance along forward

	// The object tagged kMainCameraTag that carries an enabled camera.
	static Camera *		Main();
	// The camera that is drawn: enabled, active, highest depth (latest created on a tie).
	static Camera *		Active();
	static std::vector<Camera *> AllEnabled();
};

} // namespace engine
