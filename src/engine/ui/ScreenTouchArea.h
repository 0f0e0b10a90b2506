#pragma once
// ScreenTouchArea: a flat picture on the screen that game code tests touches against (areas of an
// older screen layout). It does not take part in UI events: scripts ask HitTest themselves.
//
// Its rectangle is its RectTransform's when it has one under a canvas, otherwise `viewport`
// (fractions of the screen, origin bottom left) grown by `pixelInset` (x, y, width, height).

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

#include <string>

namespace engine {

class ScreenTouchArea : public Component {
public:
	UiRect				viewport{ 0.0f, 0.0f, 0.1f, 0.1f };
	UiRect				pixelInset{};
	std::string			sprite;
	Vec4				color = colors::White;
	bool				visible = true;

	UiRect				ScreenRect(const Vec2 &screenSize) const;
	UiRect				ScreenRect() const;
	// True when the point (screen pixels, y up) lies on the area and the area is shown.
	bool				HitTest(const Vec2 &screenPos) const;
};

} // namespace engine
