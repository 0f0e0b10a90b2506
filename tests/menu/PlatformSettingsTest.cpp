// The player's platform settings and what the scenes ask of the platform: the pause on focus loss
// as stored, the game's own web addresses the only ones open, the screen awake while playing.

#include "testkit/game/FlowFixture.h"

#include "career/StoreKeys.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppLife.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "menu/GameLinks.h"
#include "menu/PlatformSettings.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/startup/StartupScene.h"

namespace flowtest {
namespace {

using engine::Platform;
using engine::SettingsStore;
using menu::PlatformSettings;

TEST_F(FlowTest, ThePauseOnFocusLossIsOnUntilThePlayerSwitchesItOff) {
	PlatformSettings::Apply();
	EXPECT_TRUE(engine::AppLife::pauseOnFocusLoss);
	PlatformSettings::SetPauseOnFocusLoss(false);
	EXPECT_EQ(SettingsStore::GetInt(career::keys::PauseOnFocusLoss, -1), 0);
	engine::AppLife::pauseOnFocusLoss = true;	// a new run, on the same store
	PlatformSettings::Apply();
	EXPECT_FALSE(engine::AppLife::pauseOnFocusLoss);

	for (const std::string &address : menu::GameLinks::All()) {
		EXPECT_TRUE(Platform::IsAllowed(address)) << address << " is one of the game's settings yet cannot open";
	}
	EXPECT_EQ(Platform::AllowedAddresses().size(), menu::GameLinks::All().size());
	Platform::AllowAddresses({});
}

TEST_F(FlowTest, TheScreenStaysAwakeWhilePlayingAndMayDimInTheMenus) {
	scenes::RegisterAll();
	QuickMatchFlags();
	ASSERT_TRUE(Engine().Get().StartScene(std::string(scenes::kGamePlay)));
	Engine().Step();
	EXPECT_TRUE(Platform::ScreenKeptAwake());
	engine::SceneManager::Load(std::string(scenes::kStartupScene));
	Engine().Step();
	EXPECT_EQ(engine::SceneManager::ActiveName(), scenes::kStartupScene);
	EXPECT_FALSE(Platform::ScreenKeptAwake());
}

} // namespace
} // namespace flowtest
