// The classic menu: its first run, its team steps, the tournament's draw and course, its length,
// type and sound, its links, and a whole match started from it with the career's team and the
// stored team agreeing on every frame.

#include "app/autoplay/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "looks/TeamTable.h"
#include "menu/classic/Menu.h"
#include "menu/GameLinks.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/Keys.h"
#include "tournament/ClassicTournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using career::GameValues;
using engine::SettingsStore;
using menu::classic::Menu;
namespace keys = career::keys;

class ClassicMenuTest : public ::testing::Test {
protected:
	void				SetUp() override {
							testkit::ResetRun();
							SettingsStore::OpenInMemory();
							engine::Screen::Set(1280, 720);
							headless = std::make_unique<testkit::HeadlessEngine>(1.0f / 30.0f);
							app::InstallGameServices(headless->Get(), true);
							scenes::RegisterAll();
							// What a button leads to is checked by name; the match itself is not played here.
							engine::SceneManager::Register("GamePlay", 2, [](engine::Scene &) {});
							engine::SceneManager::Register("mainmenu", 1, [](engine::Scene &) {});
						}
	void				TearDown() override {
							headless.reset();
							engine::AudioListener::SetVolume(1.0f);
							testkit::ResetRun();
						}
	void				Open(const char *scene) {
							ASSERT_TRUE(headless->Get().StartScene(scene));
							headless->Step(3);
						}
	void				Press(const std::string &path) {
							ASSERT_TRUE(engine::UiDriver::IsVisible(path)) << path << " is not shown";
							ASSERT_TRUE(engine::UiDriver::Click(path)) << path;
							headless->Step(2);
						}
	static std::string	TextOf(const std::string &path) {
							engine::GameObject *o = engine::UiDriver::Find(path);
							engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
							return label ? label->Shown() : "<no label " + path + ">";
						}
	static std::string	Active() { return engine::SceneManager::ActiveName(); }

	std::unique_ptr<testkit::HeadlessEngine> headless;
};

TEST_F(ClassicMenuTest, AFirstRunStartsOnTeamZeroAgainstTwoWithSoundOn) {
	Open("Menu");
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicMenuScreen/QuickMatchButton"));
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no, -1), 0);
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no, -1), 2);
	EXPECT_EQ(SettingsStore::GetInt(keys::sound, -1), 1);
	EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST(ClassicTeamSteps, NeverOntoTheOtherSide) {
	struct Case {
		int				team, other, expectNext, expectBack;
	};
	for (const Case &c : { Case{ 3, 4, 5, 2 }, Case{ 30, 31, 30, 29 }, Case{ 31, 5, 31, 30 }, Case{ 1, 0, 2, 1 },
						   Case{ 0, 1, 2, 0 }, Case{ 5, 4, 6, 3 } }) {
		EXPECT_EQ(Menu::StepNext(c.team, c.other, 32), c.expectNext) << c.team << " vs " << c.other;
		EXPECT_EQ(Menu::StepBack(c.team, c.other), c.expectBack) << c.team << " vs " << c.other;
	}
}

// The stepped team is the career's team and the stored one at once; a running main tournament
// ends with the change, as it does when the main menu's team changes.
TEST_F(ClassicMenuTest, SteppingTheUserWritesTheCareerAndEndsTheMainTournament) {
	SettingsStore::SetInt(keys::flag_player_no, 6);
	SettingsStore::SetInt(keys::flag_oplayer_no, 8);
	SettingsStore::SetInt("TournamentStatus", 1);
	Open("Quickplay");
	ASSERT_EQ(GameValues::TournamentStatus, 1);
	Press("ClassicQuickPlayScreen/PlayerNextButton");
	Press("ClassicQuickPlayScreen/PlayerNextButton");
	EXPECT_EQ(GameValues::SelectedTeam, 9);			// past the opponent's 8
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 9);
	EXPECT_EQ(TextOf("ClassicQuickPlayScreen/PlayerName"), std::string(looks::TeamName(9)));
	EXPECT_EQ(GameValues::TournamentStatus, 0);
	EXPECT_EQ(SettingsStore::GetInt("TournamentStatus", -1), 0);
	Press("ClassicQuickPlayScreen/OpponentPrevButton");
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), 7);
	// A later load of the record keeps the team: nothing wrote it around the record.
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::SelectedTeam, 9);
	Press("ClassicQuickPlayScreen/PlayButton");
	EXPECT_EQ(Active(), "GamePlay");
	EXPECT_EQ(SettingsStore::GetInt(keys::is_Quickmatch), 1);
	EXPECT_EQ(SettingsStore::GetString(keys::isHalfTime), keys::kFalse);
}

TEST(ClassicDraw, FourDifferentOpponentsNeverTheUserAndTeamZeroWhenFree) {
	for (uint32_t seed = 1; seed <= 200; ++seed) {
		engine::Random::InitState(seed);
		const int user = static_cast<int>(seed % 12);
		const tournament::ClassicOpponents d = tournament::DrawClassic(user);
		const std::set<int> unique(d.begin(), d.end());
		EXPECT_EQ(unique.size(), 4u) << "seed " << seed;
		EXPECT_EQ(unique.count(user), 0u) << "seed " << seed;
		EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int t) { return t >= 0 && t < tournament::kClassicPool; }));
		if (user != 0 && d[0] != 0) {
			EXPECT_EQ(d[1], 0) << "seed " << seed;
		}
	}
}

// Four wins of classic tournament matches take it through its stages and end it; a draw, a loss,
// a quick match or a match of the main tournament leave the stage where it is.
TEST_F(ClassicMenuTest, TheTournamentAdvancesOnWinsAndEndsAfterTheFourth) {
	SettingsStore::SetInt(keys::flag_player_no, 4);
	Open("tounament_1");
	Press("ClassicTournamentSetupScreen/StartButton");
	ASSERT_TRUE(engine::UiDriver::IsVisible("ClassicTournamentScreen/PlayButton"));
	ASSERT_TRUE(tournament::ClassicDrawn());
	EXPECT_EQ(TextOf("ClassicTournamentScreen/StageText"), "STAGE 1 OF 4");
	const int first = tournament::ClassicOpponent(0);
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), first);

	auto play = [&](bool won) {
		Open("tounament_2");
		Press("ClassicTournamentScreen/PlayButton");
		EXPECT_EQ(Active(), "GamePlay");
		EXPECT_EQ(SettingsStore::GetInt(keys::is_tournament), tournament::kClassicMatchFlag);
		EXPECT_EQ(SettingsStore::GetInt(keys::flag_oplayer_no), tournament::ClassicOpponent(tournament::ClassicStage()));
		tournament::ClassicFullTime(won);
	};
	play(false);
	EXPECT_EQ(tournament::ClassicStage(), 0);
	EXPECT_EQ(SettingsStore::GetInt(keys::is_tournament), 0);
	tournament::ClassicFullTime(true);				// its flag spent: a later win is no tournament win
	EXPECT_EQ(tournament::ClassicStage(), 0);
	for (int stage = 1; stage < tournament::kClassicStages; ++stage) {
		play(true);
		EXPECT_EQ(tournament::ClassicStage(), stage);
	}
	Open("tounament_2");
	EXPECT_EQ(TextOf("ClassicTournamentScreen/StageText"), "STAGE 4 OF 4");
	EXPECT_EQ(TextOf("ClassicTournamentScreen/OpponentName"), std::string(looks::TeamName(tournament::ClassicOpponent(3))));
	play(true);
	EXPECT_FALSE(tournament::ClassicDrawn());
	EXPECT_EQ(tournament::ClassicStage(), 0);
	// Over: the tournament page offers a new draw.
	Open("NewMainMenu");
	Press("ClassicFrontScreen/TournamentButton");
	headless->Step(2);
	EXPECT_EQ(Active(), "tounament_1");
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicTournamentSetupScreen/StartButton"));
}

TEST_F(ClassicMenuTest, AMatchOfAnotherKindNeverMovesTheClassicTournament) {
	tournament::StartClassic(4, { 1, 0, 2, 3 });
	for (auto other : { +[] { SettingsStore::SetInt(keys::is_Quickmatch, 1); },
						+[] { GameValues::IsTournamentMatch = 1; } }) {
		SettingsStore::SetInt(keys::is_Quickmatch, 0);
		GameValues::IsTournamentMatch = 0;
		SettingsStore::SetInt(keys::is_tournament, tournament::kClassicMatchFlag);
		other();
		tournament::ClassicFullTime(true);
		EXPECT_EQ(tournament::ClassicStage(), 0);
	}
}

// Damaged stored indices read as safe ones: the first length and type, stage 0, no opponent (and
// then no match, but a new draw).
TEST_F(ClassicMenuTest, StoredIndicesOutOfRangeAreNeverUsed) {
	SettingsStore::SetInt(keys::times, 9);
	SettingsStore::SetInt(keys::mode, -4);
	SettingsStore::SetInt(keys::is_tounament_team_set, 1);
	SettingsStore::SetInt(keys::tounament_status, 7);
	SettingsStore::SetInt(keys::flag_Tplayer_no, 77);
	for (int i = 0; i < 4; ++i) {
		SettingsStore::SetInt(std::string(keys::group_t_) + std::to_string(i), 40 + i);
	}
	SettingsStore::SetInt(keys::flag_oplayer_no, 99);
	Open("setting");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/TimeText"), "5");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/TypeText"), "Easy");
	EXPECT_EQ(tournament::ClassicStage(), 0);
	EXPECT_EQ(tournament::ClassicOpponent(0), -1);
	EXPECT_EQ(tournament::ClassicTeam(), -1);
	const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
	EXPECT_TRUE(opponent >= 0 && opponent < 32 && opponent != GameValues::SelectedTeam);
	Open("tounament_2");
	Press("ClassicTournamentScreen/PlayButton");
	EXPECT_EQ(Active(), "tounament_2");
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicTournamentSetupScreen/StartButton"));
}

// The longest length reads 45 and the match plays 45 minutes at the chosen type.
TEST_F(ClassicMenuTest, LengthAndTypeShowAndReachTheMatch) {
	Open("setting");
	const char *expected[] = { "10", "15", "30", "45", "45" };
	for (const char *label : expected) {
		Press("ClassicSettingsScreen/TimeNextButton");
		EXPECT_EQ(TextOf("ClassicSettingsScreen/TimeText"), label);
	}
	Press("ClassicSettingsScreen/TypeNextButton");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/TypeText"), "MEDIUM");
	EXPECT_EQ(SettingsStore::GetInt(keys::times), 4);
	Open("Quickplay");
	Press("ClassicQuickPlayScreen/PlayButton");
	EXPECT_EQ(GameValues::GameTime, 45);
	EXPECT_EQ(GameValues::GameDifficulity, 1);
}

// OFF is silence and ON is sound, in the label, the switch and the output; the choice outlives a
// restart of the menu, and the rest of the game is never left silent by it.
TEST_F(ClassicMenuTest, TheSoundSwitchIsHeardAndStaysInTheClassicMenu) {
	Open("setting");
	Press("ClassicSettingsScreen/SoundNextButton");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/SoundText"), "OFF");
	EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
	EXPECT_EQ(SettingsStore::GetInt(keys::sound, -1), 0);
	Open("Menu");
	Open("setting");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/SoundText"), "OFF");
	EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
	Press("ClassicSettingsScreen/SoundToggle");
	EXPECT_EQ(TextOf("ClassicSettingsScreen/SoundText"), "ON");
	EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
	Press("ClassicSettingsScreen/SoundToggle");
	EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
	Press("ClassicSettingsScreen/BackButton");
	Press("ClassicMenuScreen/MainMenuButton");
	EXPECT_EQ(Active(), "mainmenu");
	EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
	EXPECT_EQ(GameValues::SoundVolume, 5.0f);
	// From one classic scene to the next the silence holds.
	Open("NewMainMenu");
	EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
	Press("ClassicFrontScreen/SettingsButton");
	headless->Step(2);
	EXPECT_EQ(Active(), "setting");
	EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
	Press("ClassicSettingsScreen/SoundPrevButton");
	EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(ClassicMenuTest, OnlyTheGamesOwnAddressesOpen) {
	auto owned = std::make_unique<engine::HeadlessPlatform>();
	engine::HeadlessPlatform &platform = *owned;
	engine::Platform::Use(std::move(owned));
	menu::GameLinks::Install();
	Open("Menu");
	Press("ClassicMenuScreen/RateUsButton");
	EXPECT_FALSE(Menu::instance->Openlink("https://example.com/elsewhere"));
	EXPECT_FALSE(Menu::instance->Openlink("http://play.google.com/store/apps/details?id=org.futsal.fivealside"));
	EXPECT_FALSE(Menu::instance->Openlink("file:///etc/passwd"));
	EXPECT_TRUE(Menu::instance->Openlink(menu::GameLinks::PrivacyPolicy));
	Open("NewMainMenu");
	Press("ClassicFrontScreen/MoreGamesButton");
	EXPECT_EQ(platform.opened, (std::vector<std::string>{ menu::GameLinks::RateUs, menu::GameLinks::PrivacyPolicy,
														   menu::GameLinks::MoreGames }));
	engine::Platform::Use(nullptr);
}

// Whole matches from the classic menu, a quick one and a tournament one, played by the autoplay
// to full time: the career's team is the stored team on every frame, goals and half time included,
// and full time's continue comes back to the classic menu's home.
TEST(ClassicMenuToMatch, TheTeamInMemoryIsTheStoredTeamThroughoutAMatch) {
	for (const bool tournamentMatch : { false, true }) {
		SCOPED_TRACE(tournamentMatch ? "tournament" : "quick");
		testkit::ResetRun();
		SettingsStore::OpenInMemory();
		SettingsStore::SetInt(keys::flag_player_no, 5);
		SettingsStore::SetInt(keys::isFirstRun, 1);
		engine::Engine engine;
		app::InstallGameServices(engine, true);
		scenes::RegisterAll();
		app::RegisterPlayableMatchScene();
		ASSERT_TRUE(engine.StartScene("NewMainMenu"));
		std::vector<std::string> presses = { "ClassicFrontScreen/QuickMatchButton", "ClassicQuickPlayScreen/PlayerNextButton",
											 "ClassicQuickPlayScreen/PlayButton" };
		if (tournamentMatch) {
			presses = { "ClassicFrontScreen/TournamentButton", "ClassicTournamentSetupScreen/TeamNextButton",
						"ClassicTournamentSetupScreen/StartButton", "ClassicTournamentScreen/PlayButton" };
		}
		presses.push_back("GameOverPanel/ContinueButton");
		size_t next = 0;
		bool played = false;
		int frames = 0, goals = 0;
		app::Autoplay autoplay(3);
		constexpr float kFrame = 1.0f / 60.0f;
		auto back = [&] { return played && engine::SceneManager::ActiveName() != "GamePlay"; };
		for (int frame = 0; frame < app::MatchFrameLimit(5, 60) && !back(); ++frame) {
			if (next < presses.size() && frame % 10 == 0 && engine::UiDriver::IsVisible(presses[next])) {
				ASSERT_TRUE(engine::UiDriver::Click(presses[next])) << presses[next];
				++next;
			}
			played = played || engine::SceneManager::ActiveName() == "GamePlay";
			if (played) {
				autoplay.Think(engine::Input::Scripted(), kFrame);
				++frames;
			}
			engine.Frame(kFrame);
			ASSERT_EQ(GameValues::SelectedTeam, SettingsStore::GetInt(keys::flag_player_no)) << "frame " << frame;
		}
		goals = SettingsStore::GetInt(keys::score_player) + SettingsStore::GetInt(keys::score_opponent);
		ASSERT_EQ(next, presses.size()) << "stuck before " << presses[std::min(next, presses.size() - 1)];
		EXPECT_GT(frames, 1000);
		ASSERT_EQ(engine::SceneManager::ActiveName(), "Menu");
		engine.Frame(kFrame);
		EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicMenuScreen/QuickMatchButton"));
		EXPECT_EQ(GameValues::SelectedTeam, 6);
		EXPECT_EQ(GameValues::GameTime, 5);
		if (tournamentMatch) {
			const bool won = SettingsStore::GetInt(keys::score_player) > SettingsStore::GetInt(keys::score_opponent);
			EXPECT_EQ(tournament::ClassicStage(), won ? 1 : 0) << goals << " goals";
			EXPECT_EQ(SettingsStore::GetInt(keys::is_tournament), 0);
		}
		testkit::ResetRun();
	}
}

} // namespace

namespace {

// The keyboard alone: arrows move between the home panel's buttons, Enter presses, Escape goes back.
TEST_F(ClassicMenuTest, KeysWorkThePanels) {
	auto tap = [&](engine::KeyCode key) { testkit::TapKey(*headless, key); };
	Open("Menu");
	tap(engine::KeyCode::DownArrow);
	tap(engine::KeyCode::Return);
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicTournamentSetupScreen/StartButton"));
	tap(engine::KeyCode::Escape);
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicMenuScreen/QuickMatchButton"));
	tap(engine::KeyCode::UpArrow);
	tap(engine::KeyCode::Return);
	ASSERT_TRUE(engine::UiDriver::IsVisible("ClassicQuickPlayScreen/PlayButton"));
	tap(engine::KeyCode::Escape);
	EXPECT_TRUE(engine::UiDriver::IsVisible("ClassicMenuScreen/QuickMatchButton"));
	tap(engine::KeyCode::Escape);
	headless->Step(2);
	EXPECT_EQ(Active(), "mainmenu");
}

} // namespace
