/*
 * Turns the levels of an InputFrame into held, down and up marks and answers the game's static
 * queries from them. Each commit compares the new levels with those kept from the last one, so
 * both commits must run once per frame: repeating one would wipe its down and up marks. The facade
 * at the end reads whichever InputState was attached last, or an empty one when there is none.
 */
#include "engine/input/Input.h"

#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cassert>

namespace engine {

// --- merged state ---

void InputState::Edge::Step(bool nowHeld, bool tapped) {
	// A tap counts as held: tapped while up gives down now and, with no new press, up at the next
	// commit. Both marks compare with the old held, so held is written last.
	nowHeld = nowHeld || tapped;
	down = nowHeld && !held;
	up = !nowHeld && held;
	held = nowHeld;
}

void InputState::CommitDevices(const InputFrame &frame) {
	for (int i = 0; i < kKeyCount; ++i) {
		keys[i].Step(frame.keysHeld[i], frame.keysTapped[i]);
	}
	for (int b = 0; b < kMouseButtonCount; ++b) {
		mouse[b].Step(frame.mouseHeld[b], frame.mouseTapped[b]);
	}
	// With no report the pointer stays where it was, while wheel and touches are replaced every
	// frame.
	if (frame.pointer) {
		pointer = *frame.pointer;
	}
	wheel = frame.wheel;
	touches = frame.touches;
}

void InputState::CommitControls(const InputFrame &frame) {
	axes = frame.axes;
	for (NamedButton &b : buttons) {
		auto it = std::find_if(frame.buttons.begin(), frame.buttons.end(),
							   [&](const InputFrame::Button &f) { return f.name == b.name; });
		// A known button missing from the frame counts as released, so it still gets its up mark.
		if (it == frame.buttons.end()) {
			b.edge.Step(false, false);
		} else {
			b.edge.Step(it->held, it->tapped);
		}
	}
	for (const InputFrame::Button &f : frame.buttons) {
		// Only new names are stepped here; stepping a known button again would wipe its down mark.
		if (!FindButton(f.name)) {
			NamedButton b{ f.name, {} };
			b.edge.Step(f.held, f.tapped);
			buttons.push_back(std::move(b));
		}
	}
}

// Held buttons vanish without an up, and a key still held reads as newly down at the next commit.
void InputState::Clear() { *this = InputState(); }

const InputState::NamedButton *InputState::FindButton(std::string_view name) const {
	for (const NamedButton &b : buttons) {
		if (b.name == name) {
			return &b;
		}
	}
	return nullptr;
}

float InputState::Axis(std::string_view name) const {
	for (const InputFrame::Axis &a : axes) {
		if (a.name == name) {
			return a.value;
		}
	}
	return 0.0f;
}

bool InputState::Button(std::string_view name) const {
	const NamedButton *b = FindButton(name);
	return b && b->edge.held;
}

bool InputState::ButtonDown(std::string_view name) const {
	const NamedButton *b = FindButton(name);
	return b && b->edge.down;
}

bool InputState::ButtonUp(std::string_view name) const {
	const NamedButton *b = FindButton(name);
	return b && b->edge.up;
}

bool InputState::AnyKeyDown() const {
	return std::any_of(keys.begin(), keys.end(), [](const Edge &e) { return e.down; });
}

// --- facade ---

namespace {

InputState *gState = nullptr;
ScriptedInput *gScripted = nullptr;

const InputState &S() {
	// Answers while nothing is attached, so queries need no null check and Touches can still
	// return a reference.
	static const InputState idle;
	return gState ? *gState : idle;
}

} // namespace

void Input::Attach(InputState *state, ScriptedInput *scripted) {
	gState = state;
	gScripted = scripted;
}

void Input::Detach(InputState *state) {
	// An older service going away must not cut off a newer one that attached since.
	if (gState == state) {
		gState = nullptr;
		gScripted = nullptr;
	}
}

bool Input::Running() { return gState != nullptr; }

ScriptedInput &Input::Scripted() {
	assert(gScripted && "Input::Scripted needs a running InputService");
	return *gScripted;
}

float Input::GetAxis(std::string_view name) { return S().Axis(name); }
bool Input::GetButton(std::string_view name) { return S().Button(name); }
bool Input::GetButtonDown(std::string_view name) { return S().ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return S().ButtonUp(name); }
bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::AnyKeyDown() { return S().AnyKeyDown(); }
bool Input::BackPressed() { return S().ButtonDown("back"); }
bool Input::GetMouseButton(int button) { return S().Mouse(button); }
bool Input::GetMouseButtonDown(int button) { return S().MouseDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().MouseUp(button); }
Vec2 Input::MousePosition() { return S().Pointer(); }
float Input::MouseWheel() { return S().Wheel(); }
int Input::TouchCount() { return static_cast<int>(S().Touches().size()); }
const std::vector<Touch> &Input::Touches() { return S().Touches(); }

Touch Input::GetTouch(int index) {
	const std::vector<Touch> &t = S().Touches();
	// An index out of range gives a default Touch instead of reading past the list.
	if (index < 0 || index >= static_cast<int>(t.size())) {
		return Touch{};
	}
	return t[index];
}

} // namespace engine
