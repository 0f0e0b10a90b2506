/*
 * Finds the first button of a fixed list that can be pressed, lets it stay up for the reading
 * time, presses it and tells the caller which kind it was. Think has to run every frame, since
 * Ready adds up the time between calls.
 */
#include "app/sim/PanelPresser.h"

#include "engine/ui/UiDriver.h"

namespace app {

namespace {

struct Choice {
	const char *		path;
	PanelPresser::Pressed pressed;
};

constexpr Choice		kButtons[] = {
	{ "TutorialScreen0/CloseButton", PanelPresser::Pressed::TutorialClose },
	{ "TutorialScreen1/CloseButton", PanelPresser::Pressed::TutorialClose },
	{ "TutorialScreen2/CloseButton", PanelPresser::Pressed::TutorialClose },
	{ "NextHalfPanel/SecondHalfButton", PanelPresser::Pressed::SecondHalf },
	{ "GameOverPanel/ContinueButton", PanelPresser::Pressed::Continue },
	{ "GameOverPanel/MenuButton", PanelPresser::Pressed::Continue },		// the shoot-out's result
};

} // namespace

bool PanelPresser::Ready(const std::string &path, float realSeconds) {
	// Another button starts the reading time from zero, so time spent on one panel does not count
	// for the next.
	if (watching != path) {
		watching = path;
		seen = 0.0f;
	}
	seen += realSeconds;
	return seen >= kReadSeconds;
}

PanelPresser::Pressed PanelPresser::Think(float realSeconds) {
	for (const Choice &c : kButtons) {
		if (!engine::UiDriver::IsPressable(c.path)) {
			continue;
		}
		if (!Ready(c.path, realSeconds)) {
			return Pressed::Nothing;
		}
		watching.clear();
		return engine::UiDriver::Press(c.path) ? c.pressed : Pressed::Nothing;
	}
	watching.clear();
	return Pressed::Nothing;
}

} // namespace app
