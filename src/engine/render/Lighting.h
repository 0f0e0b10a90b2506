#pragma once
// Lighting: the light of the 3D view: one directional sun, a sky/ground hemisphere and ambient,
// and a light distance haze. Scenes may change it; Reset gives the indoor-arena default.

#include "engine/core/MathUtil.h"

namespace engine {

struct Lighting {
	Vec3				sunDirection = Vec3(-0.35f, -0.85f, 0.4f);	// where the light travels
	Vec3				sunColor = Vec3(0.62f, 0.60f, 0.56f);
	Vec3				skyColor = Vec3(0.55f, 0.57f, 0.62f);		// hemisphere, from above
	Vec3				groundColor = Vec3(0.30f, 0.28f, 0.26f);	// hemisphere, from below
	Vec3				fogColor = Vec3(0.16f, 0.18f, 0.24f);
	float				fogStart = 70.0f;
	float				fogEnd = 220.0f;

	static Lighting &	Current();
	static void			Reset() { Current() = Lighting(); }
};

} // namespace engine
