#pragma once
// MenuRig: puts the main menu into a scene: its canvas with every panel and dialog in drawing
// order, the controller (MainManager) with the dialogs (Popup), the back key (PressAgainToExit),
// the settings and controls screens, and the scene's sound manager with the menu music.
//
// Button paths are the panel's name and the button's: "MainMenuScreen/PlayButton",
// "PlayModeScreen/QuickMatchButton", "TeamSelectScreen/Team7", "MatchViewScreen/PlayButton",
// "UpgradeScreen/SpeedUpgradeButton2", "PrivacyScreen/AcceptButton", "QuitDialog/YesButton".

namespace engine {
class Scene;
}

namespace menu {

class ControlsPanel;
class MainManager;
class Popup;
class PressAgainToExit;
class SettingsPanel;

struct MenuRefs {
	MainManager *			manager = nullptr;
	Popup *					popup = nullptr;
	PressAgainToExit *		back = nullptr;
	SettingsPanel *			settings = nullptr;
	ControlsPanel *			controls = nullptr;
};

MenuRefs				BuildMenu(engine::Scene &scene);

} // namespace menu
