/*
 * Works out from what is on screen which menu button comes next, and presses it once something
 * pressable has been up for the reading time. Think runs every frame: it asks NextButton for a
 * path, presses it through UiDriver and updates the state kept between frames. matchSet lets the
 * tournament and challenge routes visit the versus screen first and then go their own way; started
 * ends the work.
 */
#include "app/sim/MenuPresser.h"

#include "engine/core/GameObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

using engine::UiDriver;

constexpr int			kLadder[] = { 5, 10, 15, 30, 45 };
constexpr const char *	kDifficulties[] = { "difficulty.easy", "difficulty.normal", "difficulty.hard" };

std::string Shown(const char *path) {
	const engine::GameObject *o = UiDriver::Find(path);
	const engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
	return label ? label->Shown() : std::string();
}

// Which way to step a ladder from what it reads to what is wanted: -1, 0 or +1.
int Direction(const std::string &shown, const std::vector<std::string> &rungs, int wanted) {
	// A text that matches no rung counts as rung 0. With rung 2 shown and 4 wanted the result is 1
	// - 0 = +1; with 1 wanted it is 0 - 1 = -1.
	const auto at = std::find(rungs.begin(), rungs.end(), shown);
	const int now = at == rungs.end() ? 0 : static_cast<int>(at - rungs.begin());
	return (wanted > now) - (wanted < now);
}

} // namespace

// On the versus screen: the length, then the difficulty, then on (or, for the other routes, back).
std::string MenuPresser::VersusButton() const {
	std::vector<std::string> lengths;
	for (int m : kLadder) {
		lengths.push_back(engine::StringTable::Format("match.minutes", std::vector<std::string>{ std::to_string(m) }));
	}
	// minutes has to be one of kLadder: 15 gives rung 2, while a value not in it gives 5, above
	// every rung Direction can find, and so a step up each time.
	const int rung = static_cast<int>(std::find(std::begin(kLadder), std::end(kLadder), minutes) - std::begin(kLadder));
	// One step per call: the label is read again on the next one, so no count of presses is kept.
	if (const int step = Direction(Shown("MatchViewScreen/TimeText"), lengths, rung)) {
		return step > 0 ? "MatchViewScreen/TimeNextButton" : "MatchViewScreen/TimePrevButton";
	}
	std::vector<std::string> levels;
	for (const char *key : kDifficulties) {
		levels.push_back(engine::StringTable::Get(key));
	}
	if (const int step = Direction(Shown("MatchViewScreen/DifficultyText"), levels, difficulty)) {
		return step > 0 ? "MatchViewScreen/DifficultyNextButton" : "MatchViewScreen/DifficultyPrevButton";
	}
	const bool here = route == MenuRoute::QuickMatch || route == MenuRoute::ShootOut;
	return here ? "MatchViewScreen/PlayButton" : "MatchViewScreen/BackButton";
}

// The tournament's and the challenge's panels, in the order they come.
std::string MenuPresser::RouteButton() const {
	const std::string picked = "ChallangeScreen/Challange" + std::to_string(challenge);
	for (const std::string &path : { std::string("TournamentMatchScreen/PlayButton"), std::string("TournamentScreen/NextButton"),
									 std::string("BallSelectionScreen/PlayButton"), std::string("UniformSelection/NextButton"), picked }) {
		if (UiDriver::IsPressable(path)) {
			return path;
		}
	}
	return {};
}

bool MenuPresser::IsStart(const std::string &button) const {
	switch (route) {
	case MenuRoute::Tournament: return button == "TournamentMatchScreen/PlayButton";
	case MenuRoute::Challenge: return button == "BallSelectionScreen/PlayButton";
	default: return button == "MatchViewScreen/PlayButton";		// a quick match or a shoot-out
	}
}

// The first pressable button wins, so the one-off panels are answered before the versus screen,
// and the main menu's PLAY is taken only when nothing above it can be pressed.
std::string MenuPresser::NextButton() const {
	for (const char *path : { "PrivacyScreen/AcceptButton", "TeamSelectScreen/DoneButton", "TournamentWonScreen/ContinueButton",
							  "InsufficientCashDialog/OkButton" }) {
		if (UiDriver::IsPressable(path)) {
			return path;
		}
	}
	if (UiDriver::IsPressable("MatchViewScreen/PlayButton")) {
		return VersusButton();
	}
	if (const std::string on = RouteButton(); !on.empty()) {
		return on;
	}
	if (UiDriver::IsPressable("PlayModeScreen/QuickMatchButton")) {
		if (route == MenuRoute::ShootOut) {
			return "PlayModeScreen/PenaltiesButton";
		}
		// Until matchSet is true the tournament and challenge routes also go in by QUICK MATCH,
		// because the length and difficulty are set on its versus screen.
		if (route == MenuRoute::QuickMatch || !matchSet) {
			return "PlayModeScreen/QuickMatchButton";
		}
		return route == MenuRoute::Tournament ? "PlayModeScreen/TournamentButton" : "PlayModeScreen/ChallangeButton";
	}
	if (UiDriver::IsPressable("MainMenuScreen/PlayButton")) {
		return "MainMenuScreen/PlayButton";
	}
	return {};
}

bool MenuPresser::Think(float realSeconds) {
	if (started) {
		return true;
	}
	const std::string button = NextButton();
	if (button.empty()) {
		seen = 0.0f;
		return false;
	}
	seen += realSeconds;
	if (seen < kReadSeconds) {
		return false;
	}
	seen = 0.0f;
	const bool pressed = UiDriver::Press(button);
	// VersusButton names BackButton only when neither text needs another step, so a press that
	// went through means both are set. A failed press changes neither flag and is tried again
	// after another reading time.
	matchSet = matchSet || (pressed && button == "MatchViewScreen/BackButton");
	started = pressed && IsStart(button);
	return started;
}

} // namespace app
