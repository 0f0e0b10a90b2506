#include "app/FirstScene.h"

#include "app/autoplay/MatchSetup.h"
#include "app/penalty/ShootOutRun.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PaneltyScene.h"
#include "scenes/SceneRegistry.h"

namespace app {

FirstScene StartFirstScene(engine::Engine &engine, const std::string &asked) {
	FirstScene first;
	first.name = asked.empty() ? scenes::StartupSceneName() : asked;
	career::GameValues::LoadValues();
	if (!engine::SceneManager::Has(first.name)) {
		engine::Log::Errorf("Unknown scene '{}'", first.name);
		return first;
	}
	first.match = first.name == std::string(scenes::kGamePlay);
	first.shootOut = first.name == std::string(scenes::kPanelty);
	if (first.match) {
		PrepareMatchFlags();
	} else if (first.shootOut) {
		PreparePenaltyFlags();
	}
	first.started = engine.StartScene(first.name);
	return first;
}

} // namespace app
