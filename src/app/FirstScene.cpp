#include "app/FirstScene.h"

#include "app/autoplay/MatchSetup.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "scenes/GamePlayScene.h"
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
	if (first.match) {
		PrepareMatchFlags();
	}
	first.started = engine.StartScene(first.name);
	return first;
}

} // namespace app
