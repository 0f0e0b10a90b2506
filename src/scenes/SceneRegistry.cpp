#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "looks/GameSprites.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PaneltyScene.h"
#include "scenes/classic/ClassicScenes.h"
#include "scenes/startup/StartupScene.h"

namespace scenes {

namespace {

// The clocks the scenes run on. The match's forces (a throw-in's push over one step, the shots)
// are tuned to a 0.02 s physics step; a scene with finer physics declares its own step, and the
// scene loaded after it gets its own back.
constexpr engine::SceneTiming kMatchClock{ 0.02f, engine::Time::kDefaultMaximumDelta };
constexpr engine::SceneTiming kStartupClock{ 0.02f, engine::Time::kDefaultMaximumDelta };
constexpr engine::SceneTiming kMenuClock{ 0.02f, engine::Time::kDefaultMaximumDelta };

} // namespace

void RegisterAll() {
	// The start-up scene: the intro flight over the hall, then the menu.
	engine::SceneManager::Register(std::string(kStartupScene), kStartupSceneIndex, BuildStartupScene, kStartupClock);
	engine::SceneManager::Register(std::string(kMainMenu), kMainMenuIndex, BuildMainMenu, kMenuClock);
	engine::SceneManager::RegisterSteps(std::string(kGamePlay), kGamePlayIndex, PlanGamePlay, kMatchClock);
	engine::SceneManager::Register(std::string(kPanelty), kPaneltyIndex, BuildPanelty, kPaneltyTiming);
	RegisterClassicScenes();
	// The scenes' images name the game's flags and meter; they are painted when first drawn.
	looks::InstallGameSprites();
}

std::string StartupSceneName() { return std::string(kStartupScene); }

} // namespace scenes
