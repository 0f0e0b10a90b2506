// The match's flow through its two halves: when half time and full time come, what the buttons of
// the pause window and the panels store for the next scene, and the display's change of ends.

#include "testkit/game/FlowFixture.h"

#include "career/GameValues.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/AppLife.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "flow/MatchAdPlacements.h"
#include "flow/MatchOrigin.h"
#include "flow/Next_half.h"
#include "flow/PauseScript.h"
#include "match/InGameState_Script.h"
#include "match/MatchEvents.h"
#include "match/Score.h"

namespace flowtest {
namespace {

using engine::SettingsStore;
using engine::UiDriver;
using match::InGameState_Script;
using match::Score;
namespace keys = career::keys;

struct MatchLength {
	int					minutes;
	float				halfTimeAt;		// seconds of play
	float				fullTimeAt;
};

// Test lists name the case, not its bytes.
void PrintTo(const MatchLength &l, std::ostream *os) { *os << l.minutes << " minutes"; }

class MatchLengthTest : public FlowTest, public ::testing::WithParamInterface<MatchLength> {};

// A whole match through the real buttons: half time once, the second half continuing the clock
// after the reload, full time once.
TEST_P(MatchLengthTest, HalfAndFullTimeComeOnceEachAtTheirSecondOfPlay) {
	const MatchLength m = GetParam();
	QuickMatchFlags(m.minutes);
	int halfTimes = 0;
	int fullTimes = 0;
	const int sub = match::MatchEvents::Raised().Subscribe([&](const match::MatchEvent &e) {
		halfTimes += e.kind == match::MatchEventKind::HalfTime;
		fullTimes += e.kind == match::MatchEventKind::FullTime;
	});
	StartMatch();
	const int budget = static_cast<int>(m.fullTimeAt / frameSeconds) + 40;

	ASSERT_TRUE(StepUntilVisible("NextHalfPanel/SecondHalfButton", budget));
	EXPECT_NEAR(InGameState_Script::timer, m.halfTimeAt, frameSeconds);
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	EXPECT_EQ(Audio().CountOf("Sound/whistle_half"), 1);
	Engine().Step(8);		// frozen: the clock stands
	EXPECT_NEAR(InGameState_Script::timer, m.halfTimeAt, frameSeconds);

	ASSERT_TRUE(UiDriver::Click("NextHalfPanel/SecondHalfButton"));
	EXPECT_EQ(SettingsStore::GetInt(keys::is_match_start, -1), 0);
	EXPECT_TRUE(career::IsSecondHalf());
	Engine().Step(2);		// the reload
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_FALSE(Visible("NextHalfPanel/SecondHalfButton"));
	EXPECT_EQ(career::GameValues::TotalMatchesStarted, 1);	// the second half is no new match

	ASSERT_TRUE(StepUntilVisible("GameOverPanel/ContinueButton", budget));
	EXPECT_NEAR(InGameState_Script::timer, m.fullTimeAt, frameSeconds);
	EXPECT_FALSE(Visible("NextHalfPanel/SecondHalfButton"));
	Engine().Step(8);
	EXPECT_EQ(Audio().CountOf("Sound/whistle_full"), 1);
	EXPECT_EQ(halfTimes, 1);
	EXPECT_EQ(fullTimes, 1);
	match::MatchEvents::Raised().Unsubscribe(sub);
}

INSTANTIATE_TEST_SUITE_P(Lengths, MatchLengthTest,
						 ::testing::Values(MatchLength{ 5, 135.0f, 270.0f }, MatchLength{ 10, 270.0f, 540.0f },
										   MatchLength{ 15, 450.0f, 900.0f }, MatchLength{ 30, 900.0f, 1800.0f },
										   MatchLength{ 45, 1350.0f, 2700.0f }),
						 [](const auto &info) { return std::to_string(info.param.minutes) + "Minutes"; });

// Found by the whole-game soak (seed 739): RESTART pressed on the frame the clock ran out let the
// old match whistle full time and freeze the clock as the scene changed, and the new match began
// frozen with nothing to press.
TEST_F(FlowTest, ARestartOnTheLastFrameStartsTheNewMatchRunning) {
	QuickMatchFlags();
	StartMatch();
	InGameState_Script::timer = 270.0f - frameSeconds * 0.5f;		// five minutes: full time at 270 s of play
	Pause()->Pause();
	ASSERT_TRUE(UiDriver::Click("PausePanel/RestartButton"));
	Engine().Step(3);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	EXPECT_LT(InGameState_Script::timer, 1.0f);		// a new match
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_FALSE(Visible("GameOverPanel/ContinueButton"));
}

// The teams change ends at half time: the display's left side shows the opponent and its goals;
// the pause window keeps the user's team on the left.
TEST_F(MatchLengthTest, SecondHalfDisplaySwapsSides) {
	QuickMatchFlags();
	StartMatch();
	EXPECT_EQ(TextOf("HudLeftName"), "Portugal");	// the user's team 3
	EXPECT_EQ(TextOf("HudRightName"), "Japan");		// the opponent 11

	SettingsStore::SetInt(keys::is_match_start, 0);
	career::SetSecondHalf(true);
	SettingsStore::SetInt(keys::score_player, 2);
	SettingsStore::SetInt(keys::score_opponent, 1);
	InGameState_Script::is_halfmatch_complete = true;
	InGameState_Script::timer = 140.0f;
	StartMatch();
	Engine().Step();
	EXPECT_EQ(TextOf("HudLeftName"), "Japan");
	EXPECT_EQ(TextOf("HudRightName"), "Portugal");
	EXPECT_EQ(UiDriver::Find("HudLeftFlag")->GetComponent<engine::Image>()->sprite, "flag/11");
	EXPECT_EQ(TextOf("HudLeftScore"), "1");
	EXPECT_EQ(TextOf("HudRightScore"), "2");

	// The display read the half once, when the scene began: whatever the store holds later (a
	// full-time panel's writes, a huge edited value) is not read again every frame.
	SettingsStore::SetString(keys::isHalfTime, std::string(1 << 20, 'x'));
	Engine().Step(3);
	EXPECT_EQ(TextOf("HudLeftScore"), "1");
	career::SetSecondHalf(true);

	Pause()->Pause();
	EXPECT_EQ(TextOf("PausePanel/PlayerName"), "Portugal");
	EXPECT_EQ(TextOf("PausePanel/PlayerScore"), "2");
	EXPECT_EQ(TextOf("PausePanel/OpponentScore"), "1");
}

TEST(ClockFormat, AtLeastTwoIntegerDigitsAndTwoDecimals) {
	const std::pair<float, const char *> cases[] = {
		{ 0.0f, "00.00" }, { 7.5f, "07.50" }, { 45.0f, "45.00" }, { 89.996f, "90.00" }, { 123.4f, "123.40" },
	};
	for (const auto &[minutes, shown] : cases) {
		EXPECT_EQ(flow::PauseScript::FormatClock(minutes), shown) << minutes;
	}
}

// Pausing freezes the match; resuming restores normal speed and leaves the clock and score alone.
TEST_F(MatchLengthTest, PauseFreezesAndResumeRestores) {
	QuickMatchFlags();
	StartMatch();
	Engine().Step(20);
	ASSERT_TRUE(UiDriver::Click("CameraButton"));		// the display's own buttons answer too
	engine::Input::Scripted().Tap("pause");			// the on-screen pause button
	Engine().Step();
	EXPECT_TRUE(Visible("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	const float clock = Score::fTime;
	Engine().Step(20);
	EXPECT_EQ(Score::fTime, clock);
	ASSERT_TRUE(UiDriver::Click("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));
	EXPECT_EQ(Score::fTime, clock);
	EXPECT_EQ(Score::Goal_player, 0);

	// Frozen by the half-time panel, the pause button does nothing (a resume would run the match
	// on behind the panel).
	engine::Time::SetScale(0.0f);
	engine::Input::Scripted().Tap("pause");
	Engine().Step(2);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));
}

// The player looking away pauses the match as the pause button would, once; with the setting off
// the match plays on.
TEST_F(MatchLengthTest, LookingAwayPausesTheMatchUnlessSwitchedOff) {
	using engine::AppEvent;
	using engine::AppLife;
	QuickMatchFlags();
	StartMatch();
	Engine().Step(20);
	AppLife::Notify(AppEvent::FocusLost);
	AppLife::Notify(AppEvent::Minimised);
	Engine().Step();
	EXPECT_TRUE(Visible("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	AppLife::Notify(AppEvent::Restored);
	AppLife::Notify(AppEvent::FocusGained);
	Engine().Step();
	EXPECT_EQ(engine::Time::Scale(), 0.0f) << "coming back leaves the pause to the player";
	ASSERT_TRUE(UiDriver::Click("PausePanel/ResumeButton"));

	AppLife::pauseOnFocusLoss = false;
	AppLife::Notify(AppEvent::FocusLost);
	Engine().Step();
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));
	AppLife::Reset();
	AppLife::pauseOnFocusLoss = true;
}

// What each way out of the match tells the next scene.
struct Leaving {
	const char *		button;			// a path, clicked in a paused match
	bool				quickMatch;
	const char *		scene;			// what loads next
	int					matchStart;		// "is_match_start" for it
	int					menuPlay;		// Score::is_menu_play afterwards: 1, 0, or -1 left as it was
	bool				secondHalf;		// "isHalfTime" afterwards
	const char *		advert;			// the placement asked for on the way out, "" none
};

void PrintTo(const Leaving &l, std::ostream *os) { *os << l.button << (l.quickMatch ? " in a quick match" : ""); }

// The advertising component as the match screens see it: records what is asked of it.
struct RecordedAds : flow::MatchAdPlacements {
	std::vector<std::string> asked;
	void				PauseMenuAds() override { asked.push_back("pause"); }
	void				GameOver_RestartAds() override { asked.push_back("restart"); }
	void				MainMenu_Ads() override { asked.push_back("menu"); }
	void				GameOver_NextAds() override { asked.push_back("next"); }
};

class LeavingTest : public FlowTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, StoresTheKindOfStartAndLoadsTheScene) {
	const Leaving l = GetParam();
	engine::SceneManager::Register("mainmenu", 1, [](engine::Scene &) {});
	QuickMatchFlags();
	SettingsStore::SetInt(keys::is_Quickmatch, l.quickMatch ? 1 : 0);
	StartMatch();
	const bool menuPlayBefore = l.menuPlay != 1;
	Score::is_menu_play = menuPlayBefore;
	RecordedAds ads;
	flow::MatchAdPlacements::instance = &ads;
	Pause()->Pause();
	// A result panel's button is reached the way the match shows the panel: switched on, frozen.
	const std::string panel = std::string(l.button).substr(0, std::string(l.button).find('/'));
	if (panel != "PausePanel") {
		UiDriver::Find("PausePanel")->SetActive(false);
		UiDriver::Find(panel)->SetActive(true);
		if (panel == "GameOverPanel") {
			FullTime()->manage_window();
		}
	}
	Engine().Step();
	// A shot the match counted since its last goal leaves with the player, whichever way it goes,
	// committed with the flags (the menu's next load once dropped it).
	career::GameValues::TotalShoots += 1;
	ASSERT_TRUE(UiDriver::Click(l.button));
	EXPECT_EQ(SettingsStore::GetInt(keys::TotalShoots), career::GameValues::TotalShoots);
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_EQ(SettingsStore::GetInt(keys::is_match_start, -1), l.matchStart);
	EXPECT_EQ(Score::is_menu_play, l.menuPlay < 0 ? menuPlayBefore : l.menuPlay == 1);
	EXPECT_EQ(career::IsSecondHalf(), l.secondHalf);
	const std::vector<std::string> expectedAds = *l.advert ? std::vector<std::string>{ "pause", l.advert }
														   : std::vector<std::string>{ "pause" };
	EXPECT_EQ(ads.asked, expectedAds);
	flow::MatchAdPlacements::instance = nullptr;
	Engine().Step();
	EXPECT_EQ(engine::SceneManager::ActiveName(), l.scene);
	engine::SceneManager::Unregister("mainmenu");
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTest, ::testing::Values(
	Leaving{ "PausePanel/RestartButton", true, "GamePlay", 1, 1, false, "restart" },
	// Outside a quick match a restart starts the same match again too.
	Leaving{ "PausePanel/RestartButton", false, "GamePlay", 1, 1, false, "restart" },
	Leaving{ "PausePanel/MenuButton", true, "mainmenu", 1, 1, false, "menu" },
	Leaving{ "NextHalfPanel/SecondHalfButton", true, "GamePlay", 0, -1, true, "next" },
	Leaving{ "GameOverPanel/ContinueButton", true, "mainmenu", 1, 1, false, "menu" },
	Leaving{ "GameOverPanel/ReplayButton", true, "GamePlay", 1, 1, false, "restart" },
	Leaving{ "GameOverPanel/NextButton", false, "mainmenu", 1, 0, false, "" }),
	[](const auto &info) {
		std::string name = info.param.button;
		name = name.substr(name.find('/') + 1) + (info.param.quickMatch ? "Quick" : "Other");
		return name;
	});

// A match started from a front end of its own goes back to it, through a restart, from continue
// and from next; the match after it, started elsewhere, goes back to the main menu.
TEST_F(FlowTest, LeavingGoesBackToTheMenuTheMatchCameFrom) {
	engine::SceneManager::Register("mainmenu", 1, [](engine::Scene &) {});
	engine::SceneManager::Register("OwnMenu", 20, [](engine::Scene &) {});
	auto leaveBy = [&](const char *button) {
		Pause()->Pause();
		const std::string panel = std::string(button).substr(0, std::string(button).find('/'));
		if (panel != "PausePanel") {
			UiDriver::Find("PausePanel")->SetActive(false);
			UiDriver::Find(panel)->SetActive(true);
			FullTime()->manage_window();
			Engine().Step();
		}
		EXPECT_TRUE(UiDriver::Click(button)) << button;
		Engine().Step(2);
		return engine::SceneManager::ActiveName();
	};
	for (const char *button : { "GameOverPanel/ContinueButton", "GameOverPanel/NextButton", "PausePanel/MenuButton" }) {
		SCOPED_TRACE(button);
		QuickMatchFlags();
		SettingsStore::SetInt(keys::is_Quickmatch, std::string(button).ends_with("NextButton") ? 0 : 1);
		flow::MatchOrigin::StartedFrom("OwnMenu");
		StartMatch();
		// The restart's match is the same match, from the same menu.
		ASSERT_EQ(leaveBy("PausePanel/RestartButton"), "GamePlay");
		EXPECT_EQ(leaveBy(button), "OwnMenu");
		StartMatch();
		EXPECT_EQ(leaveBy(button), "mainmenu");
	}
	engine::SceneManager::Unregister("OwnMenu");
	engine::SceneManager::Unregister("mainmenu");
}

} // namespace
} // namespace flowtest
