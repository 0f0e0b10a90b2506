#pragma once
// FirstScene: how a run started from the command line brings up its first scene, headless or in a
// window: the career loaded as the main menu loads it before any match, the match's start flags
// readied when that scene is the match (MatchSetup) or the shoot-out's when it is the shoot-out,
// then the scene built.

#include <string>

namespace engine {
class Engine;
}

namespace app {

struct FirstScene {
	std::string			name;				// the scene asked for, or the start-up scene
	bool				started = false;	// false: no such scene (an error is logged)
	bool				match = false;		// the scene is "GamePlay"
	bool				shootOut = false;	// the scene is "Panelty"
};

FirstScene				StartFirstScene(engine::Engine &engine, const std::string &asked);

} // namespace app
