/*
 * Collects device events between frames and reports them when the frame asks. The feeding
 * functions only change stored levels, positions and contacts; Contribute writes those into the
 * shared InputFrame, where they merge with other sources. Reporting also uses up state (pending
 * releases, wheel notches, the moved mark), so each source must contribute once per frame.
 * ReleaseAll drops held levels without leaving a tap pending.
 */
#include "engine/input/DeviceSources.h"

#include <algorithm>

namespace engine {

namespace {

// Frame-level helper: each of a source's keys or buttons reports its level once.
template <size_t N>
std::array<bool, N> ReportAll(std::array<HeldLevel, N> &levels) {
	// Report applies a pending release after reading the level, so a second call in one frame
	// would already see a tapped key as up.
	std::array<bool, N> out{};
	for (size_t i = 0; i < N; ++i) {
		out[i] = levels[i].Report();
	}
	return out;
}

template <size_t N>
void DropAll(std::array<HeldLevel, N> &levels) {
	for (HeldLevel &l : levels) {
		l.Drop();
	}
}

} // namespace

// --- keyboard ---

void KeyboardSource::KeyDown(KeyCode key) {
	const int i = static_cast<int>(key);
	if (i > 0 && i < kKeyCount) {
		keys[i].Press();
		// Without this Contribute would keep returning early and never look at the keys.
		idle = false;
	}
}

void KeyboardSource::KeyUp(KeyCode key) {
	const int i = static_cast<int>(key);
	if (i > 0 && i < kKeyCount) {
		keys[i].Release();
	}
}

void KeyboardSource::Contribute(InputFrame &frame) {
	// Nothing held reports nothing: an absent button is up and an absent axis rests at 0. Most
	// frames (every headless one) pass without a key, so they skip even the levels.
	if (idle) {
		return;
	}
	// A key pressed and released before this frame reads true here and false in the next one,
	// which then sets idle.
	const std::array<bool, kKeyCount> held = ReportAll(keys);
	if (std::none_of(held.begin(), held.end(), [](bool h) { return h; })) {
		idle = true;	// a key reported up has no release pending either
		return;
	}
	for (int i = 1; i < kKeyCount; ++i) {
		if (held[i]) {
			frame.SetKey(static_cast<KeyCode>(i), true);
		}
	}
	for (const std::string &action : buttonActions) {
		// Reporting false cancels nothing: the frame keeps a button held if any source holds it.
		frame.SetButton(action, bindings.IsHeld(action, held.data()));
	}
	frame.SetButton("back", held[static_cast<int>(KeyCode::Escape)]);
	frame.SetButton("submit", held[static_cast<int>(KeyCode::Return)] || held[static_cast<int>(KeyCode::KeypadEnter)]);
	for (const ControlAxis &axis : axes) {
		const float positive = bindings.IsHeld(axis.positive, held.data()) ? 1.0f : 0.0f;
		const float negative = bindings.IsHeld(axis.negative, held.data()) ? 1.0f : 0.0f;
		// Both held gives 1 - 1 = 0.
		frame.SetAxis(axis.name, positive - negative);
	}
}

void KeyboardSource::SetScheme(const ControlScheme &scheme) {
	// This also puts the default keys back, so a player's remapping has to be applied afterwards.
	bindings.SetScheme(scheme);
	buttonActions.clear();
	for (const ControlAction &a : scheme.actions) {
		if (a.button) {
			buttonActions.push_back(a.name);
		}
	}
	axes = scheme.axes;
}

void KeyboardSource::ReleaseAll() { DropAll(keys); }

// --- mouse ---

void MouseSource::Move(const Vec2 &p) {
	position = p;
	moved = true;
	touch.Move(kMouseTouchId, p);
}

void MouseSource::ButtonDown(int button, const Vec2 &p) {
	Move(p);
	if (button < 0 || button >= kMouseButtonCount) {
		return;
	}
	buttons[button].Press();
	if (button == kMouseLeft && actsAsTouch) {
		touch.Begin(kMouseTouchId, p);
	}
}

void MouseSource::ButtonUp(int button, const Vec2 &p) {
	Move(p);
	if (button < 0 || button >= kMouseButtonCount) {
		return;
	}
	buttons[button].Release();
	// Not tied to actsAsTouch, so a touch begun before the flag was cleared is still ended.
	if (button == kMouseLeft) {
		touch.End(kMouseTouchId, p);
	}
}

void MouseSource::Contribute(InputFrame &frame) {
	const std::array<bool, kMouseButtonCount> held = ReportAll(buttons);
	for (int b = 0; b < kMouseButtonCount; ++b) {
		frame.SetMouseButton(b, held[b]);
	}
	// A resting mouse leaves the frame's pointer alone, so it can't override one set by another
	// source.
	if (moved) {
		frame.SetPointer(position);
		moved = false;
	}
	frame.wheel += wheel;
	wheel = 0.0f;
	// False because the pointer and the left button were already reported above.
	frame.AddTouches(touch.Frame(), false);
}

void MouseSource::ReleaseAll() {
	DropAll(buttons);
	touch.CancelAll();
}

// --- touch screen ---

int TouchScreenSource::IdOf(long long deviceFinger) const {
	for (const Finger &f : fingers) {
		if (f.device == deviceFinger) {
			return f.id;
		}
	}
	return -1;
}

int TouchScreenSource::FreeId() const {
	// Gives the smallest id not in use: with 0 and 2 taken it returns 1.
	for (int id = 0;; ++id) {
		if (std::none_of(fingers.begin(), fingers.end(), [id](const Finger &f) { return f.id == id; })) {
			return id;
		}
	}
}

void TouchScreenSource::FingerDown(long long deviceFinger, const Vec2 &position) {
	// A repeated down for a known finger is a move, so one finger never holds two ids.
	if (IdOf(deviceFinger) >= 0) {
		FingerMove(deviceFinger, position);
		return;
	}
	const int id = FreeId();
	fingers.push_back({ deviceFinger, id });
	touches.Begin(id, position);
}

void TouchScreenSource::FingerMove(long long deviceFinger, const Vec2 &position) {
	const int id = IdOf(deviceFinger);
	if (id >= 0) {
		touches.Move(id, position);
	}
}

void TouchScreenSource::FingerUp(long long deviceFinger, const Vec2 &position) {
	const int id = IdOf(deviceFinger);
	if (id < 0) {
		return;
	}
	touches.End(id, position);
	std::erase_if(fingers, [deviceFinger](const Finger &f) { return f.device == deviceFinger; });
}

void TouchScreenSource::Contribute(InputFrame &frame) {
	frame.AddTouches(touches.Frame(), true);
}

void TouchScreenSource::ReleaseAll() {
	touches.CancelAll();
	// A finger still on the glass is unknown from here on: its moves and lift are ignored until it
	// goes down again.
	fingers.clear();
}

// --- game controllers ---

GamepadSource::State *GamepadSource::Find(int controller) {
	for (State &s : pads) {
		if (s.controller == controller) {
			return &s;
		}
	}
	return nullptr;
}

void GamepadSource::Connected(int controller) {
	if (!Find(controller)) {
		pads.push_back(State{ controller });
	}
}

void GamepadSource::Disconnected(int controller) {
	std::erase_if(pads, [controller](const State &s) { return s.controller == controller; });
}

void GamepadSource::Stick(int controller, float x, float y) {
	// Registers a controller not announced yet, so the Find below can't return null.
	Connected(controller);
	// Each axis is clamped alone, so a corner can be 1.41 long; ApplyDeadZone caps that.
	Find(controller)->stick = Vec2(std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f));
}

void GamepadSource::PadButton(int controller, Pad button, bool down) {
	Connected(controller);
	HeldLevel &level = Find(controller)->buttons[static_cast<int>(button)];
	if (down) {
		level.Press();
	} else {
		level.Release();
	}
}

void GamepadSource::Contribute(InputFrame &frame) {
	for (State &s : pads) {
		const auto held = ReportAll(s.buttons);
		auto is = [&](Pad p) { return held[static_cast<int>(p)]; };
		Vec2 axes = ApplyDeadZone(s.stick, deadZone);
		// The d-pad replaces the stick per axis: with the stick pushed diagonally and right held,
		// x becomes 1 and y stays the stick's. Left and right together give 0.
		if (is(Pad::DpadLeft) || is(Pad::DpadRight)) {
			axes.x = (is(Pad::DpadRight) ? 1.0f : 0.0f) - (is(Pad::DpadLeft) ? 1.0f : 0.0f);
		}
		if (is(Pad::DpadUp) || is(Pad::DpadDown)) {
			axes.y = (is(Pad::DpadUp) ? 1.0f : 0.0f) - (is(Pad::DpadDown) ? 1.0f : 0.0f);
		}
		frame.SetAxis("Horizontal", axes.x);
		frame.SetAxis("Vertical", axes.y);
		for (const ControlAction &a : actions) {
			frame.SetButton(a.name, std::any_of(a.pads.begin(), a.pads.end(), is));
		}
		frame.SetButton("back", is(Pad::Back));
		// The same buttons confirm and go back on menus.
		frame.SetButton("submit", is(Pad::A));
		frame.SetButton("cancel", is(Pad::B));
	}
}

void GamepadSource::SetScheme(const ControlScheme &scheme) {
	actions.clear();
	for (const ControlAction &a : scheme.actions) {
		if (a.button && !a.pads.empty()) {
			actions.push_back(a);
		}
	}
}

void GamepadSource::ReleaseAll() {
	for (State &s : pads) {
		DropAll(s.buttons);
		// The controller stays registered; its stick reads 0 until the next stick event.
		s.stick = Vec2(0.0f);
	}
}

} // namespace engine
