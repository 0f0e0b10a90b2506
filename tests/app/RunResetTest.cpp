// The one reset of a run: every static the game keeps goes back to where the program starts it,
// and the shared instances of a scene go with their scene.

#include "ads/AdsLoader.h"
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "flow/MatchAdPlacements.h"
#include "match/InGameState_Script.h"
#include "match/recording/Game.h"
#include "match/Score.h"
#include "sound/Sound_Manager.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using career::GameValues;

// Serves the reset test by its address alone: it is registered there and the pointer must be
// dropped, so the bodies stay empty.
class NoAds : public flow::MatchAdPlacements {
public:
	void				PauseMenuAds() override {}
	void				GameOver_RestartAds() override {}
	void				MainMenu_Ads() override {}
	void				GameOver_NextAds() override {}
};

TEST(RunReset, EveryStaticOfTheGameIsBackWhereTheProgramStartsIt) {
	// Checked by name first, so a class whose reset registration is lost is reported by that name
	// and not just by a stale value further down.
	const std::vector<std::string> names = engine::RunStatics::Names();
	for (const char *expected : { "GameValues", "Score", "InGameState_Script", "Game", "Sound_Manager", "MatchAdPlacements" }) {
		EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << " does not reset with the run";
	}

	// What a match cut off at full time in a replay leaves behind.
	NoAds ads;
	// Each value written differs from its start, or a reset that did nothing would pass: money
	// starts at 100, so 900 is written, and is_menu_play starts true, so it is set false.
	GameValues::PlayerMoney = 900;
	GameValues::isChallangeMode = true;
	match::Score::Goal_player = 4;
	match::Score::is_menu_play = false;
	match::InGameState_Script::is_fullmatch_complete = true;
	match::InGameState_Script::timer = 270.0f;
	match::Game::SetGame_Mode(match::Game_Modes::REPLAY);
	flow::MatchAdPlacements::instance = &ads;
	engine::RunStatics::ResetRun();

	EXPECT_EQ(GameValues::PlayerMoney, 100);
	EXPECT_FALSE(GameValues::isChallangeMode);
	EXPECT_EQ(match::Score::Goal_player, 0);
	EXPECT_TRUE(match::Score::is_menu_play);
	EXPECT_FALSE(match::InGameState_Script::is_fullmatch_complete);
	EXPECT_EQ(match::InGameState_Script::timer, 0.0f);
	EXPECT_EQ(match::Game::Game_Mode(), match::Game_Modes::PLAY);
	EXPECT_EQ(flow::MatchAdPlacements::instance, nullptr);
	EXPECT_EQ(sound::Sound_Manager::instance, nullptr);
}

// The loader is registered under two pointers, its own instance and the placements' one. The test
// follows them through a scene change, which must keep them, and through the loader's destruction,
// which must clear the placements' pointer.
TEST(RunReset, TheAdvertisingLoadersRegistrationOutlivesScenesAndGoesWithTheLoader) {
	testkit::ResetRun();
	testkit::HeadlessEngine eng;
	eng.StartScene("with-ads", [&](engine::Scene &scene) { scene.CreateObject("Ads").AddComponent<ads::AdsLoader>(); });
	eng.Step();
	ASSERT_NE(ads::AdsLoader::instance, nullptr);
	match::InGameState_Script::is_halfmatch_complete = true;		// the second half reloads the scene
	eng.StartScene("after-ads", [](engine::Scene &) {});
	EXPECT_EQ(flow::MatchAdPlacements::instance, ads::AdsLoader::instance) << "the loader lives for the run";
	EXPECT_TRUE(match::InGameState_Script::is_halfmatch_complete) << "a match carries its halves over the reload";
	// The loader is reached through its own pointer, as no local was kept, and the engine is
	// stepped before the check so that the destruction has been carried out.
	engine::GameObject::Destroy(&ads::AdsLoader::instance->Object());
	eng.Step();
	EXPECT_EQ(flow::MatchAdPlacements::instance, nullptr) << "the pause window would ask a loader that is gone";
	testkit::ResetRun();
}

} // namespace
