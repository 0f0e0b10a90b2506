#pragma once
// Canvas: the root of a UI tree, laid out at a reference resolution and scaled to the screen.
// CanvasGroup: fades and locks a whole subtree at once.
// RectMask: clips a subtree's drawing and presses to the element's rectangle (scroll views).
//
// Scale: the canvas blends between matching the screen's width (0) and its height (1) on a
// logarithmic scale, so a 16:9 layout keeps its proportions on wider and narrower screens.
// Canvases draw in order of sortOrder, then of creation; later ones are on top.

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas : public Component {
public:
	static constexpr float kReferenceWidth = 1280.0f;
	static constexpr float kReferenceHeight = 720.0f;

	Vec2				referenceResolution = Vec2(kReferenceWidth, kReferenceHeight);
	float				matchWidthOrHeight = 0.5f;
	int					sortOrder = 0;

	float				ScaleFactor(const Vec2 &screenSize) const;
	// The canvas's own size in reference units for that screen.
	Vec2				Size(const Vec2 &screenSize) const;
};

class CanvasGroup : public Component {
public:
	float				alpha = 1.0f;
	bool				interactable = true;
	bool				blocksRaycasts = true;

	// Product of the alphas of every group above an object (the object's own included).
	static float		AlphaOf(const GameObject &object);
	static bool			InteractableAt(const GameObject &object);
	static bool			BlocksRaycastsAt(const GameObject &object);
};

class RectMask : public Component {
};

} // namespace engine
