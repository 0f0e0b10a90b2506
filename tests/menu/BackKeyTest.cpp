// The back key in the menu: the top dialog first, then the open panel, then the offer to leave,
// which a second press within three seconds takes.

#include "MenuFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "menu/MainManager.h"
#include "menu/Popup.h"
#include "testkit/Keys.h"

namespace menutest {

TEST_F(MenuTest, BackClosesTheDialogThenThePanelThenOffersToLeave) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/QuickMatchButton");
	Press("MatchViewScreen/UpgradeButton");
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(1);		// out of money: the notice over the upgrade panel
	ASSERT_TRUE(Visible("InsufficientCashDialog"));

	Back();
	EXPECT_FALSE(Visible("InsufficientCashDialog"));
	EXPECT_TRUE(Visible("UpgradeScreen"));
	Back();
	EXPECT_FALSE(Visible("UpgradeScreen"));
	EXPECT_TRUE(Visible("MatchViewScreen"));
	Back();
	EXPECT_TRUE(Visible("PlayModeScreen"));
	Back();
	EXPECT_TRUE(Visible("MainMenuScreen/PlayButton"));
	EXPECT_FALSE(Visible("PressAgainToast"));
	Back();
	EXPECT_TRUE(Visible("PressAgainToast"));
	EXPECT_FALSE(Engine().Get().QuitRequested());		// the press that showed it is not the second
}

TEST_F(MenuTest, TwoBackPressesWithinTheNoticesTimeLeaveTheGame) {
	ReturningPlayer();
	StartMenu();
	Back();
	ASSERT_TRUE(Visible("PressAgainToast"));
	StepSeconds(4.0f);
	EXPECT_FALSE(Visible("PressAgainToast"));
	Back();												// too late: only the notice again
	EXPECT_TRUE(Visible("PressAgainToast"));
	EXPECT_FALSE(Engine().Get().QuitRequested());
	StepSeconds(2.0f);
	Back();
	EXPECT_TRUE(Engine().Get().QuitRequested());
}

TEST_F(MenuTest, TheQuitDialogLeavesOnlyWhenConfirmed) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/ExitButton");
	Press("QuitDialog/NoButton");
	EXPECT_FALSE(Visible("QuitDialog"));
	EXPECT_FALSE(Engine().Get().QuitRequested());
	Press("MainMenuScreen/ExitButton");
	Press("QuitDialog/YesButton");
	EXPECT_TRUE(Engine().Get().QuitRequested());
}

// The message box shows the text it is given, in the player's language, until OK or the back key.
TEST_F(MenuTest, TheMessageBoxShowsItsTextUntilClosed) {
	ReturningPlayer();
	StartMenu();
	menu::Popup::instance->ShowDefaultPopup("popup.rewarded", true);
	Engine().Step();
	EXPECT_EQ(TextOf("DefaultPopup/DefaultPopupBodyText"), "You have been rewarded 100 xp points.");
	Press("DefaultPopup/OkButton");
	EXPECT_FALSE(Visible("DefaultPopup"));
	menu::Popup::instance->ShowDefaultPopup("popup.insufficient", true);
	Engine().Step();
	Back();
	EXPECT_FALSE(Visible("DefaultPopup"));
	EXPECT_TRUE(Visible("MainMenuScreen/PlayButton"));
	EXPECT_FALSE(Visible("PressAgainToast"));		// the press closed the box and did nothing more
}

// The keyboard alone reaches a match: each panel opens with its way on focused.
TEST_F(MenuTest, TheKeyboardAloneStartsAQuickMatch) {
	ReturningPlayer();
	StartMenu();
	auto tap = [&](engine::KeyCode key) { testkit::TapKey(Engine(), key); };
	tap(engine::KeyCode::DownArrow);
	tap(engine::KeyCode::UpArrow);
	tap(engine::KeyCode::Return);
	ASSERT_TRUE(Visible("PlayModeScreen/QuickMatchButton"));
	tap(engine::KeyCode::Return);
	ASSERT_TRUE(Visible("MatchViewScreen/PlayButton"));
	tap(engine::KeyCode::Return);
	EXPECT_TRUE(Engine().StepUntil([] { return engine::SceneManager::ActiveName() == "GamePlay"; }, 30));
}

} // namespace menutest
