#include "app/FirstScene.h"

#include "app/autoplay/MatchSetup.h"
#include "app/penalty/ShootOutRun.h"
#include "career/GameValues.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/text/StringTable.h"
#include "menu/SetLanguage.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PaneltyScene.h"
#include "scenes/SceneRegistry.h"

namespace app {

FirstScene StartFirstScene(engine::Engine &engine, const std::string &asked) {
	FirstScene first;
	first.name = asked.empty() ? scenes::StartupSceneName() : asked;
	career::GameValues::LoadValues();
	// The player's levels reach the mixer whatever scene the run starts in (a match keeps the
	// levels it finds; the menu sets them again when it comes up).
	engine::AudioMixer::Get().SetFloat("Sounds", career::GameValues::SoundVolume);
	engine::AudioMixer::Get().SetFloat("Music", career::GameValues::MusicVolume);
	// The language the player chose on an earlier start, whatever scene comes first.
	if (menu::SetLanguage::ApplyStoredChoice()) {
		engine::Log::Infof("Language: {}", engine::StringTable::CurrentCode());
	}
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
