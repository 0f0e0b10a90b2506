#include "app/GameApp.h"

#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "app/sim/SimRunner.h"
#include "engine/core/Random.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunGame(const Options &options) {
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();
	if (options.sim) {
		return RunSim(options);
	}
	return options.headless ? RunHeadless(options) : RunWindowed(options);
}

} // namespace app
