/*
 * Works out UI placement, corner radii, image fills and the screen-wide veil as plain calculations
 * with no state kept between calls. FillFor reduces an image's fill settings to a FillGeometry,
 * which InsideFill then tests points against. FindScreenVeil uses FillFor as well, to pass over
 * images that are only partly drawn by design.
 */
#include "engine/render/UiGeometry.h"

namespace engine {

UiRect PlaceText(const UiRect &rect, const Vec2 &size, TextAnchor anchor) {
	// Relies on TextAnchor listing its values left to right, then upper to lower: value 5 gives
	// column 2 and row 1, the middle right.
	const int a = static_cast<int>(anchor);
	const int column = a % 3;			// left, centre, right
	const int row = a / 3;				// upper, middle, lower
	float x = rect.x;
	if (column == 1) {
		x = rect.x + (rect.width - size.x) * 0.5f;
	} else if (column == 2) {
		x = rect.x + rect.width - size.x;
	}
	float y = rect.y + rect.height - size.y;	// upper
	if (row == 1) {
		y = rect.y + (rect.height - size.y) * 0.5f;
	} else if (row == 2) {
		y = rect.y;
	}
	return UiRect{ std::round(x), std::round(y), size.x, size.y };
}

float CornerRadius(SpriteShape shape, const UiRect &rect, float uiScale) {
	const float shortest = std::min(rect.width, rect.height);
	switch (shape) {
	// The cap keeps opposite corners from overlapping: at scale 1 a rectangle 20 pixels high gets
	// 10, not 14.
	case SpriteShape::Rounded: return std::min(14.0f * uiScale, shortest * 0.5f);
	case SpriteShape::Pill:
	case SpriteShape::Circle: return shortest * 0.5f;
	case SpriteShape::Rectangle: break;
	}
	return 0.0f;
}

namespace {
Vec2 Rotate(const Vec2 &v, float radians) {
	const float c = std::cos(radians), s = std::sin(radians);
	return Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}
}

FillGeometry FillFor(ImageType type, FillMethod method, int origin, float amount, bool clockwise) {
	FillGeometry f;
	if (type != ImageType::Filled) {
		return f;
	}
	f.amount = math::Clamp01(amount);
	f.clockwise = clockwise;
	// Linear fills have two origins and radial ones four; clamping keeps the index within the
	// tables below.
	origin = std::clamp(origin, 0, method == FillMethod::Horizontal || method == FillMethod::Vertical ? 1 : 3);
	const float half = math::kPi * 0.5f;
	// Clockwise on a y-up screen is a negative turn; the start lies half a sweep the other way.
	const float toStart = clockwise ? 1.0f : -1.0f;
	switch (method) {
	case FillMethod::Horizontal:
		f.kind = FillGeometry::Kind::Horizontal;
		f.fromFar = origin == 1;
		break;
	case FillMethod::Vertical:
		f.kind = FillGeometry::Kind::Vertical;
		f.fromFar = origin == 1;
		break;
	case FillMethod::Radial90: {
		static const Vec2 corners[4] = { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } };
		f.kind = FillGeometry::Kind::Radial;
		f.center = corners[origin];
		f.sweep = half;
		// From the corner's diagonal the start turns back half the sweep. Origin 0 clockwise turns
		// (0.7, 0.7) by 45 degrees to (0, 1), and the fill then sweeps down to (1, 0).
		f.start = Rotate(glm::normalize(Vec2(0.5f) - f.center), toStart * half * 0.5f);
		break;
	}
	case FillMethod::Radial180: {
		static const Vec2 edges[4] = { { 0.5f, 0 }, { 0, 0.5f }, { 0.5f, 1 }, { 1, 0.5f } };
		f.kind = FillGeometry::Kind::Radial;
		f.center = edges[origin];
		f.sweep = math::kPi;
		f.start = Rotate(glm::normalize(Vec2(0.5f) - f.center), toStart * half);
		break;
	}
	case FillMethod::Radial360: {
		static const Vec2 starts[4] = { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } };
		f.kind = FillGeometry::Kind::Radial;
		f.center = Vec2(0.5f);
		f.sweep = 2.0f * math::kPi;
		f.start = starts[origin];
		break;
	}
	}
	return f;
}

bool InsideFill(const FillGeometry &f, const Vec2 &p) {
	switch (f.kind) {
	case FillGeometry::Kind::None: return true;
	case FillGeometry::Kind::Horizontal: return f.fromFar ? p.x >= 1.0f - f.amount : p.x <= f.amount;
	case FillGeometry::Kind::Vertical: return f.fromFar ? p.y >= 1.0f - f.amount : p.y <= f.amount;
	case FillGeometry::Kind::Radial: {
		// A full fill skips the angle test, where rounding could drop points along the start edge.
		if (f.amount >= 1.0f) {
			return true;
		}
		const Vec2 d = p - f.center;
		// The cross and dot products give the signed angle from the start, made positive along the
		// fill's direction below. For a clockwise half of Radial360 from (0, -1), a point to the
		// left turns 90 degrees and is inside; one to the right turns 270 and is outside.
		float turn = std::atan2(f.start.x * d.y - f.start.y * d.x, glm::dot(f.start, d));	// counter-clockwise
		if (f.clockwise) {
			turn = -turn;
		}
		if (turn < 0.0f) {
			turn += 2.0f * math::kPi;
		}
		return turn <= f.sweep * f.amount;
	}
	}
	return true;
}

namespace {
bool CoversScreen(const UiRect &r, const Vec2 &screen) {
	return r.x <= 0.0f && r.y <= 0.0f && r.x + r.width >= screen.x && r.y + r.height >= screen.y;
}
}

ScreenVeil FindScreenVeil(const std::vector<UiDrawItem> &items, const Vec2 &screen,
						  const std::function<bool(const UiDrawItem &)> &oneColour) {
	// Searched from the end, so the covering panel latest in the list wins.
	for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
		const UiDrawItem &item = items[i];
		if (item.kind != UiDrawItem::Kind::Image || item.color.w <= 0.0f || !CoversScreen(item.rect, screen)) {
			continue;
		}
		if (item.clipped && !CoversScreen(item.clip, screen)) {
			continue;
		}
		// A Filled image gets a kind other than None even at amount 1, so it is never taken as a
		// veil.
		const FillGeometry fill = FillFor(item.imageType, item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise);
		if (fill.kind == FillGeometry::Kind::None && oneColour(item)) {
			return ScreenVeil{ i, Vec4(Vec3(item.color), std::min(item.color.w, 1.0f)) };
		}
	}
	return ScreenVeil{};
}

} // namespace engine
