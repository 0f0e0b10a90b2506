#pragma once
// On-screen controls for touch screens: a virtual joystick read as the axes "Horizontal" and
// "Vertical", and virtual buttons read as the named buttons the game gives them.
//
// They take fingers through the UI event system and feed the merged input state at the input
// stage of the same frame, like any other input source.

#include "engine/core/Component.h"
#include "engine/input/HeldLevel.h"
#include "engine/input/InputFrame.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine {

class RectTransform;

// VirtualControl: an on-screen control that reports into the input state while it is active.
class VirtualControl {
public:
	virtual				~VirtualControl() = default;
	virtual void		Contribute(InputFrame &frame) = 0;
};

// VirtualJoystick: drag from the centre of its rectangle. Distance / radius gives the stick's
// deflection (capped at 1); inside the dead zone it reads 0, and beyond it the deflection is
// rescaled so it rises smoothly from 0 at the dead zone's edge to 1 at the radius.
class VirtualJoystick : public Component, public PointerHandler, public VirtualControl {
public:
	std::string			horizontalAxis = "Horizontal";
	std::string			verticalAxis = "Vertical";
	float				radius = 0.0f;			// reference units; 0 = half the rectangle's width
	float				deadZone = 0.15f;		// fraction of the radius
	RectTransform *		handle = nullptr;		// the knob, moved with the finger

	Vec2				Value() const { return value; }
	bool				Held() const { return finger >= 0; }
	// The mapping itself: offset from the centre in reference units -> axes.
	static Vec2			MapDrag(const Vec2 &offset, float radius, float deadZone);

	Component &			HandlerComponent() override { return *this; }
	void				OnPointerDown(const PointerEvent &e) override;
	void				OnDrag(const PointerEvent &e) override;
	void				OnPointerUp(const PointerEvent &e) override;
	void				OnPointerCancel() override;
	bool				TakesDrags() const override { return true; }
	void				Contribute(InputFrame &frame) override;

protected:
	void				OnDisable() override { OnPointerCancel(); }

private:
	void				Follow(const Vec2 &screenPos);
	float				Radius(const Vec2 &screenSize) const;

	Vec2				value = Vec2(0.0f);
	int					finger = -1;
};

// VirtualButton: held while a finger that went down on it stays down.
class VirtualButton : public Component, public PointerHandler, public VirtualControl {
public:
	std::string			buttonName;

	bool				Held() const { return fingers > 0; }

	Component &			HandlerComponent() override { return *this; }
	void				OnPointerDown(const PointerEvent &e) override;
	void				OnPointerUp(const PointerEvent &e) override;
	void				OnPointerCancel() override;
	void				Contribute(InputFrame &frame) override;

protected:
	void				OnDisable() override { OnPointerCancel(); }

private:
	int					fingers = 0;
	HeldLevel			level;				// a quick tap still shows for one frame
};

} // namespace engine
