#pragma once
// SceneRegistry: registers every scene builder of the game by name and build index, and the
// game's own pictures the scenes' images name.

#include <string>

namespace scenes {

void					RegisterAll();
std::string				StartupSceneName();

} // namespace scenes
