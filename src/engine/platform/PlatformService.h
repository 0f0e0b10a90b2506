#pragma once
// PlatformService: the window's side of the input stage: pumps SDL's events into the input layer.
//
// Added before the input service so the events of a frame reach the input state of the same
// frame. Window events are handled here: a resize reaches Screen, F11 and Alt+Enter switch
// fullscreen, focus and minimising reach the application's life (AppLife, which asks for the
// pause), so does a phone's low-memory warning, and closing the window asks the engine to quit at
// the end of the frame.

#include "engine/core/EngineService.h"

union SDL_Event;

namespace engine {

class Window;

class PlatformService : public EngineService {
public:
	explicit			PlatformService(Window &window);

	void				PollInput() override;
	// One event, as PollInput handles it; true when the platform consumed it.
	bool				HandleEvent(const SDL_Event &event);

	// The last event came from a keyboard or a controller (true) or a mouse or a finger (false);
	// the on-screen controls hide for the first and show for the second.
	// Whether the on-screen joystick and buttons should be drawn: shown at start and after mouse or
	// touch input, hidden after keyboard or controller input (a person with keys needs no thumbs).
	static bool			TouchControlsWanted();
	static void			SetTouchControlsWanted(bool wanted);
	int					EventsSeen() const { return eventsSeen; }
	// The window the events come from (the game's settings switch it to fullscreen and back).
	Window &			GetWindow() { return window; }

private:
	void				HandleWindowEvent(const SDL_Event &event);
	void				Quit();
	bool				IsFullscreenShortcut(const SDL_Event &event) const;
	void				NoteInputKind(const SDL_Event &event);

	Window &			window;
	int					eventsSeen = 0;
};

} // namespace engine
