#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toast.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// Shown from the moment a mode starts until its scene replaces the menu; nothing on it to press.
UiNode LoadingPanel(MainManager &m) {
	return UiNode::Panel("LoadingScreen", look::kBackground).Hidden().Focus().KeepObject(m.LoadingScreen).Children({
		UiNode::Label("LoadingText", "loading.title").At(Place::Center).Size(600.0f, 80.0f).Font(48.0f).Bold(),
	});
}

} // namespace menu
