#pragma once
// The platform devices as input sources: keyboard, mouse, touch screen and game controllers.
//
// Each keeps the device's current levels, fed by events (InputService::HandleSdlEvent translates
// SDL's; tests may call the feeding functions directly), and reports them once per frame. A press
// released before any frame saw it is still reported held for one frame, so no tap is lost.

#include "engine/input/HeldLevel.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/TouchTracker.h"

#include <array>
#include <vector>

namespace engine {

// KeyboardSource: keys, the scheme's actions bound to them, and the axes those actions drive.
// Escape is the back key ("back") and Enter confirms on menus ("submit").
class KeyboardSource : public InputSource {
public:
	void				KeyDown(KeyCode key);
	void				KeyUp(KeyCode key);
	void				SetScheme(const ControlScheme &scheme);
	KeyBindings &		Bindings() { return bindings; }

	void				Contribute(InputFrame &frame) override;
	void				ReleaseAll() override;

private:
	std::array<HeldLevel, kKeyCount> keys{};
	KeyBindings			bindings;
	std::vector<std::string> buttonActions;
	std::vector<ControlAxis> axes;
	bool				idle = true;		// every key up and seen up: nothing to report
};

// MouseSource: the mouse buttons and position; the left button also acts as one touch.
class MouseSource : public InputSource {
public:
	void				Move(const Vec2 &position);
	void				ButtonDown(int button, const Vec2 &position);
	void				ButtonUp(int button, const Vec2 &position);
	void				Wheel(float notches) { wheel += notches; }

	bool				actsAsTouch = true;		// the left button is also finger kMouseTouchId

	void				Contribute(InputFrame &frame) override;
	void				ReleaseAll() override;

private:
	std::array<HeldLevel, kMouseButtonCount> buttons{};
	Vec2				position = Vec2(0.0f);
	bool				moved = false;
	float				wheel = 0.0f;
	TouchTracker		touch;
};

// TouchScreenSource: fingers; the first finger down also drives the pointer, as on a phone.
class TouchScreenSource : public InputSource {
public:
	// `deviceFinger` is the platform's finger handle; game code sees small ids 0, 1, 2 ...
	void				FingerDown(long long deviceFinger, const Vec2 &position);
	void				FingerMove(long long deviceFinger, const Vec2 &position);
	void				FingerUp(long long deviceFinger, const Vec2 &position);

	void				Contribute(InputFrame &frame) override;
	void				ReleaseAll() override;

private:
	int					IdOf(long long deviceFinger) const;
	int					FreeId() const;

	struct Finger {
		long long		device;
		int				id;
	};
	std::vector<Finger>	fingers;
	TouchTracker		touches;
};

// GamepadSource: game controllers. Left stick and d-pad give the axes "Horizontal" and "Vertical";
// the scheme's actions read their buttons; Back is the back key; on menus A also confirms
// ("submit") and B goes back ("cancel"). Several controllers merge.
class GamepadSource : public InputSource {
public:
	using Pad = ControllerButton;

	void				SetScheme(const ControlScheme &scheme);
	void				Connected(int controller);
	void				Disconnected(int controller);
	// Stick axes -1..1, y up.
	void				Stick(int controller, float x, float y);
	void				PadButton(int controller, Pad button, bool down);
	int					ControllerCount() const { return static_cast<int>(pads.size()); }

	float				deadZone = 0.2f;

	void				Contribute(InputFrame &frame) override;
	void				ReleaseAll() override;

private:
	struct State {
		int				controller;
		Vec2			stick = Vec2(0.0f);
		std::array<HeldLevel, static_cast<int>(Pad::Count)> buttons{};
	};
	State *				Find(int controller);

	std::vector<State>	pads;
	std::vector<ControlAction> actions;		// those worked by a controller button
};

} // namespace engine
