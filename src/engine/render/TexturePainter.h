#pragma once
// TexturePainter: antialiased drawing into a Texture: rectangles, discs, rings, rounded boxes,
// stripes, grain and blocky digits. Coordinates are pixels, origin bottom left.

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string_view>

namespace engine {

namespace paint {

// Signed distance in pixels from the shape's edge (negative inside) at a pixel centre.
using DistanceField = std::function<float(const Vec2 &p)>;

// Blends `color` wherever the field is inside, with one pixel of soft edge, within the bounds.
void				FillField(Texture &t, const DistanceField &field, const Vec4 &color,
							  Vec2 boundsMin, Vec2 boundsMax);

// The colour with its alpha scaled by a coverage fraction.
Vec4				WithCoverage(const Vec4 &c, float coverage);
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
