/*
 * Fills the main menu scene by delegating everything to the shared menu builder.
 */
#include "scenes/MainMenuScene.h"

#include "engine/core/Scene.h"
#include "menu/MenuRig.h"

namespace scenes {

void BuildMainMenu(engine::Scene &scene) { menu::BuildMenu(scene); }

} // namespace scenes
