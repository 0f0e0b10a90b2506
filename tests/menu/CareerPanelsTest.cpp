// The career's panels as a player works them: kits and balls bought and chosen, the challenge list
// and a challenge's way to its match, the tournament's groups, next opponent and end, the
// rewarded video's payment and the daily reward.

#include "MenuFixture.h"

#include "ads/AdsLoader.h"
#include "ads/AdsRig.h"
#include "career/DailyReward.h"
#include "career/GameValues.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiNavigator.h"
#include "looks/FigureRenderer.h"
#include "looks/TeamTable.h"
#include "menu/ClothChange.h"
#include "menu/MainManager.h"
#include "menu/OnRewardedComplete.h"
#include "testkit/Keys.h"
#include "tournament/TournamentProgress.h"

namespace menutest {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// Writes to the settings store and not to GameValues, so it has to come before StartMenu or
// LoadValues, which bring the amount into the game. The tests also call it after ReturningPlayer.
void Money(int amount) { SettingsStore::SetInt(keys::PlayerMoney, amount); }

// A missing key reads as -1, so it cannot pass for a stored 0.
int Stored(std::string_view key) { return SettingsStore::GetInt(key, -1); }

// A missing entry reads as 0, the same as locked; 1 means open.
int StoredLock(std::string_view array, int index) { return SettingsStore::GetInt(keys::Indexed(array, index), 0); }

} // namespace

// ---- kits and balls ----

TEST_F(MenuTest, WithOneHundredAndFiftyAKitCannotBePaidAndABallIsBoughtAndChosen) {
	// 150 lies between the two prices: a kit here costs 200 and ball 1 costs 100. The same balance
	// therefore shows a refusal and a purchase.
	ReturningPlayer();
	Money(150);
	StartMenu();
	Press("MainMenuScreen/KitsButton");
	Press("UniformSelection/BuyKit1");
	EXPECT_TRUE(Visible("InsufficientCashDialog/OkButton"));
	// A refused purchase must leave both the lock and the money as they were.
	EXPECT_EQ(StoredLock(keys::ClothLockStatus, 1), 0);
	EXPECT_EQ(Stored(keys::PlayerMoney), 150);
	Press("InsufficientCashDialog/OkButton");

	Press("UniformSelection/BallsButton");
	EXPECT_FALSE(Visible("BallSelectionScreen/PlayButton"));		// from the home panel: no match to start
	Press("BallSelectionScreen/BuyBall1");
	EXPECT_FALSE(Visible("InsufficientCashDialog/OkButton"));
	EXPECT_EQ(Stored(keys::PlayerMoney), 50);
	EXPECT_EQ(StoredLock(keys::BallLockStatus, 1), 1);
	// Buying also chooses: the one press takes 100 from 150, opens the lock and makes ball 1 the
	// selected one.
	EXPECT_EQ(Stored(keys::SelectedBall), 1);
	// The home panel's label must follow the purchase although it was made on another panel.
	EXPECT_EQ(TextOf("MainMenuScreen/CashText"), "50xp");
	// Exactly one control per ball: the bought one selected, the free one selectable, the rest for sale.
	EXPECT_TRUE(Visible("BallSelectionScreen/SelectedBall1"));
	EXPECT_FALSE(Visible("BallSelectionScreen/BuyBall1"));
	EXPECT_TRUE(Visible("BallSelectionScreen/SelectBall0"));
	EXPECT_FALSE(Visible("BallSelectionScreen/SelectedBall0"));
	EXPECT_TRUE(Visible("BallSelectionScreen/BuyBall2"));
	EXPECT_FALSE(Visible("BallSelectionScreen/SelectBall2"));

	// Choosing the free ball again costs nothing; the one bought stays open.
	Press("BallSelectionScreen/SelectBall0");
	EXPECT_EQ(Stored(keys::SelectedBall), 0);
	EXPECT_EQ(Stored(keys::PlayerMoney), 50);
	EXPECT_TRUE(Visible("BallSelectionScreen/SelectBall1"));
}

TEST_F(MenuTest, ABoughtKitIsWornAndAKitOnlyTriedOnComesOffWhenThePanelOpensAgain) {
	ReturningPlayer();
	Money(500);
	StartMenu();
	Press("MainMenuScreen/KitsButton");
	// Both are functions because the kit changes during the test and has to be read afresh. worn
	// gives the index of the choice, shirt the kit the figure really shows, and the two are
	// compared through SelectableKit.
	const auto worn = [this] { return Menu().PlayerCloth->Worn(); };
	const auto shirt = [this] { return Menu().PlayerCloth->figure->Kit(); };
	EXPECT_TRUE(Menu().Player->ActiveInHierarchy());
	EXPECT_EQ(worn(), 0);

	Press("UniformSelection/Kit4");		// tried on, not bought
	EXPECT_EQ(worn(), 4);
	EXPECT_EQ(shirt(), looks::SelectableKit(4));
	Press("UniformSelection/BackButton");
	// The figure is shown only with the panel: leaving hides it, and opening the panel again
	// dresses it in kit 0, not in the kit that was tried on.
	EXPECT_FALSE(Menu().Player->ActiveInHierarchy());
	Press("MainMenuScreen/KitsButton");
	EXPECT_EQ(worn(), 0);

	Press("UniformSelection/BuyKit2");
	// 500 - 200 = 300. The one press pays, stores the choice and dresses the figure.
	EXPECT_EQ(Stored(keys::PlayerMoney), 300);
	EXPECT_EQ(Stored(keys::PlayerUniform), 2);
	EXPECT_EQ(worn(), 2);
	EXPECT_TRUE(Visible("UniformSelection/SelectedKit2"));
	EXPECT_TRUE(Visible("UniformSelection/SelectKit0"));
	// Buying an open kit again only chooses it.
	Press("UniformSelection/SelectKit0");
	EXPECT_EQ(Stored(keys::PlayerUniform), 0);
	EXPECT_EQ(Stored(keys::PlayerMoney), 300);
}

// ---- challenges ----

TEST_F(MenuTest, AFreshCareerOpensChallengeOneOnlyAndItLeadsThroughKitAndBallToItsMatch) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/ChallangeButton");
	EXPECT_TRUE(Interactable("ChallangeScreen/Challange0"));
	EXPECT_FALSE(Visible("ChallangeScreen/Lock0"));
	// Ids count from 0, so challenge one is id 0 and the loop covers all the others up to
	// kChallengeCount. Each must be both unusable and marked with its lock.
	for (int id = 1; id < career::kChallengeCount; ++id) {
		EXPECT_FALSE(Interactable("ChallangeScreen/Challange" + std::to_string(id))) << id;
		EXPECT_TRUE(Visible("ChallangeScreen/Lock" + std::to_string(id))) << id;
	}
	// Description1 belongs to id 1, the second challenge; its 2 goals are the GoalsRequired that
	// the next test reads after picking it.
	EXPECT_EQ(TextOf("ChallangeScreen/Description1"), "Score 2 goals in a penalty shoot-out.");

	Press("ChallangeScreen/Challange0");
	// The mode and its goal count are set as soon as the challenge is picked, before any kit, ball
	// or match.
	EXPECT_TRUE(GameValues::isChallangeMode);
	EXPECT_TRUE(GameValues::MatchChallange);
	EXPECT_EQ(GameValues::GoalsRequired, 1);
	EXPECT_TRUE(Visible("UniformSelection/NextButton"));
	Press("UniformSelection/NextButton");
	Press("BallSelectionScreen/PlayButton");
	// Gives the change from the menu to the match time to finish; the scene name is read only
	// afterwards.
	StepSeconds(4.0f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	// The mode must survive the change of scene, as the match runs after the menu has gone.
	EXPECT_TRUE(GameValues::isChallangeMode);
}

TEST_F(MenuTest, AShootOutChallengeOnceOpenLeadsToThePenaltyScene) {
	ReturningPlayer();
	// Opens challenge id 1 in the store, before the menu starts and reads its locks.
	SettingsStore::SetInt(keys::Indexed(keys::ChallangeLockStatus, 1), 1);
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/ChallangeButton");
	EXPECT_FALSE(Visible("ChallangeScreen/Lock1"));
	Press("ChallangeScreen/Challange1");
	// Just one of the two flags is set, and it goes with the scene: MatchChallange led to
	// "GamePlay" in the test above, PaneltyChallange leads to "Panelty".
	EXPECT_TRUE(GameValues::PaneltyChallange);
	EXPECT_FALSE(GameValues::MatchChallange);
	EXPECT_EQ(GameValues::GoalsRequired, 2);
	Press("UniformSelection/NextButton");
	Press("BallSelectionScreen/PlayButton");
	StepSeconds(4.0f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "Panelty");
}

TEST_F(MenuTest, AnyOtherModeLeavesChallengeMode) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/ChallangeButton");
	Press("ChallangeScreen/Challange0");
	Press("UniformSelection/BackButton");		// back to the challenges
	EXPECT_TRUE(Visible("ChallangeScreen/Challange0"));
	Press("ChallangeScreen/BackButton");
	Press("PlayModeScreen/QuickMatchButton");
	// Challenge 0 had set the first two of these flags. Choosing a quick match must clear them, or
	// the match would still count as a challenge.
	EXPECT_FALSE(GameValues::isChallangeMode);
	EXPECT_FALSE(GameValues::MatchChallange);
	EXPECT_FALSE(GameValues::PaneltyChallange);
	// Called directly because a locked button cannot be pressed; the method itself has to refuse.
	Menu().SelectChallange(5);		// locked: nothing picked
	EXPECT_FALSE(GameValues::isChallangeMode);
}

// ---- the tournament ----

TEST_F(MenuTest, TeamNineMeetsOneFiveAndThirteenAndEachMatchStartsThroughTheMenu) {
	// Team 9 is grouped with the teams whose ids leave the same remainder by 4: 1, 5, 9 and 13 all
	// leave 1. Its three opponents are the other ids in rising order.
	ReturningPlayer(9);
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/TournamentButton");
	for (int row = 0; row < 4; ++row) {
		const int team = std::array{ 1, 5, 9, 13 }[static_cast<size_t>(row)];
		// Rows count from 0 here but from 1 in the control names, so row 2 is Team3Name, the
		// user's own team.
		EXPECT_EQ(TextOf("TournamentScreen/Team" + std::to_string(row + 1) + "Name"), looks::TeamName(team)) << row;
		EXPECT_EQ(TextOf("TournamentScreen/Points" + std::to_string(row + 1)), "0");
	}
	Press("TournamentScreen/GroupTab1");		// the second tab shows group 0
	EXPECT_EQ(TextOf("TournamentScreen/Team1Name"), looks::TeamName(0));
	Press("TournamentScreen/NextButton");
	// Looking at another group's tab must not change the draw: the first opponent is still team 1.
	EXPECT_EQ(TextOf("TournamentMatchScreen/OpponentName"), looks::TeamName(1));
	EXPECT_EQ(TextOf("TournamentMatchScreen/Stage"), "MATCH 1 OF 3");
	Press("TournamentMatchScreen/PlayButton");
	StepSeconds(4.0f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	// Starting the match stores what kind of match it is. The first three values are states, but
	// the last is a team id: the 1 stands for team 1, the opponent.
	EXPECT_EQ(Stored(keys::TournamentStatus), 1);
	EXPECT_EQ(Stored(keys::IsTournamentMatch), 1);
	EXPECT_EQ(Stored(keys::is_Quickmatch), 0);
	EXPECT_EQ(Stored(keys::flag_oplayer_no), 1);
}

TEST_F(MenuTest, AfterTwoWinsTheTableCountsThemAndTheThirdWinIsShownWithItsPrize) {
	ReturningPlayer(9);
	// Writes a tournament with two matches already won straight into the store, so that the menu
	// loads it without two matches being played. It has to be done before StartMenu.
	SettingsStore::SetInt(keys::TournamentStatus, 1);
	SettingsStore::SetInt(keys::TournamentStage, 2);
	for (auto [key, group] : { std::pair{ keys::Group1, 1 }, std::pair{ keys::Group2, 0 }, std::pair{ keys::Group3, 6 },
							   std::pair{ keys::Group4, 3 } }) {
		SettingsStore::SetInt(key, group);
	}
	for (int i = 0; i < 3; ++i) {
		SettingsStore::SetInt(keys::Indexed(keys::GroupOpponentID, i), std::array{ 1, 5, 13 }[static_cast<size_t>(i)]);
	}
	StartMenu();
	Press("MainMenuScreen/PlayButton");
	Press("PlayModeScreen/TournamentButton");
	// Two wins make 6 points, so each counts 3. The rows are in the order 1, 5, 9, 13, which puts
	// the user third.
	EXPECT_EQ(TextOf("TournamentScreen/Points3"), "6");		// the user, team 9
	EXPECT_EQ(TextOf("TournamentScreen/Lose1"), "1");		// team 1, beaten
	EXPECT_EQ(TextOf("TournamentScreen/Matches4"), "0");	// team 13, still to play
	Press("TournamentScreen/NextButton");
	EXPECT_EQ(TextOf("TournamentMatchScreen/OpponentName"), looks::TeamName(13));

	// The third win, as the full-time panel records it, then the return to the menu.
	GameValues::IsTournamentMatch = 1;
	// This test never sets the money, so the prize is checked as a difference.
	const int before = GameValues::PlayerMoney;
	// Two matches are behind the user, so this win is the third and last and ends the tournament.
	// The assertion stops the test because everything below needs that result.
	ASSERT_EQ(tournament::RecordWin(), tournament::WinOutcome::TournamentWon);
	// Stores the result and the prize before the menu is started again.
	GameValues::Save();
	EXPECT_EQ(GameValues::PlayerMoney, before + tournament::kTournamentPrize);
	StartMenu();
	EXPECT_TRUE(Visible("TournamentWonScreen/ContinueButton"));
	EXPECT_EQ(TextOf("TournamentWonScreen/Prize"), "XP Reward: 300xp");
	Press("TournamentWonScreen/ContinueButton");
	EXPECT_TRUE(Visible("MainMenuScreen/PlayButton"));
	// Continue also closes the tournament: its status is back at 0, and the next start of the menu
	// no longer shows the panel.
	EXPECT_EQ(Stored(keys::TournamentStatus), 0);
	StartMenu();		// said once
	EXPECT_FALSE(Visible("TournamentWonScreen/ContinueButton"));
}

// ---- rewards ----

TEST_F(MenuTest, ARewardedVideoPaysOnceAndOnlyWhenTheMenuAskedForIt) {
	ReturningPlayer();
	Money(10);
	StartMenu();
	menu::OnRewardedComplete &reward = menu::OnRewardedComplete::instance();
	// FreeCash is not set, so the report pays nothing and the balance stays at 10.
	reward.OnRewardedVideoCompleted();		// not the menu's video
	EXPECT_EQ(Stored(keys::PlayerMoney), 10);

	SettingsStore::SetInt(keys::FreeCash, 1);		// the free-currency button asked for it
	// The first report pays 100 and puts FreeCash back to 0; the second finds no request left. 10
	// + 100 = 110, where a double payment would give 210.
	reward.OnRewardedVideoCompleted();
	reward.OnRewardedVideoCompleted();		// a network that reports twice
	EXPECT_EQ(Stored(keys::PlayerMoney), 110);
	EXPECT_EQ(Stored(keys::FreeCash), 0);
	EXPECT_EQ(TextOf("MainMenuScreen/CashText"), "110xp");
	EXPECT_EQ(TextOf("DefaultPopup/DefaultPopupBodyText"), "You have been rewarded 100 xp points.");
}

TEST_F(MenuTest, ARewardArrivingWithNoMenuLoadedPaysWithoutReachingForIt) {
	ReturningPlayer();
	Money(10);
	// StartMenu is not called here, so the stored 10 is loaded by hand before the reward is added
	// to it.
	GameValues::LoadValues();
	SettingsStore::SetInt(keys::FreeCash, 1);		// the free-currency button asked for it
	// Makes sure the case is the one meant: with a menu still present the reward could reach for
	// it unnoticed.
	ASSERT_EQ(menu::MainManager::instance, nullptr);
	// GiveReward returns the amount it paid, which is the only direct answer when there is no
	// label or popup to read.
	EXPECT_EQ(menu::OnRewardedComplete::instance().GiveReward(), 100);
	EXPECT_EQ(Stored(keys::PlayerMoney), 110);
	EXPECT_EQ(Stored(keys::FreeCash), 0);
}

TEST_F(MenuTest, TheDailyRewardIsOfferedOnTheHomePanelAndPaysOnceADay) {
	ReturningPlayer();
	Money(0);
	// Fixes the day as a plain number, so the test does not depend on the clock. Only the step
	// from 20000 to 20001 matters: two days in a row.
	career::DailyReward::SetToday(20000);
	StartMenu();
	Press("MainMenuScreen/DailyRewardButton");
	EXPECT_TRUE(Visible("DailyRewardScreen/Today1"));
	EXPECT_EQ(TextOf("DailyRewardScreen/Day1/Prize"), "50 XP");
	Press("DailyRewardScreen/ClaimButton");
	EXPECT_EQ(Stored(keys::PlayerMoney), 50);
	// Once claimed, the prize cannot be taken again that day: the button goes dead, and the offer
	// is gone from the home panel.
	EXPECT_FALSE(Interactable("DailyRewardScreen/ClaimButton"));
	Press("DailyRewardScreen/BackButton");
	EXPECT_FALSE(Visible("MainMenuScreen/DailyRewardButton"));

	career::DailyReward::SetToday(20001);		// the next day: the streak's second prize
	StartMenu();
	Press("MainMenuScreen/DailyRewardButton");
	EXPECT_TRUE(Visible("DailyRewardScreen/Today2"));
	Press("DailyRewardScreen/ClaimButton");
	// The second day pays 75 on top of the first day's 50.
	EXPECT_EQ(Stored(keys::PlayerMoney), 125);
}

} // namespace menutest

namespace menutest {

// The shop with the keyboard alone: from the home panel to the kits, onto a kit's price, bought.
TEST_F(MenuTest, TheKeyboardAloneBuysAKit) {
	ReturningPlayer();
	Money(500);
	StartMenu();
	auto tap = [&](engine::KeyCode key) { testkit::TapKey(Engine(), key); };
	auto focused = [] {
		const engine::Selectable *s = engine::UiNavigator::Get().Focused();
		return s ? s->Object().Name() : std::string("<none>");
	};
	tap(engine::KeyCode::LeftArrow);
	ASSERT_EQ(focused(), "KitsButton");
	tap(engine::KeyCode::Return);
	ASSERT_TRUE(Visible("UniformSelection/Kit0"));
	// Goes right along the kits until Kit1, then down to its price: on Kit0 the key is RightArrow,
	// on Kit1 DownArrow. The limit of 8 taps makes a broken path end at the assertion below and
	// not in an endless loop.
	for (int i = 0; i < 8 && focused() != "BuyKit1"; ++i) {
		tap(focused().starts_with("Kit") && focused() != "Kit1" ? engine::KeyCode::RightArrow : engine::KeyCode::DownArrow);
	}
	ASSERT_EQ(focused(), "BuyKit1");
	tap(engine::KeyCode::Return);
	EXPECT_EQ(Stored(keys::PlayerUniform), 1);
	EXPECT_EQ(Stored(keys::PlayerMoney), 300);
	// Escape works as the back key, and the panel was opened from home, so it leads back there.
	tap(engine::KeyCode::Escape);
	EXPECT_TRUE(Visible("MainMenuScreen/KitsButton"));
}

} // namespace menutest

namespace menutest {

namespace keys = career::keys;

// A desktop's advertising: the run's loader with no network that can show anything.
TEST_F(MenuTest, OnADesktopTheFreeCurrencyVideoSaysThereIsNoneAndPaysNothing) {
	ReturningPlayer();
	Money(120);
	StartMenu();
	// Both rounds use the same menu: the first with no loader at all, the second with one that has
	// nothing to show. The player must see the same notice in both.
	for (bool withLoader : { false, true }) {
		SCOPED_TRACE(withLoader ? "the run's loader" : "no advertising at all");
		if (withLoader) {
			// The short wait lets the loader start before its instance is used.
			ads::BuildRunAdvertising(Engine().Scene());
			StepSeconds(0.1f);
			// Connects the loader to the menu's notice. The message it passes is ignored, as the
			// menu has its own text.
			ads::AdsLoader::instance->notice = [](const std::string &) { menu::MainManager::instance->ShowNoVideoNotice(); };
		}
		Press("MainMenuScreen/FreeCashButton");
		ASSERT_TRUE(Visible("WatchVideoDialog/WatchButton"));
		Press("WatchVideoDialog/WatchButton");
		EXPECT_FALSE(Visible("WatchVideoDialog/WatchButton"));
		EXPECT_TRUE(Visible("NoVideoToast"));
		EXPECT_EQ(Stored(keys::PlayerMoney), 120);
		// The notice must be gone before the next round, or that round would find the old one and
		// prove nothing.
		StepSeconds(3.0f);
		EXPECT_FALSE(Visible("NoVideoToast")) << "the notice hides itself";
	}
}

} // namespace menutest
