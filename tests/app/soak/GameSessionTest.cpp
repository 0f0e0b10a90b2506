// The whole-game soak's sessions: a seed plays the same session alone and after another one (so
// `--seed S --matches 1` replays what a batch found), and the random player, however long it is
// left on the settings screen, never asks for the career reset.

#include "app/EngineSetup.h"
#include "app/soak/GameSession.h"
#include "app/soak/SessionPlayer.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "menu/MainManager.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::SettingsStore;
using engine::UiDriver;
namespace keys = career::keys;

class GameSessionTest : public ::testing::Test {
protected:
	void				SetUp() override {
							engine::Log::SetConsoleEnabled(false);
							testkit::ResetRun();
							scenes::RegisterAll();
						}
	void				TearDown() override { testkit::ResetRun(); }
};

TEST_F(GameSessionTest, ASeedPlaysTheSameSessionAloneAndAfterAnother) {
	testkit::TempDir dir;
	// Seed 6 reaches a match and its panels within these steps.
	const soak::SessionVerdict alone = soak::PlaySoakSession(6, 45, dir / "alone", false);
	ASSERT_TRUE(alone.Passed()) << alone.failures.front();
	EXPECT_TRUE(alone.scenes.count("GamePlay")) << "the session no longer reaches a match; pick another seed";
	soak::PlaySoakSession(8, 45, dir / "other", false);
	const soak::SessionVerdict again = soak::PlaySoakSession(6, 45, dir / "again", false);
	EXPECT_EQ(again.history, alone.history);
	EXPECT_EQ(again.frames, alone.frames);
	EXPECT_EQ(again.rewards, alone.rewards);
	EXPECT_EQ(again.purchases, alone.purchases);
}

TEST_F(GameSessionTest, ThePlayerNeverAsksForTheCareerReset) {
	SettingsStore::SetInt(keys::isFirstRun, 1);		// a returning player: the menu opens on its home panel
	engine::Engine game;
	app::InstallGameServices(game, true);
	ASSERT_TRUE(game.StartScene(scenes::kMainMenu));
	soak::SessionPlayer player(5);
	int onSettings = 0;
	for (int step = 0; step < 400; ++step) {
		const auto frame = [&] {
			player.BeforeFrame(1.0f / 60.0f);
			game.Frame(1.0f / 60.0f);
			ASSERT_FALSE(UiDriver::IsVisible("ResetDialog")) << "step " << step;
		};
		// Wherever the player wanders, it is brought back to the settings screen.
		menu::MainManager *menu = menu::MainManager::instance;
		if (engine::SceneManager::ActiveName() != scenes::kMainMenu || !menu) {
			engine::SceneManager::Load(scenes::kMainMenu);
		} else if (!UiDriver::IsVisible("settingsScreen")) {
			menu->OpenSettings(true);
		} else {
			onSettings += 1;
			player.Begin();
		}
		for (int n = 0; n < 12 || player.Acting(); ++n) {
			frame();
		}
	}
	EXPECT_GT(onSettings, 200);
	EXPECT_EQ(SettingsStore::GetInt(keys::isFirstRun), 1);
}

} // namespace
