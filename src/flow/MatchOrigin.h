#pragma once
// MatchOrigin: the menu a match was started from, so that leaving it (continue after full time,
// the pause window's menu) goes back there rather than always to the main menu.
//
// A front end of its own (the classic menu) names its scene as it starts a match; a restart and
// the second half keep it; leaving for the menu spends it, so the next match, wherever it is
// started, goes back to the main menu unless its own start says otherwise. A new run starts with
// the main menu.

#include <string>
#include <string_view>

namespace flow {

class MatchOrigin {
public:
	static constexpr std::string_view kMainMenu = "mainmenu";

	static void			StartedFrom(std::string_view menuScene);
	// The scene leaving the match goes to.
	static const std::string &MenuScene();
	// Leaving for the menu: the scene to load, and the next match comes from the main menu again.
	static std::string	Spend();
};

} // namespace flow
