/*
 * Drains SDL's event queue once per PollInput and sorts each event. HandleEvent first notes which
 * kind of input was used, then turns system and window events into AppLife notifications, size
 * updates or a quit request. Its result decides the rest of the path: true ends the event there,
 * false passes it on to the current input service, if there is one.
 */
#include "engine/platform/PlatformService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/platform/AppLife.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace engine {

namespace {
// Shared by all instances and kept outside them, so it can be read or set without a
// PlatformService.
bool gTouchControlsWanted = true;
}

bool PlatformService::TouchControlsWanted() { return gTouchControlsWanted; }
void PlatformService::SetTouchControlsWanted(bool wanted) { gTouchControlsWanted = wanted; }

PlatformService::PlatformService(Window &window) : window(window) {}

void PlatformService::PollInput() {
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		++eventsSeen;
		if (HandleEvent(event)) {
			continue;
		}
		if (InputService *input = InputService::Current()) {
			input->HandleSdlEvent(event);
		}
	}
}

bool PlatformService::HandleEvent(const SDL_Event &event) {
	// Comes before the switch so that consumed events count too: F11 hides the touch controls
	// although the input layer never sees it.
	NoteInputKind(event);
	switch (event.type) {
	case SDL_QUIT:
	case SDL_APP_TERMINATING:
		Quit();
		return true;
	case SDL_APP_WILLENTERBACKGROUND:
		AppLife::Notify(AppEvent::Minimised);
		return true;
	case SDL_APP_DIDENTERFOREGROUND:
		AppLife::Notify(AppEvent::Restored);
		return true;
	case SDL_APP_LOWMEMORY:
		AppLife::Notify(AppEvent::LowMemory);
		return true;
	case SDL_WINDOWEVENT:
		HandleWindowEvent(event);
		return false;	// the input layer lets go of held keys on focus loss
	case SDL_KEYDOWN:
		if (IsFullscreenShortcut(event)) {
			// Holding the shortcut sends repeated key-downs; they are consumed but switch nothing,
			// or the window would flip back and forth.
			if (!event.key.repeat) {
				window.ToggleFullscreen();
			}
			return true;
		}
		return false;
	default:
		return false;
	}
}

void PlatformService::HandleWindowEvent(const SDL_Event &event) {
	switch (event.window.event) {
	case SDL_WINDOWEVENT_SIZE_CHANGED:
	// One resize can arrive as both size events; RefreshSize reads the current size each time, so
	// repeating it does no harm.
	case SDL_WINDOWEVENT_RESIZED:
	case SDL_WINDOWEVENT_DISPLAY_CHANGED:
		window.RefreshSize();
		break;
	case SDL_WINDOWEVENT_FOCUS_LOST:
		AppLife::Notify(AppEvent::FocusLost);
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		AppLife::Notify(AppEvent::FocusGained);
		break;
	case SDL_WINDOWEVENT_MINIMIZED:
	// When both arrive for one departure, Notify ignores the second because the state is already
	// Background.
	case SDL_WINDOWEVENT_HIDDEN:
		AppLife::Notify(AppEvent::Minimised);
		break;
	case SDL_WINDOWEVENT_RESTORED:
	case SDL_WINDOWEVENT_SHOWN:
		AppLife::Notify(AppEvent::Restored);
		break;
	case SDL_WINDOWEVENT_CLOSE:
		Quit();
		break;
	default:
		break;
	}
}

// The frame in progress finishes; nothing half-done is written.
void PlatformService::Quit() {
	// Listeners hear of the quit before the engine is asked to stop. Closing the last window
	// usually brings SDL_QUIT as well; the second call raises nothing, since the state is already
	// Quitting.
	AppLife::Notify(AppEvent::AboutToQuit);
	if (Engine::Exists()) {
		Engine::Get().Quit();
	}
}

bool PlatformService::IsFullscreenShortcut(const SDL_Event &event) const {
	const SDL_Keycode key = event.key.keysym.sym;
	const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
	// Alt matters only for the two Enter keys; F11 works with or without it.
	return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

void PlatformService::NoteInputKind(const SDL_Event &event) {
	switch (event.type) {
	case SDL_KEYDOWN:
	case SDL_CONTROLLERBUTTONDOWN:
		gTouchControlsWanted = false;
		break;
	case SDL_CONTROLLERAXISMOTION:
		// Resting sticks report small values; only a real push counts as playing with the pad.
		if (event.caxis.value > 12000 || event.caxis.value < -12000) {
			// SDL's axis values run from -32768 to 32767, so the push must pass roughly 37 percent
			// of the way; exactly 12000 does not count.
			gTouchControlsWanted = false;
		}
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_FINGERDOWN:
		gTouchControlsWanted = true;
		break;
	default:
		break;
	}
}

} // namespace engine
