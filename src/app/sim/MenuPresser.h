#pragma once
// MenuPresser: the person at the main menu who wants a match of a given length and difficulty:
// reads the privacy note and keeps the team on a first run, then goes home -> PLAY -> QUICK MATCH,
// steps the versus screen's match length and difficulty until they read as wanted and presses
// START. For a tournament match or a challenge it sets the length and difficulty the same way,
// goes back, and takes the tournament's way (groups, next opponent, PLAY MATCH) or the challenge's
// (the challenge, the kit and ball panels, START). Everything by clicking the buttons through the
// UI; it reads only what the screen shows.

#include <string>

namespace app {

enum class MenuRoute { QuickMatch, ShootOut, Tournament, Challenge };

class MenuPresser {
public:
	static constexpr float kReadSeconds = 0.2f;		// real seconds a panel is looked at first

	MenuPresser(int minutes, int difficulty, MenuRoute route = MenuRoute::QuickMatch, int challenge = 0)
		: minutes(minutes), difficulty(difficulty), route(route), challenge(challenge) {}

	// Before each frame in the menu: presses what a person would press now; true once START is pressed.
	bool				Think(float realSeconds);
	bool				Started() const { return started; }

private:
	// The next button to press on what is shown now; empty when nothing is to be pressed.
	std::string			NextButton() const;
	std::string			VersusButton() const;
	std::string			RouteButton() const;
	bool				IsStart(const std::string &button) const;

	int					minutes;
	int					difficulty;
	MenuRoute			route;
	int					challenge;
	bool				matchSet = false;	// length and difficulty read as wanted (the other routes)
	float				seen = 0.0f;
	bool				started = false;
};

} // namespace app
