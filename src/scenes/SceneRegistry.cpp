#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "looks/GameSprites.h"
#include "scenes/GamePlayScene.h"
#include "scenes/startup/StartupScene.h"

namespace scenes {

void RegisterAll() {
	// The start-up scene: the intro flight over the hall, then the menu (a quick match until the
	// menu is part of the build).
	engine::SceneManager::Register(std::string(kStartupScene), kStartupSceneIndex, BuildStartupScene);
	engine::SceneManager::Register(std::string(kGamePlay), kGamePlayIndex, BuildGamePlay);
	// The scenes' images name the game's flags and meter; they are painted when first drawn.
	looks::InstallGameSprites();
}

std::string StartupSceneName() { return std::string(kStartupScene); }

} // namespace scenes
