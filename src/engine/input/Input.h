#pragma once
// Input: the one merged input state of the frame that game code reads (axes, named buttons,
// touches, pointer, keys, the device back key).
//
// Filled once per frame at the input stage (InputService); everything read here stays the same
// for the whole frame. "Down" and "Up" are true for exactly one frame. With no InputService
// running every query answers "nothing pressed".

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptedInput;

// The merged state; one per InputService, read through the Input facade.
class InputState {
public:
	// Device stage: keys, mouse buttons, pointer and touches.
	void				CommitDevices(const InputFrame &frame);
	// Virtual stage: axes and named buttons of every source (devices and on-screen controls).
	void				CommitControls(const InputFrame &frame);
	void				Clear();

	float				Axis(std::string_view name) const;
	bool				Button(std::string_view name) const;
	bool				ButtonDown(std::string_view name) const;
	bool				ButtonUp(std::string_view name) const;
	bool				Key(KeyCode k) const { return keys[Index(k)].held; }
	bool				KeyDown(KeyCode k) const { return keys[Index(k)].down; }
	bool				KeyUp(KeyCode k) const { return keys[Index(k)].up; }
	bool				AnyKeyDown() const;
	bool				Mouse(int b) const { return ValidMouse(b) && mouse[b].held; }
	bool				MouseDown(int b) const { return ValidMouse(b) && mouse[b].down; }
	bool				MouseUp(int b) const { return ValidMouse(b) && mouse[b].up; }
	const Vec2 &		Pointer() const { return pointer; }
	float				Wheel() const { return wheel; }
	const std::vector<Touch> &Touches() const { return touches; }

private:
	struct Edge {
		bool			held = false;
		bool			down = false;
		bool			up = false;
		void			Step(bool nowHeld, bool tapped);
	};
	struct NamedButton {
		std::string		name;
		Edge			edge;
	};
	static int			Index(KeyCode k) { return static_cast<int>(k); }
	static bool			ValidMouse(int b) { return b >= 0 && b < kMouseButtonCount; }
	const NamedButton *	FindButton(std::string_view name) const;

	std::vector<InputFrame::Axis> axes;
	std::vector<NamedButton> buttons;
	std::array<Edge, kKeyCount> keys{};
	std::array<Edge, kMouseButtonCount> mouse{};
	Vec2				pointer = Vec2(0.0f);
	float				wheel = 0.0f;
	std::vector<Touch>	touches;
};

class Input {
public:
	// Named axes: "Horizontal" (-1 left .. 1 right) and "Vertical" (-1 down .. 1 up).
	static float		GetAxis(std::string_view name);
	// Named buttons: the control scheme's actions and "back".
	static bool			GetButton(std::string_view name);
	static bool			GetButtonDown(std::string_view name);
	static bool			GetButtonUp(std::string_view name);

	static bool			GetKey(KeyCode key);
	static bool			GetKeyDown(KeyCode key);
	static bool			GetKeyUp(KeyCode key);
	static bool			AnyKeyDown();
	// The device back key this frame (Android back; Escape or a controller's back button here).
	static bool			BackPressed();

	// Pointer: the mouse, or the first finger on a touch screen.
	static bool			GetMouseButton(int button);
	static bool			GetMouseButtonDown(int button);
	static bool			GetMouseButtonUp(int button);
	static Vec2			MousePosition();
	// Wheel notches turned this frame, away from the player positive.
	static float		MouseWheel();

	static int			TouchCount();
	static Touch		GetTouch(int index);		// index < TouchCount()
	static const std::vector<Touch> &Touches();

	// The scripted feed of the running InputService (tests, autoplay). Requires one.
	static ScriptedInput &Scripted();
	static bool			Running();

	// Called by InputService only.
	static void			Attach(InputState *state, ScriptedInput *scripted);
	static void			Detach(InputState *state);
};

} // namespace engine
