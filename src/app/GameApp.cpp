#include "app/GameApp.h"

#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "engine/core/Random.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunGame(const Options &options) {
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();
	return options.headless ? RunHeadless(options) : RunWindowed(options);
}

} // namespace app
