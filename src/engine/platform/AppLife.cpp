/*
 * Keeps one application state and turns platform events into state changes and notifications.
 * Notify is the way in: it drops everything once quitting, and departures from the foreground go
 * through Leave, which decides on the pause request. Where a branch changes the state, it does so
 * before raising its event, so a listener calling State sees the new one.
 */
#include "engine/platform/AppLife.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

namespace engine {

namespace {

AppState gState = AppState::Foreground;

// Both statics outlive a run; a state left at Quitting would make Notify ignore every event of the
// next one.
const RunStatics::Registrar kAppLife{ "AppLife", RunStatics::Lifetime::Run, [] {
	gState = AppState::Foreground;
	AppLife::pauseOnFocusLoss = true;
} };

} // namespace

bool AppLife::pauseOnFocusLoss = true;

Event<> &AppLife::FocusLost() { static Event<> e; return e; }
Event<> &AppLife::FocusGained() { static Event<> e; return e; }
Event<> &AppLife::Minimised() { static Event<> e; return e; }
Event<> &AppLife::Restored() { static Event<> e; return e; }
Event<> &AppLife::AboutToQuit() { static Event<> e; return e; }
Event<> &AppLife::LowMemory() { static Event<> e; return e; }
Event<> &AppLife::PauseRequested() { static Event<> e; return e; }

AppState AppLife::State() { return gState; }
void AppLife::Reset() { gState = AppState::Foreground; }

void AppLife::Leave(AppState to) {
	// Read before the overwrite: focus lost and then minimised goes Foreground, Unfocused,
	// Background, and only the first step asks for a pause.
	const bool wasForeground = gState == AppState::Foreground;
	gState = to;
	if (wasForeground && pauseOnFocusLoss) {
		PauseRequested().Raise();
	}
}

// Left to the system, a phone's game that ignores the warning is the first to be ended.
void AppLife::ReleaseMemory() {
	Log::Info("The system is short of memory: caches are let go");
	if (Engine::Exists()) {
		Engine::Get().ReleaseMemory();
	}
	LowMemory().Raise();
}

void AppLife::Notify(AppEvent event) {
	if (gState == AppState::Quitting) {
		return;		// nothing is paused or resumed on the way out
	}
	switch (event) {
	case AppEvent::FocusLost:
		// A minimised window that also loses focus stays Background, because the Restored branch
		// acts only from that state.
		if (gState == AppState::Foreground) {
			Leave(AppState::Unfocused);
		}
		FocusLost().Raise();
		break;
	case AppEvent::FocusGained:
		gState = AppState::Foreground;
		FocusGained().Raise();
		break;
	case AppEvent::Minimised:
		if (gState != AppState::Background) {
			Leave(AppState::Background);
			Minimised().Raise();
		}
		break;
	case AppEvent::Restored:
		if (gState == AppState::Background) {
			gState = AppState::Foreground;
			Restored().Raise();
		}
		break;
	case AppEvent::AboutToQuit:
		gState = AppState::Quitting;
		AboutToQuit().Raise();
		break;
	case AppEvent::LowMemory:
		ReleaseMemory();
		break;
	}
}

} // namespace engine
