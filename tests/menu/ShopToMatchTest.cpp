// What the shop sells is what the match shows: a ball and a kit bought in the menu are the ball in
// play and the user's shirts in the next match, every step a button.

#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "looks/FigureRenderer.h"
#include "looks/TeamTable.h"
#include "match/InGameState_Script.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::SettingsStore;
namespace keys = career::keys;

// Runs the real menu and match scenes on one engine with an in-memory store, so the purchase
// travels the same way as a player's: from the shop buttons into the store and the career, and
// from there into the match scene.
TEST(ShopToMatch, TheBallAndKitBoughtAreTheOnesTheNextMatchPlaysWith) {
	testkit::ResetRun();
	SettingsStore::OpenInMemory();
	SettingsStore::SetInt(keys::isFirstRun, 1);
	SettingsStore::SetInt(keys::PlayerMoney, 350);
	engine::Engine engine;
	app::InstallGameServices(engine, true);
	scenes::RegisterAll();
	app::RegisterPlayableMatchScene();
	ASSERT_TRUE(engine.StartScene("mainmenu"));

	// The order matters: the kit is bought first, the balls are reached from the kit screen, and
	// two back buttons lead out to the main menu before play is pressed.
	const std::vector<std::string> presses = {
		"MainMenuScreen/KitsButton", "UniformSelection/BuyKit6", "UniformSelection/BallsButton", "BallSelectionScreen/BuyBall1",
		"BallSelectionScreen/BackButton", "UniformSelection/BackButton", "MainMenuScreen/PlayButton",
		"PlayModeScreen/QuickMatchButton", "MatchViewScreen/PlayButton",
	};
	size_t next = 0;
	// A press is tried on every sixth frame, and next moves on only after a click, so a button
	// that is not pressable yet is tried again six frames later. The limit of 600 frames, ten
	// seconds at 60 a second, ends a run that gets stuck.
	for (int frame = 0; frame < 600 && engine::SceneManager::ActiveName() != "GamePlay"; ++frame) {
		if (next < presses.size() && frame % 6 == 0 && engine::UiDriver::IsPressable(presses[next])) {
			ASSERT_TRUE(engine::UiDriver::Click(presses[next])) << presses[next];
			++next;
		}
		engine.Frame(1.0f / 60.0f);
	}
	// next is the index of the first button not yet pressed, so the message names the step that
	// was never reached.
	ASSERT_EQ(next, presses.size()) << "stuck before " << presses[std::min(next, presses.size() - 1)];
	ASSERT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	engine.Frame(1.0f / 60.0f);
	// 350 less 50 leaves 300 as the price of the kit and the ball together.
	EXPECT_EQ(SettingsStore::GetInt(keys::PlayerMoney), 50);

	const match::InGameState_Script *match = match::FindMatchState();
	ASSERT_NE(match, nullptr);
	// Exactly one ball may be active, the one whose index matches BuyBall1; the free choice must
	// not stay on beside it.
	for (size_t i = 0; i < match->Balls.size(); ++i) {
		EXPECT_EQ(match->Balls[i]->ActiveSelf(), i == 1) << "ball " << i;
	}
	for (engine::GameObject *player : engine::GameObject::FindGameObjectsWithTag("PlayerTeam1")) {
		EXPECT_EQ(player->GetComponent<looks::FigureRenderer>()->Kit(), looks::SelectableKit(6)) << player->Name();
	}
}

} // namespace
