/*
 * Finds a touch area's screen rectangle, from its RectTransform under a canvas or else from screen
 * fractions, and tests points against it.
 */
#include "engine/ui/ScreenTouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRect ScreenTouchArea::ScreenRect(const Vec2 &screenSize) const {
	if (const RectTransform *rt = Object().GetComponent<RectTransform>(); rt && rt->GetCanvas()) {
		return rt->ScreenRect(screenSize);
	}
	// Fractions scale with the screen and the inset is added in pixels: width 0.1 on a 1000-pixel
	// screen with inset width 20 gives 120.
	return UiRect{ viewport.x * screenSize.x + pixelInset.x, viewport.y * screenSize.y + pixelInset.y,
				   viewport.width * screenSize.x + pixelInset.width, viewport.height * screenSize.y + pixelInset.height };
}

UiRect ScreenTouchArea::ScreenRect() const {
	return ScreenRect(Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

bool ScreenTouchArea::HitTest(const Vec2 &screenPos) const {
	return visible && IsActiveAndEnabled() && ScreenRect().Contains(screenPos);
}

} // namespace engine
