#pragma once
// ScrollView: a window onto content larger than itself (a long list, a grid of pictures). The
// content is clipped to the view's rectangle and moves inside it: dragged by a finger (also one
// that went down on a button of the list), by the mouse wheel over the view, by Page Up / Page
// Down / Home / End while the pointer is over it or its content holds the keyboard's focus, and
// by focus moving onto an element out of sight.
//
// `content` is a child anchored at the view's top left; its size is the whole content's (a
// layout group with fitContent keeps it so). The offset runs from 0 (top / left) to the overflow.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class GameObject;
class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
	RectTransform *		content = nullptr;
	bool				horizontal = false;
	bool				vertical = true;
	float				wheelStep = 80.0f;		// reference units per wheel notch
	float				margin = 12.0f;			// kept around an element brought into view

	Vec2				Offset() const { return offset; }
	Vec2				MaxOffset() const;
	void				ScrollTo(const Vec2 &to);
	void				ScrollBy(const Vec2 &by) { ScrollTo(offset + by); }
	// Scrolls the least that brings the element (inside the content) wholly into view.
	void				Reveal(const GameObject &element);

	Component &			HandlerComponent() override { return *this; }
	bool				TakesDrags() const override { return true; }
	void				OnDrag(const PointerEvent &e) override;

protected:
	void				Awake() override;
	void				Update() override;
	void				LateUpdate() override { Apply(); }

private:
	Vec2				ViewSize() const;
	Vec2				ContentSize() const;
	bool				Wanted() const;			// the pointer is over it or focus is inside
	void				Apply();

	Vec2				offset = Vec2(0.0f);	// x right, y down, reference units
};

} // namespace engine
