/*
 * Merges the reports of several sources into one frame. Held and tapped marks can only be switched
 * on, touches are appended, and the pointer belongs to whoever sets it last. Clear must therefore
 * run before a frame's first report, or old presses would stay.
 */
#include "engine/input/InputFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputFrame::SetAxis(std::string_view name, float value) {
	value = std::clamp(value, -1.0f, 1.0f);
	for (Axis &a : axes) {
		if (a.name == name) {
			// The strongest deflection wins, so a resting stick never cancels a held key.
			if (std::fabs(value) > std::fabs(a.value)) {
				// On a tie the earlier value stays: 1 followed by -1 remains 1.
				a.value = value;
			}
			return;
		}
	}
	axes.push_back({ std::string(name), value });
}

void InputFrame::SetButton(std::string_view name, bool held, bool tapped) {
	for (Button &b : buttons) {
		if (b.name == name) {
			b.held = b.held || held;
			b.tapped = b.tapped || tapped;
			return;
		}
	}
	buttons.push_back({ std::string(name), held, tapped });
}

void InputFrame::SetKey(KeyCode key, bool held, bool tapped) {
	const int i = static_cast<int>(key);
	if (i <= 0 || i >= kKeyCount) {
		return;
	}
	keysHeld[i] = keysHeld[i] || held;
	keysTapped[i] = keysTapped[i] || tapped;
}

void InputFrame::SetMouseButton(int button, bool held, bool tapped) {
	if (button < 0 || button >= kMouseButtonCount) {
		return;
	}
	mouseHeld[button] = mouseHeld[button] || held;
	mouseTapped[button] = mouseTapped[button] || tapped;
}

void InputFrame::AddTouches(const std::vector<Touch> &sourceTouches, bool drivesPointer) {
	touches.insert(touches.end(), sourceTouches.begin(), sourceTouches.end());
	if (drivesPointer && !sourceTouches.empty()) {
		const Touch &t = sourceTouches.front();
		SetPointer(t.position);
		// A touch that is ending still places the pointer but no longer holds the button, which
		// gives pointer code its release.
		SetMouseButton(kMouseLeft, t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
	}
}

void InputFrame::Clear() {
	axes.clear();
	buttons.clear();
	keysHeld.fill(false);
	keysTapped.fill(false);
	mouseHeld.fill(false);
	mouseTapped.fill(false);
	pointer.reset();
	wheel = 0.0f;
	touches.clear();
}

} // namespace engine

namespace engine {

Vec2 ApplyDeadZone(const Vec2 &deflection, float deadZone) {
	const float length = glm::length(deflection);
	// The cap at 0.99 keeps the divisor below from reaching 0.
	deadZone = std::clamp(deadZone, 0.0f, 0.99f);
	// The second test guards the division by length when the dead zone is 0.
	if (length <= deadZone || length <= 0.0f) {
		return Vec2(0.0f);
	}
	// With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5, and anything from 1 up
	// becomes 1.
	const float scaled = (std::min(length, 1.0f) - deadZone) / (1.0f - deadZone);
	return deflection / length * scaled;
}

} // namespace engine
