/*
 * Turns pointer events on the on-screen stick and buttons into axes and button states. The pointer
 * methods only update stored state, and Contribute copies that state into the input frame. The
 * joystick belongs to one finger at a time, while a button counts its fingers and stays down until
 * the last one lifts.
 */
#include "engine/ui/VirtualControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }
} // namespace

// --- joystick ---

Vec2 VirtualJoystick::MapDrag(const Vec2 &offset, float radius, float deadZone) {
	if (radius <= 0.0f) {
		return Vec2(0.0f);
	}
	return ApplyDeadZone(offset / radius, deadZone);
}

float VirtualJoystick::Radius(const Vec2 &screenSize) const {
	if (radius > 0.0f) {
		return radius;
	}
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	return rt ? rt->RectSize(screenSize).x * 0.5f : 0.0f;
}

void VirtualJoystick::Follow(const Vec2 &screenPos) {
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	if (!rt) {
		return;
	}
	const Vec2 screen = ScreenSize();
	const UiRect rect = rt->ScreenRect(screen);
	const Vec2 pixels = rt->PixelScale(screen);
	// A zero scale on either axis would make the division below meaningless, so the last value
	// stands.
	if (pixels.x == 0.0f || pixels.y == 0.0f) {
		return;
	}
	// With a scale of 2, a finger 100 pixels right of the centre is 50 reference units away: half
	// deflection at radius 100, before the dead zone.
	const Vec2 offset = (screenPos - rect.Center()) / pixels;	// reference units
	const float r = Radius(screen);
	value = MapDrag(offset, r, deadZone);
	// The knob stops at the radius even when the finger goes further.
	if (handle) {
		handle->anchoredPosition = Vec2(math::ClampMagnitude(Vec3(offset, 0.0f), r));
	}
}

void VirtualJoystick::OnPointerDown(const PointerEvent &e) {
	if (finger >= 0) {
		return;		// one thumb steers; a second finger on the pad is ignored
	}
	finger = e.fingerId;
	Follow(e.position);
}

void VirtualJoystick::OnDrag(const PointerEvent &e) {
	if (e.fingerId == finger) {
		Follow(e.position);
	}
}

void VirtualJoystick::OnPointerUp(const PointerEvent &e) {
	if (e.fingerId == finger) {
		OnPointerCancel();
	}
}

// Also runs from OnDisable, so a stick hidden in mid-drag does not keep its last deflection or its
// finger.
void VirtualJoystick::OnPointerCancel() {
	finger = -1;
	value = Vec2(0.0f);
	if (handle) {
		handle->anchoredPosition = Vec2(0.0f);
	}
}

void VirtualJoystick::Contribute(InputFrame &frame) {
	frame.SetAxis(horizontalAxis, value.x);
	frame.SetAxis(verticalAxis, value.y);
}

// --- button ---

void VirtualButton::OnPointerDown(const PointerEvent &) {
	// Only the first finger presses: with two fingers down and one lifted, the count goes 2 to 1
	// and the button stays held.
	if (fingers++ == 0) {
		level.Press();
	}
}

void VirtualButton::OnPointerUp(const PointerEvent &) {
	// The check for a positive count ignores a finger lifted after a cancel has already cleared
	// the count.
	if (fingers > 0 && --fingers == 0) {
		level.Release();
	}
}

void VirtualButton::OnPointerCancel() {
	if (fingers > 0) {
		fingers = 0;
		level.Release();
	}
}

// A button up reports nothing: the frame counts an absent button as up.
void VirtualButton::Contribute(InputFrame &frame) {
	if (level.Report()) {
		frame.SetButton(buttonName, true);
	}
}

} // namespace engine
