// A whole visit, as a new player makes it: the privacy note, team 7, a speed upgrade, a quick
// match played by the autoplay to full time, and CONTINUE back to the menu, every step a button.

#include "app/autoplay/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::SettingsStore;
namespace keys = career::keys;

TEST(MenuToMatch, ANewPlayerPicksTeamSevenUpgradesPlaysAndComesBack) {
	testkit::ResetRun();
	SettingsStore::OpenInMemory();
	engine::Engine engine;
	app::InstallGameServices(engine, true);
	scenes::RegisterAll();
	app::RegisterPlayableMatchScene();
	ASSERT_TRUE(engine.StartScene("mainmenu"));

	const std::vector<std::string> presses = {
		"PrivacyScreen/AcceptButton", "TeamSelectScreen/Team7", "TeamSelectScreen/DoneButton",
		"MainMenuScreen/PlayButton", "PlayModeScreen/QuickMatchButton", "MatchViewScreen/UpgradeButton",
		"UpgradeScreen/SpeedUpgradeButton2", "UpgradeScreen/BackButton", "MatchViewScreen/PlayButton",
		"GameOverPanel/ContinueButton",
	};
	size_t next = 0;
	bool played = false;
	app::Autoplay autoplay(1);
	constexpr float kFrame = 1.0f / 60.0f;
	for (int frame = 0; frame < app::MatchFrameLimit(5, 60) && !(played && engine::SceneManager::ActiveName() == "mainmenu"); ++frame) {
		// One press every few frames, each once its button is shown, as a person reads and taps.
		if (next < presses.size() && frame % 10 == 0 && engine::UiDriver::IsVisible(presses[next])) {
			ASSERT_TRUE(engine::UiDriver::Click(presses[next])) << presses[next];
			++next;
		}
		played = played || engine::SceneManager::ActiveName() == "GamePlay";
		if (played) {
			autoplay.Think(engine::Input::Scripted(), kFrame);
		}
		engine.Frame(kFrame);
	}
	ASSERT_EQ(next, presses.size()) << "stuck before " << presses[std::min(next, presses.size() - 1)];
	EXPECT_EQ(engine::SceneManager::ActiveName(), "mainmenu");

	const int reward = SettingsStore::GetInt(keys::score_player) > SettingsStore::GetInt(keys::score_opponent) ? 50
					 : SettingsStore::GetInt(keys::score_player) < SettingsStore::GetInt(keys::score_opponent) ? 20 : 35;
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 7);
	EXPECT_EQ(SettingsStore::GetInt("Team7Speed"), 60);
	EXPECT_EQ(SettingsStore::GetInt(keys::PlayerMoney), 500 - 100 + reward);
	EXPECT_EQ(SettingsStore::GetInt(keys::isFirstRun), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::TotalMatchesStarted), 1);
	testkit::ResetRun();
}

} // namespace
