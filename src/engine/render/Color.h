#pragma once
// Color: the few colour helpers the procedural looks are written with (RGBA floats, 0..1).

#include "engine/core/MathUtil.h"

#include <cstdint>

namespace engine {

// 0xRRGGBB as an opaque colour.
constexpr Vec4	Rgb(uint32_t hex, float alpha = 1.0f) {
					return Vec4(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha);
				}
inline Vec4		Mix(const Vec4 &a, const Vec4 &b, float t) { return a + (b - a) * t; }
inline Vec4		Shade(const Vec4 &c, float factor) { return Vec4(Vec3(c) * factor, c.w); }
inline Vec4		WithAlpha(const Vec4 &c, float a) { return Vec4(c.x, c.y, c.z, a); }
// Perceived brightness, for picking a readable colour on top of another.
inline float	Luma(const Vec4 &c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

} // namespace engine
