// Checks the screenshot the real windowed game wrote of the main menu's home panel (the smoke test
// in CMakeLists.txt prepares a returning player's career, runs `futsal --scene mainmenu ...
// --screenshot` and hands the file over).

#include "career/StoreKeys.h"
#include "engine/render/Color.h"
#include "engine/store/SettingsStore.h"
#include "testkit/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace engine;

const char *SmokeData() { return std::getenv("FUTSAL_SMOKE_DATA"); }

} // namespace

// A career past its first run, so the menu opens on the home panel rather than the privacy note.
TEST(MenuScreenshot, PrepareAReturningPlayer) {
	if (!SmokeData()) {
		GTEST_SKIP() << "run through ctest: window_smoke_menu";
	}
	ASSERT_TRUE(SettingsStore::Open(SmokeData()));
	SettingsStore::SetInt(career::keys::isFirstRun, 1);
	SettingsStore::SetInt(career::keys::PlayerMoney, 750);
	ASSERT_TRUE(SettingsStore::Save());
	SettingsStore::Close();
}

TEST(MenuScreenshot, ShowsTheHomePanelWithItsButtonsTitleAndCurrency) {
	const char *png = std::getenv("FUTSAL_SMOKE_PNG");
	if (!png || !SmokeData()) {
		GTEST_SKIP() << "run through ctest: window_smoke_menu";
	}
	const auto pic = screenpicture::Load(png);
	ASSERT_EQ(pic.width, 1280) << "no screenshot at " << png;
	ASSERT_EQ(pic.height, 720);
	// The menu's dark backdrop behind everything, the light buttons down the middle, the big white
	// title above them, the currency in yellow at the top right and the row of links at the bottom.
	EXPECT_GT(pic.Share(Vec4(0.05f, 0.09f, 0.18f, 1.0f), 12), 0.5f) << "no backdrop";
	EXPECT_GT(pic.Share(Vec4(0.95f, 0.97f, 1.0f, 1.0f), 20, 0.35f, 0.25f, 0.65f, 0.8f), 0.25f) << "no buttons";
	EXPECT_GT(pic.Share(Vec4(1.0f, 1.0f, 1.0f, 1.0f), 30, 0.3f, 0.08f, 0.7f, 0.22f), 0.08f) << "no title";
	EXPECT_GT(pic.Share(Vec4(1.0f, 0.8f, 0.15f, 1.0f), 60, 0.75f, 0.0f, 1.0f, 0.12f), 0.01f) << "no currency";
	EXPECT_GT(pic.Share(Vec4(0.95f, 0.97f, 1.0f, 1.0f), 20, 0.15f, 0.85f, 0.85f, 1.0f), 0.15f) << "no links";
}
