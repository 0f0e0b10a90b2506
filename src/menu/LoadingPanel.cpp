#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/LoadingManager.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// Shown from the moment a mode starts until its scene replaces the menu, with the load's progress;
// nothing on it to press.
UiNode LoadingPanel(MainManager &m) {
	return LoadingManager::Describe({}, false).Focus().KeepObject(m.LoadingScreen);
}

} // namespace menu
