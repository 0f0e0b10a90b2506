#pragma once
// NewMainMenu: the classic menu's front page: each choice shows the loading window and loads the
// classic scene that holds it, by name; the store's pages open through the game's links.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace menu::classic {

// The classic menu's scenes: the front page, and the menu opened on each of its panels.
inline constexpr const char *kFrontPageScene = "NewMainMenu";
inline constexpr const char *kHomeScene = "Menu";
inline constexpr const char *kQuickPlayScene = "Quickplay";
inline constexpr const char *kTournamentSetUpScene = "tounament_1";
inline constexpr const char *kTournamentScene = "tounament_2";
inline constexpr const char *kSettingsScene = "setting";

class NewMainMenu : public engine::Component {
public:
	engine::GameObject *	loadingWindow = nullptr;		// scene

	void					QuickMatch();
	void					Tornament();
	void					Settings();
	void					RateUs();
	void					More();
	// Back to the game's main menu.
	void					MainMenu();

protected:
	void					Awake() override;

private:
	void					Go(const char *scene);
};

} // namespace menu::classic
