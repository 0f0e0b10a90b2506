#pragma once
// SceneRegistry: registers every scene builder of the game by name and build index.

#include <string>

namespace scenes {

void					RegisterAll();
std::string				StartupSceneName();

} // namespace scenes
