/*
 * Keeps the state of a simulated device and merges it into the frame's input once per input stage.
 * The setters only change stored state; Contribute first runs the planned actions that are due,
 * which may call those same setters, and then reports axes, buttons, keys, wheel and touches, so
 * an action's effect shows in the frame it runs in.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void ScriptedInput::SetAxis(std::string_view name, float value) {
	value = std::clamp(value, -1.0f, 1.0f);
	for (InputFrame::Axis &a : axes) {
		if (a.name == name) {
			a.value = value;
			return;
		}
	}
	axes.push_back({ std::string(name), value });
}

void ScriptedInput::ClearAxes() { axes.clear(); }

// Finds the button or adds it. The reference is good only until the next new name is added, since
// that may move the vector's storage.
ScriptedInput::Held &ScriptedInput::Button(std::string_view name) {
	for (Held &h : buttons) {
		if (h.name == name) {
			return h;
		}
	}
	buttons.push_back({ std::string(name), {} });
	return buttons.back();
}

void ScriptedInput::Press(std::string_view button) { Button(button).level.Press(); }
void ScriptedInput::Release(std::string_view button) { Button(button).level.Release(); }

void ScriptedInput::Tap(std::string_view button) {
	HeldLevel &level = Button(button).level;
	level.Press();
	level.Release();
}

bool ScriptedInput::Holds(std::string_view button) const {
	return std::any_of(buttons.begin(), buttons.end(),
					   [&](const Held &h) { return h.name == button && h.level.down; });
}

void ScriptedInput::PressKey(KeyCode key) {
	// The key indexes the array directly, so it must be below KeyCode::Count.
	keys[static_cast<int>(key)].Press();
	// Without this ReportKeys would return early and the press would go unseen.
	keysIdle = false;
}
void ScriptedInput::ReleaseKey(KeyCode key) { keys[static_cast<int>(key)].Release(); }

void ScriptedInput::TapKey(KeyCode key) {
	PressKey(key);
	ReleaseKey(key);
}

void ScriptedInput::TouchBegin(int fingerId, const Vec2 &position) { touches.Begin(fingerId, position); }
void ScriptedInput::TouchMove(int fingerId, const Vec2 &position) { touches.Move(fingerId, position); }
void ScriptedInput::TouchEnd(int fingerId) { touches.End(fingerId); }
void ScriptedInput::TouchEnd(int fingerId, const Vec2 &position) { touches.End(fingerId, position); }
void ScriptedInput::TouchCancel(int fingerId) { touches.Cancel(fingerId); }

void ScriptedInput::At(long frame, Action action) {
	// The running number keeps actions for the same frame in the order they were planned.
	plan.push_back({ frame, nextOrder++, std::move(action) });
}

void ScriptedInput::After(int frames, Action action) {
	// Time::FrameCount() is the frame being run; its input stage may already be over.
	At(Time::FrameCount() + 1 + std::max(0, frames), std::move(action));
}

void ScriptedInput::RunPlan() {
	const long now = Time::FrameCount();
	// Actions may plan more actions; those for this same frame run in this pass too.
	for (;;) {
		auto due = std::min_element(plan.begin(), plan.end(), [](const Planned &a, const Planned &b) {
			return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
		});
		if (due == plan.end() || due->frame > now) {
			return;
		}
		// The action is moved out and its entry erased before it runs, because it may call At or
		// Clear, which change the plan and would invalidate the iterator.
		Action action = std::move(due->action);
		plan.erase(due);
		action(*this);
	}
}

void ScriptedInput::Contribute(InputFrame &frame) {
	RunPlan();
	for (const InputFrame::Axis &a : axes) {
		frame.SetAxis(a.name, a.value);
	}
	for (Held &h : buttons) {
		frame.SetButton(h.name, h.level.Report());
	}
	ReportKeys(frame);
	frame.wheel += wheel;
	wheel = 0.0f;
	// Scripted touches act as a touch screen: the first finger drives the pointer.
	frame.AddTouches(touches.Frame(), true);
}

// A plan rarely holds a key: until one is pressed there is nothing to report.
void ScriptedInput::ReportKeys(InputFrame &frame) {
	if (keysIdle) {
		return;
	}
	bool anyHeld = false;
	// Starts at 1 to skip KeyCode::None.
	for (int i = 1; i < kKeyCount; ++i) {
		if (keys[i].Report()) {
			frame.SetKey(static_cast<KeyCode>(i), true);
			anyHeld = true;
		}
	}
	keysIdle = !anyHeld;
}

// Axes and the plan are left alone, and touches are cancelled rather than forgotten, so their
// Canceled phase still shows.
void ScriptedInput::ReleaseAll() {
	for (Held &h : buttons) {
		h.level.Drop();
	}
	for (HeldLevel &k : keys) {
		k.Drop();
	}
	touches.CancelAll();
}

void ScriptedInput::Clear() {
	axes.clear();
	buttons.clear();
	for (HeldLevel &k : keys) {
		k.Drop();
	}
	touches.Clear();
	plan.clear();
}

} // namespace engine
