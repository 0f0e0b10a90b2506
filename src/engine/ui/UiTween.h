#pragma once
// UiTween: tweens of UI elements: anchored position, fade and colour, tied to the element's object.

#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;

class UiTween {
public:
	static Tween &		AnchoredPosition(RectTransform &rect, const Vec2 &to, float duration);
	static Tween &		AnchoredX(RectTransform &rect, float to, float duration);
	static Tween &		AnchoredY(RectTransform &rect, float to, float duration);
	static Tween &		Size(RectTransform &rect, const Vec2 &to, float duration);
	// Uniform scale of the element (its transform's local scale).
	static Tween &		Scale(RectTransform &rect, float to, float duration);
	static Tween &		Fade(Graphic &graphic, float toAlpha, float duration);
	static Tween &		Fade(CanvasGroup &group, float toAlpha, float duration);
	static Tween &		Colour(Graphic &graphic, const Vec4 &to, float duration);
};

} // namespace engine
