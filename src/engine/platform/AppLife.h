#pragma once
// AppLife: the application's life as the operating system tells it: focus lost and regained,
// sent to the background (minimised, or a phone's home button) and back, about to quit.
//
// One plain state machine fed by the platform's events (PlatformService in a window; tests and
// headless tools call Notify themselves). Leaving the foreground state asks once for a pause
// (PauseRequested) while pauseOnFocusLoss is on, so play stops when the player looks away;
// whoever runs a pausable activity listens, and nothing pauses by itself.
//
// A low-memory warning changes no state: the engine's services let go of what they can make
// again (Engine::ReleaseMemory), then LowMemory is raised for anyone else holding such things.

#include "engine/core/Event.h"

namespace engine {

enum class AppEvent { FocusLost, FocusGained, Minimised, Restored, AboutToQuit, LowMemory };
enum class AppState { Foreground, Unfocused, Background, Quitting };

class AppLife {
public:
	static void			Notify(AppEvent event);
	static AppState		State();
	// Back to the foreground (the start of a run).
	static void			Reset();

	static Event<> &	FocusLost();
	static Event<> &	FocusGained();
	static Event<> &	Minimised();
	static Event<> &	Restored();
	static Event<> &	AboutToQuit();
	static Event<> &	LowMemory();
	// Raised once when the game leaves the foreground, while pauseOnFocusLoss is on.
	static Event<> &	PauseRequested();
	static bool			pauseOnFocusLoss;

private:
	static void			Leave(AppState to);
	static void			ReleaseMemory();
};

} // namespace engine
