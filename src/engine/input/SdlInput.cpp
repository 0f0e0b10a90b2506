// The SDL side of input: translates the platform's events into the device sources. The only file
// of the input layer that uses SDL; headless runs never reach it.

#include "engine/input/InputService.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Maps an SDL scancode, which names a physical key position whatever the keyboard layout, to a
// KeyCode. The four range checks rely on both enums listing those keys in the same unbroken order:
// SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, and KeyCode::A + 2 is KeyCode::C. Reordering the
// letters, digits, function keys or keypad digits in KeyCode would silently remap them.
KeyCode FromScancode(SDL_Scancode sc) {
	if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
	}
	// Zero can't join this range: SDL puts it after 9, KeyCode puts Alpha0 before Alpha1. The
	// keypad digits differ in the same way, so both zeros are handled in the switch.
	if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
	}
	if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
	}
	if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
	}
	switch (sc) {
	case SDL_SCANCODE_0: return KeyCode::Alpha0;
	case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
	case SDL_SCANCODE_SPACE: return KeyCode::Space;
	case SDL_SCANCODE_RETURN: return KeyCode::Return;
	case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
	case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;		// the Android back key
	case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
	case SDL_SCANCODE_TAB: return KeyCode::Tab;
	case SDL_SCANCODE_DELETE: return KeyCode::Delete;
	case SDL_SCANCODE_INSERT: return KeyCode::Insert;
	case SDL_SCANCODE_HOME: return KeyCode::Home;
	case SDL_SCANCODE_END: return KeyCode::End;
	case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
	case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
	case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
	case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
	case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
	case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
	case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
	case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
	case SDL_SCANCODE_UP: return KeyCode::UpArrow;
	case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
	case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
	case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
	case SDL_SCANCODE_MINUS: return KeyCode::Minus;
	case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
	case SDL_SCANCODE_COMMA: return KeyCode::Comma;
	case SDL_SCANCODE_PERIOD: return KeyCode::Period;
	case SDL_SCANCODE_SLASH: return KeyCode::Slash;
	case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
	case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
	case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
	case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
	case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
	case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
	case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
	case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
	case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
	default: return KeyCode::None;
	}
}

// Window coordinates (points, y down) to drawable pixels with y up, as the game reads them.
Vec2 WindowToScreen(Uint32 windowId, int x, int y) {
	float sx = 1.0f;
	float sy = 1.0f;
	// An event may carry the id of a window that no longer exists; the scale then stays 1.
	if (SDL_Window *w = SDL_GetWindowFromID(windowId)) {
		int ww = 0;
		int wh = 0;
		SDL_GetWindowSize(w, &ww, &wh);
		// Guards the divisions below against a window without area.
		if (ww > 0 && wh > 0) {
			sx = static_cast<float>(Screen::Width()) / ww;
			sy = static_cast<float>(Screen::Height()) / wh;
		}
	}
	// The y axis is flipped after scaling. With an 800x600 window and a 1600x1200 screen both
	// scales are 2, so the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
	return Vec2(x * sx, Screen::Height() - y * sy);
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, so no window size is
// needed. On a 1000x800 screen (0.25, 0.25) becomes (250, 600).
Vec2 FingerToScreen(float nx, float ny) {
	return Vec2(nx * Screen::Width(), (1.0f - ny) * Screen::Height());
}

int MouseButtonIndex(Uint8 sdlButton) {
	switch (sdlButton) {
	case SDL_BUTTON_LEFT: return kMouseLeft;
	case SDL_BUTTON_RIGHT: return kMouseRight;
	case SDL_BUTTON_MIDDLE: return kMouseMiddle;
	// Side buttons have no index in MouseButton; -1 lies outside its range of 0 to 2.
	default: return -1;
	}
}

// Writes out only when it returns true; for other buttons, such as the shoulders, out keeps
// whatever it held.
bool PadButtonOf(Uint8 sdlButton, GamepadSource::Pad &out) {
	using Pad = GamepadSource::Pad;
	switch (sdlButton) {
	case SDL_CONTROLLER_BUTTON_A: out = Pad::A; return true;
	case SDL_CONTROLLER_BUTTON_B: out = Pad::B; return true;
	case SDL_CONTROLLER_BUTTON_X: out = Pad::X; return true;
	case SDL_CONTROLLER_BUTTON_Y: out = Pad::Y; return true;
	case SDL_CONTROLLER_BUTTON_BACK: out = Pad::Back; return true;
	case SDL_CONTROLLER_BUTTON_START: out = Pad::Start; return true;
	case SDL_CONTROLLER_BUTTON_DPAD_UP: out = Pad::DpadUp; return true;
	case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = Pad::DpadDown; return true;
	case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = Pad::DpadLeft; return true;
	case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = Pad::DpadRight; return true;
	default: return false;
	}
}

// A Sint16 reaches one step further down than up, so each side has its own divisor: 32767 gives
// exactly 1, -32768 exactly -1, and 0 stays 0.
float StickValue(Sint16 raw) { return raw >= 0 ? raw / 32767.0f : raw / 32768.0f; }

} // namespace

// Sorts each SDL event to the device source it belongs to. Sources only take in the change here;
// event types not listed are ignored.
void InputService::HandleSdlEvent(const SDL_Event &e) {
	switch (e.type) {
	case SDL_KEYDOWN:
		// Auto-repeat sends more key-down events while a key is held; only the first is a real
		// press.
		if (!e.key.repeat) {
			keyboard.KeyDown(FromScancode(e.key.keysym.scancode));
		}
		break;
	case SDL_KEYUP:
		keyboard.KeyUp(FromScancode(e.key.keysym.scancode));
		break;
	case SDL_MOUSEMOTION:
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		HandleMouse(e);
		break;
	case SDL_MOUSEWHEEL:
		if (e.wheel.which != SDL_TOUCH_MOUSEID) {
			// With flipped ("natural") scrolling SDL reports the opposite sign, so negating y
			// gives the same direction on both settings.
			mouse.Wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
		}
		break;
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP:
		HandleFinger(e);
		break;
	case SDL_CONTROLLERDEVICEADDED:
	case SDL_CONTROLLERDEVICEREMOVED:
	case SDL_CONTROLLERAXISMOTION:
	case SDL_CONTROLLERBUTTONDOWN:
	case SDL_CONTROLLERBUTTONUP:
		HandleController(e);
		break;
	case SDL_WINDOWEVENT:
		// A key or button let go while another window has the focus may not be reported here and
		// would otherwise stay held.
		if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
			ReleaseEverything();
		}
		break;
	default:
		break;
	}
}

// Touches also arrive as synthetic mouse events; they are taken as fingers only.
void InputService::HandleMouse(const SDL_Event &e) {
	if (e.type == SDL_MOUSEMOTION) {
		if (e.motion.which != SDL_TOUCH_MOUSEID) {
			mouse.Move(WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y));
		}
		return;
	}
	if (e.button.which == SDL_TOUCH_MOUSEID) {
		return;
	}
	const int b = MouseButtonIndex(e.button.button);
	const Vec2 p = WindowToScreen(e.button.windowID, e.button.x, e.button.y);
	if (e.type == SDL_MOUSEBUTTONDOWN) {
		mouse.ButtonDown(b, p);
	} else {
		mouse.ButtonUp(b, p);
	}
}

void InputService::HandleFinger(const SDL_Event &e) {
	// SDL's finger ids are 64-bit and need not be small numbers, so the id is passed on at full
	// width.
	const long long id = static_cast<long long>(e.tfinger.fingerId);
	const Vec2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
	if (e.type == SDL_FINGERDOWN) {
		touchScreen.FingerDown(id, p);
	} else if (e.type == SDL_FINGERMOTION) {
		touchScreen.FingerMove(id, p);
	} else {
		touchScreen.FingerUp(id, p);
	}
}

void InputService::HandleController(const SDL_Event &e) {
	if (e.type == SDL_CONTROLLERDEVICEADDED) {
		ControllerAdded(e.cdevice.which);
	} else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
		ControllerRemoved(e.cdevice.which);		// an instance id here
	} else if (e.type == SDL_CONTROLLERAXISMOTION) {
		SDL_GameController *pad = SDL_GameControllerFromInstanceID(e.caxis.which);
		// The event tells of one axis only, but Stick takes the pair. Both are therefore read from
		// the pad's current state, so moving x doesn't lose y. Other axes, such as the right stick
		// and triggers, are dropped.
		if (pad && (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
			const float x = StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
			const float y = -StickValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));	// SDL's y points down
			gamepads.Stick(e.caxis.which, x, y);
		}
	} else {
		GamepadSource::Pad button;
		// The variable has no initial value and may be read only once PadButtonOf has returned
		// true.
		if (PadButtonOf(e.cbutton.button, button)) {
			gamepads.PadButton(e.cbutton.which, button, e.type == SDL_CONTROLLERBUTTONDOWN);
		}
	}
}

// Takes a device index, which is a position in SDL's current list. Everything later goes by the
// instance id, which stays with the pad while it is connected.
void InputService::ControllerAdded(int deviceIndex) {
	SDL_GameController *pad = SDL_GameControllerOpen(deviceIndex);
	if (!pad) {
		return;
	}
	const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
	// A pad can be announced twice, by OpenSdlControllers and by SDL's own event. Opening it again
	// yields the same pointer, so it is listed and logged once.
	if (std::find(openControllers.begin(), openControllers.end(), pad) == openControllers.end()) {
		openControllers.push_back(pad);
		Log::Infof("Game controller connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
	}
	gamepads.Connected(id);
}

void InputService::ControllerRemoved(int instanceId) {
	gamepads.Disconnected(instanceId);
	if (SDL_GameController *pad = SDL_GameControllerFromInstanceID(instanceId)) {
		// The pointer leaves the list before the pad is closed, so CloseSdlControllers can't meet
		// it again.
		std::erase(openControllers, static_cast<void *>(pad));
		SDL_GameControllerClose(pad);
	}
}

// Picks up pads already plugged in by sending each through the normal event path as if it had just
// been added. Joysticks without a controller mapping are skipped.
void InputService::OpenSdlControllers() {
	for (int i = 0; i < SDL_NumJoysticks(); ++i) {
		if (!SDL_IsGameController(i)) {
			continue;
		}
		SDL_Event added{};
		added.type = SDL_CONTROLLERDEVICEADDED;
		added.cdevice.which = i;
		HandleSdlEvent(added);
	}
}

void InputService::CloseSdlControllers() {
	// SDL closes them itself when the platform shuts its controller subsystem down first.
	if (!openControllers.empty() && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
		for (void *pad : openControllers) {
			SDL_GameControllerClose(static_cast<SDL_GameController *>(pad));
		}
	}
	// Emptied whether or not the pads were closed here, since the pointers are of no use after
	// either case.
	openControllers.clear();
}

} // namespace engine
