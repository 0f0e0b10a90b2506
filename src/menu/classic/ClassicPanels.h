#pragma once
// ClassicPanels: the classic menu's screens as short descriptions: the front page, the five panels
// of Menu and the loading window.

#include "engine/ui/UiScreen.h"

#include <string>
#include <vector>

namespace menu::classic {

class Menu;
class NewMainMenu;

engine::UiNode			FrontPage(NewMainMenu &front);
engine::UiNode			LoadingWindow(engine::GameObject *&kept);
// Every panel of Menu; `flags` are the flag pictures its tournament flags show.
std::vector<engine::UiNode> MenuPanels(Menu &m, const std::vector<std::string> &flags);

} // namespace menu::classic
