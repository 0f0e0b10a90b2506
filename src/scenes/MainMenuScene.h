#pragma once
// MainMenuScene: builds the main menu scene "mainmenu": the menu's canvas with every panel and
// dialog, its controller and the menu music (menu::BuildMenu), over a dark backdrop.

#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kMainMenu = "mainmenu";
inline constexpr int	kMainMenuIndex = 1;

void					BuildMainMenu(engine::Scene &scene);

} // namespace scenes
