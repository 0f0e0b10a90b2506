#pragma once
// ScreenPicture: a screenshot read back from its PNG, and the colour counts the look tests use.

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace screenpicture {

using engine::Vec3;
using engine::Vec4;

struct Picture {
	int					width = 0;
	int					height = 0;
	std::vector<uint8_t> rgb;

	// Share of pixels within `tolerance` (0..255 per channel) of the colour, in a rectangle of
	// fractions of the picture (origin top left, as the file runs).
	float				Share(const Vec4 &c, int tolerance, float x0 = 0, float y0 = 0, float x1 = 1, float y1 = 1) const {
							int hits = 0, all = 0;
							for (int y = int(y0 * height); y < int(y1 * height); ++y) {
								for (int x = int(x0 * width); x < int(x1 * width); ++x) {
									const uint8_t *p = &rgb[(size_t(y) * width + x) * 3];
									++all;
									hits += std::abs(p[0] - c.x * 255) <= tolerance && std::abs(p[1] - c.y * 255) <= tolerance &&
											std::abs(p[2] - c.z * 255) <= tolerance;
								}
							}
							return all ? float(hits) / all : 0.0f;
						}
};

Picture Load(const std::string &path);

// Which hue a pixel has most of: rough classes good enough to find a kit on the screen.
inline bool Near(const uint8_t *p, const Vec4 &c, float lightRange) {
	// Lighting scales a colour; compare the direction of the colour and allow a brightness range.
	const Vec3 px(p[0], p[1], p[2]);
	const Vec3 want = Vec3(c) * 255.0f;
	const float lp = glm::length(px), lw = glm::length(want);
	if (lp < 20.0f || lw < 1.0f) {
		return false;
	}
	return glm::dot(px / lp, want / lw) > 0.985f && lp / lw > 1.0f - lightRange && lp / lw < 1.0f + lightRange;
}

inline int CountNear(const Picture &pic, const Vec4 &c) {
	int n = 0;
	for (size_t i = 0; i + 2 < pic.rgb.size(); i += 3) {
		n += Near(&pic.rgb[i], c, 0.45f);
	}
	return n;
}

} // namespace screenpicture
