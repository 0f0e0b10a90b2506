// The main menu as a player works it: the first run, the team and its upgrades, the match set-up,
// the versus screen's opponent, the start of a mode, and the faults mended on the way.

#include "MenuFixture.h"

#include "career/GameValues.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "flow/MatchAdPlacements.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "menu/GameLinks.h"
#include "menu/MainManager.h"

#include <set>

namespace menutest {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

float FillOf(const std::string &path) {
	return engine::UiDriver::Find(path)->GetComponent<engine::Image>()->fillAmount;
}

std::string SpriteOf(const std::string &path) {
	return engine::UiDriver::Find(path)->GetComponent<engine::Image>()->sprite;
}

} // namespace

TEST_F(MenuTest, AFirstRunReadsThePrivacyNoteThenPicksATeam) {
	StartMenu();
	EXPECT_TRUE(Visible("PrivacyScreen/AcceptButton"));
	EXPECT_TRUE(Visible("TeamSelectScreen"));
	EXPECT_EQ(TextOf("MainMenuScreen/CashText"), "500xp");
	Press("PrivacyScreen/AcceptButton");
	EXPECT_FALSE(Visible("PrivacyScreen"));
	EXPECT_EQ(SettingsStore::GetInt(keys::isFirstRun), 1);

	Press("TeamSelectScreen/Team7");
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 7);
	EXPECT_TRUE(Visible("TeamSelectScreen/Team7/Highlight"));
	EXPECT_FALSE(Visible("TeamSelectScreen/Team0/Highlight"));
	EXPECT_EQ(SpriteOf("TeamSelectScreen/TopBarFlag"), "flag/7");
	EXPECT_EQ(TextOf("TeamSelectScreen/SpeedPercentage"), "50");
	Press("TeamSelectScreen/DoneButton");
	EXPECT_TRUE(Visible("MainMenuScreen/PlayButton"));

	// The next start of the menu asks nothing again.
	StartMenu();
	EXPECT_FALSE(Visible("PrivacyScreen"));
	EXPECT_FALSE(Visible("TeamSelectScreen"));
	EXPECT_TRUE(Visible("MainMenuScreen/PlayButton"));
}

// The list holds more teams than fit: the last ones are out of sight until the list is scrolled to
// them, as a person scrolls before tapping.
TEST_F(MenuTest, TeamsFurtherDownTheListArePressedOnceScrolledTo) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/TeamButton");
	EXPECT_FALSE(engine::UiDriver::IsPressable("TeamSelectScreen/Team30"));
	EXPECT_TRUE(engine::UiDriver::ScrollIntoView("TeamSelectScreen/Team30"));
	Engine().Step();
	EXPECT_FALSE(engine::UiDriver::IsPressable("TeamSelectScreen/Team0"));
	Press("TeamSelectScreen/Team30");
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 30);
	EXPECT_FALSE(engine::UiDriver::ScrollIntoView("MainMenuScreen/PlayButton"));	// hidden, and in no list
}

TEST_F(MenuTest, FiveSpeedUpgradesFillTheRatingAndTheButtonsStopThere) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/TeamButton");
	for (int i = 0; i < 5; ++i) {
		Press("TeamSelectScreen/SpeedUpgradeButton");
	}
	EXPECT_EQ(GameValues::Speed[3], 100);
	EXPECT_EQ(GameValues::PlayerMoney, 0);
	EXPECT_EQ(SettingsStore::GetInt("Team3Speed"), 100);
	EXPECT_EQ(SettingsStore::GetInt(keys::PlayerMoney), 0);
	EXPECT_FLOAT_EQ(FillOf("TeamSelectScreen/SpeedImage"), 1.0f);
	EXPECT_FALSE(Interactable("TeamSelectScreen/SpeedUpgradeButton"));
	EXPECT_FALSE(Interactable("UpgradeScreen/SpeedUpgradeButton2"));
	EXPECT_FALSE(engine::UiDriver::Find("UpgradeScreen/SpeedPrice")->ActiveSelf());
	EXPECT_TRUE(engine::UiDriver::Find("UpgradeScreen/AttackPrice")->ActiveSelf());
	EXPECT_FALSE(engine::UiDriver::Click("TeamSelectScreen/SpeedUpgradeButton"));

	// Out of money: the notice, and nothing changes.
	Press("TeamSelectScreen/AttackUpgradeButton");
	EXPECT_TRUE(Visible("InsufficientCashDialog/OkButton"));
	EXPECT_EQ(GameValues::Attack[3], 30);
	Press("InsufficientCashDialog/OkButton");
	EXPECT_FALSE(Visible("InsufficientCashDialog"));
}

// The operation itself holds the ceiling, whatever the buttons show: a stored 95 ends at 100 and a
// full rating is never charged for.
TEST_F(MenuTest, AnUpgradeNeverTakesARatingPastOneHundred) {
	ReturningPlayer();
	SettingsStore::SetInt("Team3Power", 95);
	SettingsStore::SetInt("Team3Speed", 100);
	SettingsStore::SetInt(keys::PlayerMoney, 99);
	StartMenu();
	Menu().BuyUpgrade(2);
	EXPECT_TRUE(Visible("InsufficientCashDialog"));
	EXPECT_EQ(GameValues::Power[3], 95);

	GameValues::PlayerMoney = 300;
	Menu().BuyUpgrade(2);
	Menu().BuyUpgrade(2);
	Menu().BuyUpgrade(0);
	Menu().BuyUpgrade(3);
	EXPECT_EQ(GameValues::Power[3], 100);
	EXPECT_EQ(GameValues::Speed[3], 100);
	EXPECT_EQ(GameValues::PlayerMoney, 200);
	EXPECT_EQ(SettingsStore::GetInt("Team3Power"), 100);
}

TEST_F(MenuTest, MatchLengthAndDifficultyStepWithinTheirLaddersAndSave) {
	struct Case {
		int				minutes;
		const char *	button;
		const char *	shown;
	};
	const Case lengths[] = {
		{ 5, "MatchViewScreen/TimeNextButton", "10 MINs" },
		{ 45, "MatchViewScreen/TimeNextButton", "45 MINs" },
		{ 5, "MatchViewScreen/TimePrevButton", "5 MINs" },
		{ 30, "MatchViewScreen/TimePrevButton", "15 MINs" },
	};
	ReturningPlayer();
	for (const Case &c : lengths) {
		SettingsStore::SetInt(keys::GameTime, c.minutes);
		StartMenu();
		Press("MainMenuScreen/PlayButton");
		Press("PlayModeScreen/QuickMatchButton");
		Press(c.button);
		EXPECT_EQ(TextOf("MatchViewScreen/TimeText"), c.shown) << c.minutes << " " << c.button;
		EXPECT_EQ(std::to_string(SettingsStore::GetInt(keys::GameTime)) + " MINs", c.shown);
	}
	const char *names[] = { "EASY", "NORMAL", "HARD" };
	for (int d = 0; d < 3; ++d) {
		SettingsStore::SetInt(keys::GameDifficulity, d);
		StartMenu();
		Press("MainMenuScreen/PlayButton");
		Press("PlayModeScreen/QuickMatchButton");
		EXPECT_EQ(TextOf("MatchViewScreen/DifficultyText"), names[d]);
		SettingsStore::DeleteKey(keys::GameDifficulity);	// shows the save happens even at the top
		Press("MatchViewScreen/DifficultyNextButton");
		EXPECT_EQ(TextOf("MatchViewScreen/DifficultyText"), names[std::min(d + 1, 2)]);
		EXPECT_EQ(SettingsStore::GetInt(keys::GameDifficulity, -1), std::min(d + 1, 2));
	}
}

// Found by the whole-game soak: the formation lived in memory only until some later save, so a
// player who picked one and left the game lost it.
TEST_F(MenuTest, TheFormationPickedIsKeptAtOnce) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/QuickMatchButton");
	Press("MatchViewScreen/FormationButton");
	Press("FieldPositionScreen/Formation2");
	EXPECT_EQ(SettingsStore::GetInt(keys::FieldPositionsSet), 2);
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	Press("FieldPositionScreen/BackButton");
	StartMenu();
	EXPECT_EQ(GameValues::FieldPositionsSet, 2);
}

TEST_F(MenuTest, TheVersusScreenShowsBothTeamsAndNeverDrawsTheUsersOwn) {
	ReturningPlayer(7);
	SettingsStore::SetInt("Team7Speed", 100);
	SettingsStore::SetInt("Team7Attack", 100);
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	std::set<int> drawn;
	for (int i = 0; i < 400; ++i) {
		Menu().OpenMatchScreen();
		drawn.insert(SettingsStore::GetInt(keys::flag_oplayer_no));
	}
	EXPECT_EQ(drawn.size(), 31u);
	EXPECT_FALSE(drawn.contains(7));
	const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
	EXPECT_EQ(SpriteOf("MatchViewScreen/PlayerFlag_MatchScreen"), "flag/7");
	EXPECT_EQ(SpriteOf("MatchViewScreen/OpponentPlayerFlag_MatchScreen"), "flag/" + std::to_string(opponent));
	EXPECT_FLOAT_EQ(FillOf("MatchViewScreen/PlayerStrengthFill"), 230.0f / 300.0f);
	EXPECT_FLOAT_EQ(FillOf("MatchViewScreen/OPlayerStrengthFill"), 110.0f / 300.0f);

	// Closing the upgrade panel on the way to a match draws a new opponent.
	Press("MatchViewScreen/UpgradeButton");
	std::set<int> afterUpgrades;
	for (int i = 0; i < 20; ++i) {
		Menu().OpenUpgradeScreen(false);
		afterUpgrades.insert(SettingsStore::GetInt(keys::flag_oplayer_no));
	}
	EXPECT_GT(afterUpgrades.size(), 1u);
	EXPECT_TRUE(Visible("MatchViewScreen/PlayButton"));
}

TEST_F(MenuTest, AQuickMatchStartsThroughTheLoadingScreenWithItsFlags) {
	ReturningPlayer(3);
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/QuickMatchButton");
	const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
	ASSERT_TRUE(engine::UiDriver::Click("MatchViewScreen/PlayButton"));
	EXPECT_TRUE(Visible("LoadingScreen/LoadingText"));
	EXPECT_EQ(SettingsStore::GetInt(keys::is_match_start), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::is_Quickmatch), 1);
	EXPECT_FALSE(career::IsSecondHalf());
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), opponent);
	EXPECT_TRUE(Engine().StepUntil([] { return engine::SceneManager::ActiveName() == "GamePlay"; }, 30));
}

TEST_F(MenuTest, AShootOutStartsFromItsModeThroughTheVersusScreen) {
	ReturningPlayer(4);
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/PenaltiesButton");
	const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
	EXPECT_NE(opponent, 4);
	Press("MatchViewScreen/PlayButton");
	EXPECT_TRUE(Engine().StepUntil([] { return engine::SceneManager::ActiveName() == "Panelty"; }, 30));
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), opponent);
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 4);
}

// Nothing to load (no mode, a challenge of neither kind): the loading screen never comes up, so the
// player is not left on it.
TEST_F(MenuTest, WithNothingToLoadTheMenuStaysUsable) {
	ReturningPlayer();
	StartMenu();
	for (const char *mode : { "", "Challange", "Nonsense" }) {
		Menu().SetGameMode(mode);
		EXPECT_FALSE(Menu().LoadGamePlay()) << mode;
		EXPECT_FALSE(Visible("LoadingScreen")) << mode;
		EXPECT_FALSE(engine::SceneManager::ChangePending()) << mode;
	}
	engine::SceneManager::Unregister("Panelty");
	Menu().SetGameMode("Palenties");
	EXPECT_FALSE(Menu().LoadGamePlay());
	EXPECT_FALSE(Visible("LoadingScreen"));
	Press("MainMenuScreen/PlayButton");
	EXPECT_TRUE(Visible("PlayModeScreen/QuickMatchButton"));
}

// The shoot-out and the challenges skip the versus screen: on a fresh career the stored opponent
// is team 0, the user's own; a stored team out of range is no team. Both draw a real opponent.
TEST_F(MenuTest, AModeThatSkipsTheVersusScreenNeverPlaysTheUsersOwnTeam) {
	struct Case {
		int				user;
		int				stored;		// -1: absent
		bool			kept;
	};
	for (const Case c : { Case{ 0, -1, false }, Case{ 5, 5, false }, Case{ 5, 40, false }, Case{ 5, -7, false }, Case{ 5, 9, true } }) {
		SettingsStore::DeleteAll();
		ReturningPlayer(c.user);
		if (c.stored != -1) {
			SettingsStore::SetInt(keys::flag_oplayer_no, c.stored);
		}
		StartMenu();
		Menu().SetGameMode("Palenties");
		ASSERT_TRUE(Menu().LoadGamePlay());
		const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
		EXPECT_NE(opponent, c.user) << c.stored;
		EXPECT_TRUE(opponent >= 0 && opponent < 32) << c.stored;
		EXPECT_EQ(opponent == c.stored, c.kept) << c.stored;
		engine::SceneManager::ClearPending();
	}
}

// Changing team ends a running tournament, asked first; the end reaches the store with the team's
// own save, so leaving the game right after never keeps the old tournament for the new team.
TEST_F(MenuTest, ChangingTeamDuringATournamentAsksAndEndsItInTheSameSave) {
	ReturningPlayer(3);
	SettingsStore::SetInt(keys::TournamentStatus, 1);
	SettingsStore::SetInt(keys::TournamentStage, 2);
	SettingsStore::SetInt(keys::IsTournamentMatch, 1);
	StartMenu();
	Press("MainMenuScreen/TeamButton");
	Press("TeamSelectScreen/DoneButton");
	EXPECT_EQ(GameValues::TournamentStage, 2);		// opening and closing the list ends nothing

	Press("MainMenuScreen/TeamButton");
	Press("TeamSelectScreen/Team9");
	EXPECT_TRUE(Visible("ChangeTeamPopup/YesButton"));
	Press("ChangeTeamPopup/NoButton");
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 3);
	EXPECT_EQ(SettingsStore::GetInt(keys::TournamentStatus), 1);

	Press("TeamSelectScreen/Team9");
	Press("ChangeTeamPopup/YesButton");
	EXPECT_FALSE(Visible("ChangeTeamPopup"));
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 9);
	EXPECT_EQ(SettingsStore::GetInt(keys::TournamentStatus), 0);
	EXPECT_EQ(SettingsStore::GetInt(keys::TournamentStage), 0);
	EXPECT_EQ(SettingsStore::GetInt(keys::IsTournamentMatch), 0);
}

TEST_F(MenuTest, StatisticsShowTheLifetimeFiguresAndTheWinChance) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/StatsButton");
	EXPECT_TRUE(Visible("StatsScreen/noStats"));
	EXPECT_EQ(TextOf("StatsScreen/WinChances"), "50");
	EXPECT_FLOAT_EQ(FillOf("StatsScreen/WinChancesImage"), 0.5f);

	SettingsStore::SetInt(keys::TotalMatchesStarted, 5);
	SettingsStore::SetInt(keys::TotalMatchWon, 3);
	SettingsStore::SetInt(keys::TotalMatchLose, 1);
	SettingsStore::SetInt(keys::TotalShoots, 12);
	SettingsStore::SetInt(keys::TotalCornerPlayed, 4);
	StartMenu();
	Press("MainMenuScreen/StatsButton");
	EXPECT_FALSE(Visible("StatsScreen/noStats"));
	EXPECT_EQ(TextOf("StatsScreen/MatchesStarted"), "5");
	EXPECT_EQ(TextOf("StatsScreen/ShotsTried"), "12");
	EXPECT_EQ(TextOf("StatsScreen/ShotsTriedCaption"), "SHOTS IN THE AREA");
	EXPECT_EQ(TextOf("StatsScreen/CornerPlayedCaption"), "OPPONENT GOAL KICKS");
	EXPECT_EQ(TextOf("StatsScreen/WinChances"), "67");	// (3 + 1) / (4 + 2)
	EXPECT_FLOAT_EQ(FillOf("StatsScreen/WinChancesImage"), 0.67f);
}

// The home panel's links and the privacy note's READ POLICY open the game's own https addresses
// through the platform (only those: the list is the platform's allow-list); the screen stays awake.
TEST_F(MenuTest, TheLinksOpenTheGamesOwnAddressesAndNothingElse) {
	auto owned = std::make_unique<engine::HeadlessPlatform>();
	engine::HeadlessPlatform &platform = *owned;
	engine::Platform::Use(std::move(owned));
	menu::GameLinks::Install();
	ReturningPlayer();
	StartMenu();
	EXPECT_TRUE(platform.screenAwake);
	Press("MainMenuScreen/RateUsButton");
	Press("MainMenuScreen/MoreGamesButton");
	Press("MainMenuScreen/PrivacyButton");
	Press("PrivacyScreen/ReadButton");
	EXPECT_EQ(platform.opened, (std::vector<std::string>{ menu::GameLinks::RateUs, menu::GameLinks::MoreGames,
														   menu::GameLinks::PrivacyPolicy }));
	EXPECT_TRUE(std::string(menu::GameLinks::RateUs).ends_with(menu::GameLinks::kApplicationId));
	engine::Platform::Use(nullptr);
}

// The team panel and the mode panel ask for their advertisement placements when the run has
// advertising, and open all the same.
TEST_F(MenuTest, TheTeamAndModePanelsAskForTheirAdvertisements) {
	struct Placements : flow::MatchAdPlacements {
		std::vector<std::string> asked;
		void PauseMenuAds() override { asked.push_back("mode"); }
		void GameOver_RestartAds() override { asked.push_back("restart"); }
		void MainMenu_Ads() override { asked.push_back("menu"); }
		void GameOver_NextAds() override { asked.push_back("next"); }
	} ads;
	ReturningPlayer();
	StartMenu();
	flow::MatchAdPlacements::instance = &ads;
	Press("MainMenuScreen/TeamButton");
	Press("TeamSelectScreen/DoneButton");
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/BackButton");
	flow::MatchAdPlacements::instance = nullptr;
	EXPECT_EQ(ads.asked, (std::vector<std::string>{ "menu", "mode" }));
	Press("MainMenuScreen/PlayButton");
	EXPECT_TRUE(Visible("PlayModeScreen/QuickMatchButton"));
}

// Every control clicks; a dialog opening sounds; a bought upgrade unlocks.
TEST_F(MenuTest, ControlsClickDialogsSoundAndUpgradesUnlock) {
	ReturningPlayer();
	StartMenu();
	engine::HeadlessAudio &audio = *engine::AudioSystem::Headless();
	Press("MainMenuScreen/TeamButton");
	EXPECT_EQ(audio.PlaysOf("Sound/click").size(), 1u);
	Press("TeamSelectScreen/SpeedUpgradeButton");
	EXPECT_EQ(audio.PlaysOf("Sound/unlock").size(), 1u);
	Press("TeamSelectScreen/DoneButton");
	Press("MainMenuScreen/ExitButton");
	EXPECT_EQ(audio.PlaysOf("Sound/dialog").size(), 1u);
	EXPECT_EQ(audio.PlaysOf("Sound/click").size(), 4u);
}

} // namespace menutest
