#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle: anchors, pivot, anchored
// position and size, in the canvas's reference units.
//
// The element's size is (anchorMax - anchorMin) * parent size + sizeDelta; its pivot stands at
// the anchors' pivot-weighted point plus anchoredPosition. Scale is the object's transform local
// scale (x, y), applied about the pivot and inherited by children. UI elements do not rotate.

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
	Vec2				anchorMin = Vec2(0.5f);
	Vec2				anchorMax = Vec2(0.5f);
	Vec2				pivot = Vec2(0.5f);
	Vec2				anchoredPosition = Vec2(0.0f);
	Vec2				sizeDelta = Vec2(100.0f);

	// Chained set-up for scene builders.
	RectTransform &		Anchors(const Vec2 &min, const Vec2 &max) { anchorMin = min; anchorMax = max; return *this; }
	RectTransform &		Pivot(const Vec2 &p) { pivot = p; return *this; }
	RectTransform &		Position(const Vec2 &p) { anchoredPosition = p; return *this; }
	RectTransform &		Size(const Vec2 &s) { sizeDelta = s; return *this; }
	// Fills the parent, inset by `margin` reference units on every side.
	RectTransform &		Stretch(float margin = 0.0f);

	Vec2				Scale() const;
	void				SetScale(const Vec2 &s);

	// The canvas this element is drawn on (nearest in its parents, itself included).
	Canvas *			GetCanvas() const;
	RectTransform *		ParentRect() const;

	// Where the element lands on a screen of the given size (Screen's size when omitted).
	UiRect				ScreenRect(const Vec2 &screenSize) const;
	UiRect				ScreenRect() const;
	// Pixels per reference unit along x and y for this element (canvas scale x inherited scale).
	Vec2				PixelScale(const Vec2 &screenSize) const;
	// The element's size in reference units, from the parents' sizes.
	Vec2				RectSize(const Vec2 &screenSize) const;
};

} // namespace engine
