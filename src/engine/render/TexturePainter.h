#pragma once
// TexturePainter: antialiased drawing into a Texture: rectangles, discs, rings, rounded boxes,
// stripes, grain and blocky digits. Coordinates are pixels, origin bottom left.

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace paint {

// The colour with its alpha scaled by a coverage fraction.
inline Vec4			WithCoverage(const Vec4 &c, float coverage) { return Vec4(c.x, c.y, c.z, c.w * coverage); }

namespace detail {

// The pixels a shape's bounds reach, with a pixel more for the soft edge, within the texture.
struct PixelRange {
	int					x0, y0, x1, y1;		// both ends included
};
inline PixelRange		Covering(const Texture &t, Vec2 boundsMin, Vec2 boundsMax) {
							return { std::max(0, static_cast<int>(std::floor(boundsMin.x - 1.0f))),
									 std::max(0, static_cast<int>(std::floor(boundsMin.y - 1.0f))),
									 std::min(t.Width() - 1, static_cast<int>(std::ceil(boundsMax.x + 1.0f))),
									 std::min(t.Height() - 1, static_cast<int>(std::ceil(boundsMax.y + 1.0f))) };
						}

template <typename Field>
void					BlendCovered(Texture &t, const Field &field, const Vec4 &color, const PixelRange &r) {
							for (int y = r.y0; y <= r.y1; ++y) {
								for (int x = r.x0; x <= r.x1; ++x) {
									const float coverage = math::Clamp01(0.5f - field(Vec2(x + 0.5f, y + 0.5f)));
									if (coverage > 0.0f) {
										t.Blend(x, y, WithCoverage(color, coverage));
									}
								}
							}
						}

} // namespace detail

// Blends `color` wherever the field is inside, with one pixel of soft edge, within the bounds.
// `field(p)` is the signed distance in pixels from the shape's edge (negative inside) at a pixel
// centre p. A template, so the field is inlined into the loop over every pixel.
template <typename Field>
void				FillField(Texture &t, const Field &field, const Vec4 &color, Vec2 boundsMin, Vec2 boundsMax) {
						detail::BlendCovered(t, field, color, detail::Covering(t, boundsMin, boundsMax));
						t.Changed();
					}

// FillField for a true distance to a shape, which changes by at most a pixel per pixel moved (not
// just any inside-outside test): blocks of pixels whose centre lies farther from the shape than
// the block reaches are skipped whole, the rest painted exactly as FillField paints them. For big
// pictures with thin lines on them, such as the markings of a floor.
template <typename Field>
void				FillDistance(Texture &t, const Field &field, const Vec4 &color, Vec2 boundsMin, Vec2 boundsMax) {
						constexpr int kBlock = 16;
						// Centre to corner pixel, the soft edge, and a pixel for rounding.
						constexpr float kReach = (kBlock - 1) * 0.5f * 1.4143f + 0.5f + 1.0f;
						const detail::PixelRange all = detail::Covering(t, boundsMin, boundsMax);
						for (int y = all.y0; y <= all.y1; y += kBlock) {
							for (int x = all.x0; x <= all.x1; x += kBlock) {
								const detail::PixelRange block{ x, y, std::min(x + kBlock - 1, all.x1), std::min(y + kBlock - 1, all.y1) };
								const Vec2 centre((block.x0 + block.x1 + 1) * 0.5f, (block.y0 + block.y1 + 1) * 0.5f);
								if (field(centre) <= kReach) {
									detail::BlendCovered(t, field, color, block);
								}
							}
						}
						t.Changed();
					}

void				Fill(Texture &t, const Vec4 &color);
void				FillRect(Texture &t, Vec2 min, Vec2 max, const Vec4 &color);
void				FillRoundedRect(Texture &t, Vec2 min, Vec2 max, float radius, const Vec4 &color);
void				FillCircle(Texture &t, Vec2 center, float radius, const Vec4 &color);
void				FillRing(Texture &t, Vec2 center, float radius, float thickness, const Vec4 &color);
// A band between two points, `width` wide (a sash, a cross arm).
void				FillBand(Texture &t, Vec2 a, Vec2 b, float width, const Vec4 &color);
// Vertical gradient from `bottom` to `top` over the whole texture.
void				VerticalGradient(Texture &t, const Vec4 &bottom, const Vec4 &top);
// Radial falloff: `center` colour at the middle fading to transparent at the edge (blob shadows).
void				RadialFalloff(Texture &t, const Vec4 &center, float softness);
// Multiplies every pixel by 1 +- amplitude of repeatable value noise (surface grain).
void				Grain(Texture &t, float amplitude, uint32_t seed, int cell = 1);

// Digits and capital letters in a chunky block font, `height` pixels tall, centred on `center`.
float				BlockTextWidth(std::string_view text, float height);
void				BlockText(Texture &t, std::string_view text, Vec2 center, float height, const Vec4 &color);

} // namespace paint
} // namespace engine
