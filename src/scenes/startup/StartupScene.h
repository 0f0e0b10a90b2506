#pragma once
// StartupScene: the scene the game opens with: on a first start the language panel, then a camera
// flight over the hall, the title fading in with the loading screen, then the main menu loaded
// through that screen.

#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kStartupScene = "startup";
inline constexpr int	kStartupSceneIndex = 0;

void					BuildStartupScene(engine::Scene &scene);

} // namespace scenes
