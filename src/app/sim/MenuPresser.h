#pragma once
// MenuPresser: the person at the main menu who wants a quick match of a given length and
// difficulty: reads the privacy note and keeps the team on a first run, then goes home -> PLAY ->
// QUICK MATCH, steps the versus screen's match length and difficulty until they read as wanted and
// presses START. Everything by clicking the buttons through the UI; it reads only what the screen
// shows.

#include <string>

namespace app {

class MenuPresser {
public:
	static constexpr float kReadSeconds = 0.2f;		// real seconds a panel is looked at first

	MenuPresser(int minutes, int difficulty) : minutes(minutes), difficulty(difficulty) {}

	// Before each frame in the menu: presses what a person would press now; true once START is pressed.
	bool				Think(float realSeconds);
	bool				Started() const { return started; }

private:
	// The next button to press on what is shown now; empty when nothing is to be pressed.
	std::string			NextButton() const;

	int					minutes;
	int					difficulty;
	float				seen = 0.0f;
	bool				started = false;
};

} // namespace app
