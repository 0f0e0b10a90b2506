/*
 * Paints shapes, gradients, noise and block letters into a Texture pixel by pixel on the CPU. The
 * shape functions describe themselves as a signed distance plus bounds and leave the loop, the
 * soft edge and the blending to FillField; BlockText in turn builds its letters from FillRect.
 * Fill, VerticalGradient and RadialFalloff overwrite what was there, while Grain rescales the
 * colours it finds, so it belongs after the picture it roughens. Nothing is kept between calls,
 * and equal arguments on equal pixels give equal results.
 */
#include "engine/render/TexturePainter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::paint {

namespace {

// Taking abs folds the box into one quadrant, and q is the offset from the corner of the box
// shrunk by the radius. Outside, the length of q's positive part counts; inside, the nearer side
// does. With half (10, 5) and radius 0, a point 12 to the right gives q = (2, -5) and distance 2,
// and the centre gives -5.
float BoxDistance(const Vec2 &p, const Vec2 &center, const Vec2 &half, float radius) {
	const Vec2 q = glm::abs(p - center) - (half - Vec2(radius));
	return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(const Vec2 &p, const Vec2 &a, const Vec2 &b) {
	const Vec2 ab = b - a;
	const float len2 = glm::dot(ab, ab);
	// Clamping the projection to the segment makes points past an end measure to that end. A
	// segment of no length keeps t at 0 and measures to `a`, instead of dividing by zero.
	const float t = len2 > 0.0f ? math::Clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
	return glm::length(p - (a + ab * t));
}

// Unsigned arithmetic wraps by definition, so a cell and seed hash alike on every platform.
// Changing a constant or a shift changes all grain already tuned by seed.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
	uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	return h ^ (h >> 16);
}

// 5x7 glyphs, top row first, bit 4 = leftmost column.
struct Glyph {
	char				c;
	std::array<uint8_t, 7> rows;
};
constexpr Glyph kGlyphs[] = {
	{ '0', { 0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E } }, { '1', { 0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E } },
	{ '2', { 0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F } }, { '3', { 0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E } },
	{ '4', { 0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02 } }, { '5', { 0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E } },
	{ '6', { 0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E } }, { '7', { 0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08 } },
	{ '8', { 0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E } }, { '9', { 0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C } },
	{ 'A', { 0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11 } }, { 'B', { 0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E } },
	{ 'C', { 0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E } }, { 'D', { 0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C } },
	{ 'E', { 0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F } }, { 'F', { 0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10 } },
	{ 'G', { 0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F } }, { 'H', { 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11 } },
	{ 'I', { 0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E } }, { 'J', { 0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C } },
	{ 'K', { 0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11 } }, { 'L', { 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F } },
	{ 'M', { 0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11 } }, { 'N', { 0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11 } },
	{ 'O', { 0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E } }, { 'P', { 0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10 } },
	{ 'Q', { 0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D } }, { 'R', { 0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11 } },
	{ 'S', { 0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E } }, { 'T', { 0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04 } },
	{ 'U', { 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E } }, { 'V', { 0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04 } },
	{ 'W', { 0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A } }, { 'X', { 0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11 } },
	{ 'Y', { 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04 } }, { 'Z', { 0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F } },
	{ ' ', { 0, 0, 0, 0, 0, 0, 0 } }, { '-', { 0, 0, 0, 0x1F, 0, 0, 0 } }, { '.', { 0, 0, 0, 0, 0, 0x0C, 0x0C } },
	{ '!', { 0x04, 0x04, 0x04, 0x04, 0x04, 0, 0x04 } }, { '&', { 0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D } },
};

// Lower case is folded to capitals before the linear search. A character outside the table gives
// nullptr, which callers must check.
const Glyph *FindGlyph(char c) {
	if (c >= 'a' && c <= 'z') {
		c = static_cast<char>(c - 'a' + 'A');
	}
	for (const Glyph &g : kGlyphs) {
		if (g.c == c) {
			return &g;
		}
	}
	return nullptr;
}

} // namespace

void Fill(Texture &t, const Vec4 &color) {
	for (int y = 0; y < t.Height(); ++y) {
		for (int x = 0; x < t.Width(); ++x) {
			t.Set(x, y, color);
		}
	}
	t.Changed();
}

void FillRect(Texture &t, Vec2 min, Vec2 max, const Vec4 &color) {
	const Vec2 center = (min + max) * 0.5f;
	const Vec2 half = (max - min) * 0.5f;
	FillField(t, [=](const Vec2 &p) { return BoxDistance(p, center, half, 0.0f); }, color, min, max);
}

void FillRoundedRect(Texture &t, Vec2 min, Vec2 max, float radius, const Vec4 &color) {
	const Vec2 center = (min + max) * 0.5f;
	const Vec2 half = (max - min) * 0.5f;
	// Capped so that half - radius never goes negative in BoxDistance: a 20 x 10 box asked for a
	// radius of 8 gets 5, which makes its short sides half circles.
	const float r = std::min(radius, std::min(half.x, half.y));
	FillField(t, [=](const Vec2 &p) { return BoxDistance(p, center, half, r); }, color, min, max);
}

void FillCircle(Texture &t, Vec2 center, float radius, const Vec4 &color) {
	FillField(t, [=](const Vec2 &p) { return glm::length(p - center) - radius; }, color,
			  center - Vec2(radius), center + Vec2(radius));
}

void FillRing(Texture &t, Vec2 center, float radius, float thickness, const Vec4 &color) {
	// The thickness straddles the radius: radius 10 and thickness 4 paint from 8 to 12. The bounds
	// reach a whole thickness out, more than the half that is needed.
	FillField(t, [=](const Vec2 &p) { return std::fabs(glm::length(p - center) - radius) - thickness * 0.5f; }, color,
			  center - Vec2(radius + thickness), center + Vec2(radius + thickness));
}

void FillBand(Texture &t, Vec2 a, Vec2 b, float width, const Vec4 &color) {
	const float h = width * 0.5f;
	// SegmentDistance measures to the end points beyond the segment, so the band has round ends
	// reaching h past `a` and `b`; the bounds grow by h to hold them.
	FillField(t, [=](const Vec2 &p) { return SegmentDistance(p, a, b) - h; }, color,
			  glm::min(a, b) - Vec2(h), glm::max(a, b) + Vec2(h));
}

void VerticalGradient(Texture &t, const Vec4 &bottom, const Vec4 &top) {
	for (int y = 0; y < t.Height(); ++y) {
		// Dividing by Height() - 1 gives the first row exactly `bottom` and the last exactly
		// `top`. A texture one row high would divide by zero, so it takes `bottom`.
		const float f = t.Height() > 1 ? static_cast<float>(y) / (t.Height() - 1) : 0.0f;
		for (int x = 0; x < t.Width(); ++x) {
			t.Set(x, y, Mix(bottom, top, f));
		}
	}
	t.Changed();
}

void RadialFalloff(Texture &t, const Vec4 &center, float softness) {
	const Vec2 mid(t.Width() * 0.5f, t.Height() * 0.5f);
	for (int y = 0; y < t.Height(); ++y) {
		for (int x = 0; x < t.Width(); ++x) {
			// Each axis is divided by its own half size, so d is 1 at the middle of every side and
			// about 1.41 at the corners, and a texture that is not square gets an ellipse.
			const float d = glm::length((Vec2(x + 0.5f, y + 0.5f) - mid) / mid);
			const float inner = 1.0f - softness;
			// With softness 0.25 the alpha is full up to d = 0.75 and eases to 0 at d = 1. The
			// lower limit on the divisor covers a softness of 0.
			const float a = d <= inner ? 1.0f : math::SmoothStep(1.0f, 0.0f, (d - inner) / std::max(softness, 1e-3f));
			t.Set(x, y, Vec4(Vec3(center), center.w * a));
		}
	}
	t.Changed();
}

void Grain(Texture &t, float amplitude, uint32_t seed, int cell) {
	// The divisions and remainders below need a cell of at least 1.
	cell = std::max(cell, 1);
	// The low 16 bits of the hash become a value from 0 to 1 that depends only on the lattice
	// point and the seed, so neighbouring cells agree on the points they share.
	auto lattice = [&](int cx, int cy) {
		return (Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), seed) & 0xffff) / 65535.0f;
	};
	// Value noise, smoothly blended between lattice points so magnified grain shows no squares.
	// Along a row of cells the blends between the lattice points below and above are the same for
	// every row of pixels, so they are worked out once per row of cells rather than for every
	// pixel (a floor's picture is two million of them).
	std::vector<float> weight(static_cast<size_t>(cell));
	for (int i = 0; i < cell; ++i) {
		weight[i] = math::SmoothStep(0.0f, 1.0f, static_cast<float>(i) / cell);
	}
	std::vector<float> below(static_cast<size_t>(t.Width())), above(static_cast<size_t>(t.Width()));
	for (int y = 0; y < t.Height(); ++y) {
		// True at y = 0, so both rows are filled before their first use. With a cell of 4 they are
		// refilled at y = 4 and then serve rows 5 to 7 as well.
		if (y % cell == 0) {
			const int cy = y / cell;
			for (int x = 0; x < t.Width(); ++x) {
				const int cx = x / cell;
				const float fx = weight[x % cell];
				below[x] = math::Lerp(lattice(cx, cy), lattice(cx + 1, cy), fx);
				above[x] = math::Lerp(lattice(cx, cy + 1), lattice(cx + 1, cy + 1), fx);
			}
		}
		const float fy = weight[y % cell];
		for (int x = 0; x < t.Width(); ++x) {
			const float n = math::Lerp(below[x], above[x], fy);
			const Vec4 c = t.Get(x, y);
			// n runs from 0 to 1 and becomes a factor around 1: amplitude 0.1 and n = 0.75 give
			// 1.05. Alpha is kept, and a second pass multiplies on top of the first.
			t.Set(x, y, Vec4(Vec3(c) * (1.0f + (n * 2.0f - 1.0f) * amplitude), c.w));
		}
	}
	t.Changed();
}

float BlockTextWidth(std::string_view text, float height) {
	const float cell = height / 7.0f;
	// A character takes 5 cells and a gap of 1, with no gap after the last: "AB" at height 14 has
	// cells of 2 pixels and is (12 - 1) * 2 = 22 wide. Characters without a glyph count too,
	// matching how BlockText advances.
	return text.empty() ? 0.0f : (static_cast<float>(text.size()) * 6.0f - 1.0f) * cell;
}

void BlockText(Texture &t, std::string_view text, Vec2 center, float height, const Vec4 &color) {
	const float cell = height / 7.0f;
	const float width = BlockTextWidth(text, height);
	Vec2 origin(center.x - width * 0.5f, center.y + height * 0.5f);	// top left
	for (char c : text) {
		if (const Glyph *g = FindGlyph(c)) {
			for (int row = 0; row < 7; ++row) {
				for (int col = 0; col < 5; ++col) {
					if (g->rows[row] & (0x10 >> col)) {
						// Rows are stored from the top while y grows upwards, hence row + 1: with
						// cells of 2 pixels, row 0 spans origin.y - 2 to origin.y.
						const Vec2 min(origin.x + col * cell, origin.y - (row + 1) * cell);
						// Each cell is blended separately, so the extra 2% lets neighbours overlap
						// slightly where their soft edges meet.
						FillRect(t, min, min + Vec2(cell * 1.02f), color);
					}
				}
			}
		}
		// Outside the glyph test, so an unknown character leaves a blank of normal width.
		origin.x += 6.0f * cell;
	}
}

} // namespace engine::paint
