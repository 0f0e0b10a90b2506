/*
 * Turns a screen size into a canvas scale and a size in reference units, and combines the enabled
 * canvas groups found between an object and the root of its hierarchy. Nothing is cached, so each
 * query walks the parents again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactor(const Vec2 &screenSize) const {
	if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
		return 1.0f;
	}
	const float byWidth = std::log2(screenSize.x / referenceResolution.x);
	const float byHeight = std::log2(screenSize.y / referenceResolution.y);
	// Blending logarithms lets opposite ratios cancel: against 1280x720, a 2560x360 screen gives 1
	// and -1, so a match of 0.5 yields scale 1, where averaging the ratios 2 and 0.5 would give
	// 1.25.
	return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

Vec2 Canvas::Size(const Vec2 &screenSize) const { return screenSize / ScaleFactor(screenSize); }

namespace {

template <typename Visit>
void ForEachGroupAbove(const GameObject &object, Visit visit) {
	for (const Transform *t = &object.GetTransform(); t; t = t->Parent()) {
		for (const CanvasGroup *g : t->Object().GetComponents<CanvasGroup>()) {
			if (g->Enabled()) {
				visit(*g);
			}
		}
	}
}

} // namespace

float CanvasGroup::AlphaOf(const GameObject &object) {
	float a = 1.0f;
	ForEachGroupAbove(object, [&](const CanvasGroup &g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
	return a;
}

bool CanvasGroup::InteractableAt(const GameObject &object) {
	bool on = true;
	ForEachGroupAbove(object, [&](const CanvasGroup &g) { on = on && g.interactable; });
	return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject &object) {
	bool on = true;
	ForEachGroupAbove(object, [&](const CanvasGroup &g) { on = on && g.blocksRaycasts; });
	return on;
}

} // namespace engine
