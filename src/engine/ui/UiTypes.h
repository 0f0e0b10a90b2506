#pragma once
// UiTypes: the small value types of the UI model: screen rectangles, text anchors, colours.

#include "engine/core/MathUtil.h"

namespace engine {

// A rectangle in screen pixels, origin bottom left, y up.
struct UiRect {
	float				x = 0.0f;
	float				y = 0.0f;
	float				width = 0.0f;
	float				height = 0.0f;

	Vec2				Min() const { return Vec2(x, y); }
	Vec2				Max() const { return Vec2(x + width, y + height); }
	Vec2				Center() const { return Vec2(x + width * 0.5f, y + height * 0.5f); }
	Vec2				Size() const { return Vec2(width, height); }
	bool				Contains(const Vec2 &p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
	bool				Empty() const { return width <= 0.0f || height <= 0.0f; }
	// The largest rectangle of the given width/height ratio centred inside this one.
	UiRect				FitAspect(float aspect) const;
	// The overlap of two rectangles (empty when they miss each other).
	UiRect				Intersect(const UiRect &o) const;
	UiRect				Grown(float by) const { return UiRect{ x - by, y - by, width + 2.0f * by, height + 2.0f * by }; }
	bool				operator==(const UiRect &) const = default;
};

enum class TextAnchor {
	UpperLeft, UpperCenter, UpperRight,
	MiddleLeft, MiddleCenter, MiddleRight,
	LowerLeft, LowerCenter, LowerRight
};

namespace colors {
constexpr Vec4			White(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Vec4			Black(0.0f, 0.0f, 0.0f, 1.0f);
constexpr Vec4			Clear(0.0f, 0.0f, 0.0f, 0.0f);
constexpr Vec4			Grey(0.5f, 0.5f, 0.5f, 1.0f);
} // namespace colors

} // namespace engine
