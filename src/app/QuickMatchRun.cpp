#include "app/QuickMatchRun.h"

#include "career/GameValues.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "flow/MatchFlowRig.h"
#include "flow/QuickMatch.h"
#include "scenes/GamePlayScene.h"

#include <string>

namespace app {

using career::GameValues;

void RegisterPlayableMatchScene() {
	engine::SceneManager::Register(std::string(scenes::kGamePlay), scenes::kGamePlayIndex, [](engine::Scene &scene) {
		scenes::BuildGamePlay(scene);
		flow::EnsureMatchFlow(scene);
	});
}

void SetUpQuickMatch(int minutes, int difficulty) {
	engine::Time::SetScale(1.0f);
	GameValues::LoadValues();
	GameValues::GameTime = minutes;
	GameValues::GameDifficulity = difficulty;
	GameValues::Save();
	flow::SetQuickMatchFlags(flow::DrawOpponent(GameValues::SelectedTeam));
}

int MatchFrameLimit(int minutes, int fps) { return (minutes * 60 * 3 + 600) * fps; }

} // namespace app
