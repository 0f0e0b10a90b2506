#pragma once
// GameSession: one session of the whole game as a new player has it: the game started from its
// start-up scene on a fresh career, a SessionPlayer taking a fixed number of steps through every
// screen it comes to (menus, shop, tournament, challenges, matches, shoot-outs, the classic menu,
// settings), and the game started again whenever the player leaves it. Headless with a fixed frame
// time and everything drawn from the seed, so a seed plays the same session every time.
//
// Checked after every frame: no exception, the career's books (SessionBooks), a screen that goes
// somewhere (ScreenWatch). After every step: no error in the log, every position finite, and the
// store mirrors the career in memory (StoreMirror); after a relaunch, the career loaded equals the
// one the last run left. The first fault ends the session; the verdict holds it with the steps
// taken up to it.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace soak {

struct SessionVerdict {
	uint32_t			seed = 1;
	int					steps = 0;				// steps asked for
	int					taken = 0;				// steps taken
	int					frames = 0;
	int					launches = 0;			// starts of the game, the first included
	int					rewards = 0;			// money paid in, and spent, over the session
	int					purchases = 0;
	std::set<std::string> scenes;				// scenes the player came to
	std::set<std::string> screens;				// screens whose buttons it pressed
	std::vector<std::string> history;			// one line per step, in order
	std::vector<std::string> failures;

	bool				Passed() const { return failures.empty(); }
};

// `dataDir`: where the session's career lives; emptied first. `trace`: each step's line is also
// printed as it is taken (a replay that crashes still shows how far it came).
SessionVerdict			PlaySoakSession(uint32_t seed, int steps, const std::filesystem::path &dataDir, bool trace);

} // namespace soak
