/*
 * Builds tweens that drive one property of a UI element from its current value to a target. Each
 * public method supplies a getter and a setter for its property, and the shared template
 * ElementTween does the interpolation and ties the tween to the element. The getter runs on the
 * first update and not when the tween is created, so a change made in between is respected.
 */
#include "engine/ui/UiTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine {

namespace {

// A tween of one UI value, started from wherever the value stands when the tween starts.
template <typename V, typename Get, typename Set>
Tween &ElementTween(Component &element, float duration, V to, Get get, Set set) {
	// The start value and whether it has been read yet. It is held through a shared pointer, so
	// copies of the callback work from the same start value.
	struct From {
		bool			taken = false;
		V				value{};
	};
	auto from = std::make_shared<From>();
	Tween &tw = Tweens::Add(duration, [&element, from, to, get, set](float p) {
		// Later steps keep the first reading; reading again would measure from the already moved
		// value. From 10 to 30, p = 0.5 gives 10 + 20 * 0.5 = 20.
		if (!from->taken) {
			from->value = get();
			from->taken = true;
		}
		set(from->value + (to - from->value) * p);
	});
	// The getter and setter hold references to the element, so the tween must not outlive it;
	// hence the link to the owning object.
	tw.SetTarget(&element).LinkTo(element.Object());
	return tw;
}

} // namespace

Tween &UiTween::AnchoredPosition(RectTransform &rect, const Vec2 &to, float duration) {
	return ElementTween(rect, duration, to, [&rect] { return rect.anchoredPosition; },
						[&rect](const Vec2 &v) { rect.anchoredPosition = v; });
}

// Writes x alone, so it can run beside AnchoredY on the same rectangle without either undoing the
// other.
Tween &UiTween::AnchoredX(RectTransform &rect, float to, float duration) {
	return ElementTween(rect, duration, to, [&rect] { return rect.anchoredPosition.x; },
						[&rect](float v) { rect.anchoredPosition.x = v; });
}

Tween &UiTween::AnchoredY(RectTransform &rect, float to, float duration) {
	return ElementTween(rect, duration, to, [&rect] { return rect.anchoredPosition.y; },
						[&rect](float v) { rect.anchoredPosition.y = v; });
}

Tween &UiTween::Size(RectTransform &rect, const Vec2 &to, float duration) {
	return ElementTween(rect, duration, to, [&rect] { return rect.sizeDelta; }, [&rect](const Vec2 &v) { rect.sizeDelta = v; });
}

// The target is the same on both axes, but the start is read per axis, so an uneven scale evens
// out on the way.
Tween &UiTween::Scale(RectTransform &rect, float to, float duration) {
	return ElementTween(rect, duration, Vec2(to), [&rect] { return rect.Scale(); }, [&rect](const Vec2 &v) { rect.SetScale(v); });
}

Tween &UiTween::Fade(Graphic &graphic, float toAlpha, float duration) {
	// Clamping keeps the alpha in 0..1 even if the progress passes 1: from 0 to 1 at p = 1.1
	// stores 1, not 1.1.
	return ElementTween(graphic, duration, toAlpha, [&graphic] { return graphic.color.w; },
						[&graphic](float a) { graphic.color.w = math::Clamp01(a); });
}

Tween &UiTween::Fade(CanvasGroup &group, float toAlpha, float duration) {
	return ElementTween(group, duration, toAlpha, [&group] { return group.alpha; },
						[&group](float a) { group.alpha = math::Clamp01(a); });
}

Tween &UiTween::Colour(Graphic &graphic, const Vec4 &to, float duration) {
	return ElementTween(graphic, duration, to, [&graphic] { return graphic.color; },
						[&graphic](const Vec4 &c) { graphic.color = glm::clamp(c, Vec4(0.0f), Vec4(1.0f)); });
}

} // namespace engine
