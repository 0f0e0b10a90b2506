#pragma once
// PointerHandler: what a UI component implements to receive presses, drags and clicks.
//
// The UI event system sends each finger's events to the top-most handler under the finger at
// the moment it went down: down, then drags while it moves, then up, then a click when the
// finger is lifted over the same handler.

#include "engine/core/MathUtil.h"

namespace engine {

class Component;

struct PointerEvent {
	int					fingerId = 0;
	Vec2				position = Vec2(0.0f);		// screen pixels, y up
	Vec2				delta = Vec2(0.0f);
	Vec2				pressPosition = Vec2(0.0f);
};

class PointerHandler {
public:
	virtual				~PointerHandler();

	// The component that is this handler (for activity and hit areas).
	virtual Component &	HandlerComponent() = 0;
	// False: presses are swallowed here (the element is on top but not interactable now).
	virtual bool		AcceptsPointer() const { return true; }
	// True for elements that follow a moving finger (scroll views). A finger that went down on an
	// element that does not, and then travels, is handed to the nearest such element above it:
	// a list scrolls when dragged over its buttons, and the button is not clicked.
	virtual bool		TakesDrags() const { return false; }

	virtual void		OnPointerDown(const PointerEvent &) {}
	virtual void		OnDrag(const PointerEvent &) {}
	virtual void		OnPointerUp(const PointerEvent &) {}
	virtual void		OnPointerClick(const PointerEvent &) {}
	// The press was taken away (element hidden, scene change) without a release.
	virtual void		OnPointerCancel() {}
};

} // namespace engine
