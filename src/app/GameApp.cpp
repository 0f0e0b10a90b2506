#include "app/GameApp.h"

#include "app/EngineSetup.h"

#include "app/HeadlessRunner.h"
#include "app/sim/SimRunner.h"
#include "app/soak/SoakRunner.h"
#include "app/WindowedRunner.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "menu/PlatformSettings.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunGame(const Options &options) {
	// The soak opens a store per worker process, never the player's own.
	if (options.soak) {
		return soak::RunSoak(options);
	}
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();
	// The run's settings store; without a usable file the game still runs, keeping them in memory.
	engine::SettingsStore::Open(GameDataDir(options.dataDir));
	// The pause on focus loss as the player set it, and the only web addresses this run may open.
	menu::PlatformSettings::Apply();
	int code = 0;
	if (options.sim) {
		code = RunSim(options);
	} else {
		code = options.headless ? RunHeadless(options) : RunWindowed(options);
	}
	engine::SettingsStore::Close();
	return code;
}

} // namespace app
