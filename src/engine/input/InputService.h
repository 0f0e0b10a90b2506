#pragma once
// InputService: the input stage of the frame. Gathers every source into the merged state that
// Input reads.
//
// Stage 1 of the frame, in order: planned scripted actions; device sources (keyboard, mouse,
// touch screen, controllers, scripted) -> keys, pointer, touches committed; virtual sources (the
// on-screen joystick and buttons, which read those touches) -> axes and named buttons committed.
// The platform hands its SDL events to HandleSdlEvent between frames; nothing else here touches
// SDL, so headless runs never load it.

#include "engine/core/EngineService.h"
#include "engine/input/DeviceSources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <memory>
#include <vector>

union SDL_Event;

namespace engine {

class InputService : public EngineService {
public:
						InputService();
						~InputService() override;

	// The platform's event feed (window focus, keys, mouse, fingers, controllers).
	void				HandleSdlEvent(const SDL_Event &event);
	// Opens the game controllers already plugged in (call once SDL's controller subsystem is up).
	void				OpenSdlControllers();

	KeyboardSource &	Keyboard() { return keyboard; }
	MouseSource &		Mouse() { return mouse; }
	TouchScreenSource &	TouchScreen() { return touchScreen; }
	GamepadSource &		Gamepads() { return gamepads; }
	ScriptedInput &		Scripted() { return scripted; }
	// The game's actions: the keyboard and the controllers report them from now on.
	void				SetControlScheme(const ControlScheme &scheme);
	InputState &		State() { return state; }

	// Extra sources (the UI's on-screen controls). Not owned; remove before destroying them.
	void				AddSource(InputSource *source);
	void				RemoveSource(InputSource *source);

	void				PollInput() override;

	static InputService *Current();

	// Window focus lost: every device lets go (the scripted feed keeps its plan).
	void				ReleaseEverything();

private:
	void				HandleMouse(const SDL_Event &event);
	void				HandleFinger(const SDL_Event &event);
	void				HandleController(const SDL_Event &event);
	void				ControllerAdded(int deviceIndex);
	void				ControllerRemoved(int instanceId);
	void				CloseSdlControllers();

	InputState			state;
	InputFrame			frame;
	KeyboardSource		keyboard;
	MouseSource			mouse;
	TouchScreenSource	touchScreen;
	GamepadSource		gamepads;
	ScriptedInput		scripted;
	std::vector<InputSource *> extra;
	std::vector<void *>	openControllers;	// SDL_GameController handles
};

} // namespace engine
