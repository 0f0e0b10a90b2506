#pragma once
// ShotMeter: the shot-power meter above the user's player: a camera-facing bar showing the ball's
// meter image, seen while the user's player has the ball or shoot is held.

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
class Material;
class MeshRenderer;
}

namespace match {
class Sphere;
}

namespace scenes {

class ShotMeter : public engine::Component {
public:
	static constexpr float	kAboveFeet = 2.5f;		// over the head of a 1.8 figure
	static constexpr float	kSize = 2.0f;			// times the 1.2 x 0.22 bar: readable from the side camera

	match::Sphere *			ball = nullptr;			// scene

	// Adds the meter (with its renderer) as a new object of the ball's scene.
	static ShotMeter &		Create(engine::GameObject &ballObject, match::Sphere &ball);

protected:
	void					LateUpdate() override;

private:
	void					ShowImage(int index);

	engine::MeshRenderer *	bar = nullptr;
	int						shown = -1;
};

} // namespace scenes
