#pragma once
// UiLayout: the layout maths shared by drawing, hit tests and the controls: where each element's
// rectangle lands on the screen, walking down from its canvas.

#include "engine/ui/UiTypes.h"

#include <functional>

namespace engine {

class GameObject;
class RectTransform;

// An element's own rectangle in its reference units, and how those units map to pixels.
struct UiFrame {
	Vec2				origin = Vec2(0.0f);	// pixel position of the local point (0, 0)
	Vec2				scale = Vec2(1.0f);		// pixels per local unit
	Vec2				rectMin = Vec2(0.0f);	// the rectangle, local units
	Vec2				rectSize = Vec2(0.0f);

	Vec2				ToScreen(const Vec2 &local) const { return origin + scale * local; }
	UiRect				ScreenRect() const;
};

// One element met while walking the UI in draw order.
struct UiVisit {
	GameObject &		object;
	UiFrame				frame;
	float				alpha;				// product of the CanvasGroup alphas above it
	bool				blocksRaycasts;		// every CanvasGroup above lets presses through to it
	int					canvasOrder;
	UiRect				clip;				// screen area it may draw in (RectMasks above it)
	bool				clipped;			// some RectMask above (or on) it limits it to `clip`

	// Whether any of it can show: inside its clip and not empty.
	bool				Showing() const;
};

class UiLayout {
public:
	// Every active element of every canvas of the current scene, back to front: canvases by
	// sort order then creation, each tree depth first with children in order.
	static void			Walk(const Vec2 &screenSize, const std::function<void(const UiVisit &)> &visit);

	// The frame of a canvas root (the whole screen).
	static UiFrame		RootFrame(const GameObject &canvasObject, const Vec2 &screenSize);
	// A child's frame inside its parent's; objects without a RectTransform pass the parent's on.
	static UiFrame		ChildFrame(const UiFrame &parent, const GameObject &child);
	// Any element's frame, walking up to its canvas (or the screen, outside any canvas).
	static UiFrame		FrameOf(const GameObject &object, const Vec2 &screenSize);
};

} // namespace engine
