#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "scenes/GamePlayScene.h"

namespace scenes {

namespace {
constexpr const char *kStartup = "startup";
}

void RegisterAll() {
	// The start-up scene; it gains its intro flight and hand-over to the menu with the game's scenes.
	engine::SceneManager::Register(kStartup, 0, [](engine::Scene &) {});
	engine::SceneManager::Register(std::string(kGamePlay), kGamePlayIndex, BuildGamePlay);
}

std::string StartupSceneName() { return kStartup; }

} // namespace scenes
