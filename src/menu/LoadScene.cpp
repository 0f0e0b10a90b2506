/*
 * Forwards the given scene name straight to the engine's scene manager.
 */
#include "menu/LoadScene.h"

#include "engine/core/SceneManager.h"

namespace menu {

void LoadScene::LoadSceneName(const std::string &sceneName) { engine::SceneManager::Load(sceneName); }

} // namespace menu
