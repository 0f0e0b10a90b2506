// The match clock: half time and full time once each and in order, the second load of the scene,
// and a challenge decided by the score.

#include "match/core/MatchSceneFixture.h"

#include "career/GameValues.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/MatchHooks.h"
#include "match/Score.h"
#include "scenes/GamePlayScene.h"
#include "testkit/SettingsFile.h"

namespace matchtest {
namespace {

using match::InGameState_Script;

class ClockTest : public MatchSceneFixture {};

TEST_F(ClockTest, FiveMinuteMatchReachesHalfTimeAfter135Seconds) {
	Begin();
	EXPECT_FLOAT_EQ(match->single_time, 3.0f);
	InGameState_Script::timer = 134.5f;
	Step(24);
	EXPECT_FALSE(InGameState_Script::is_halfmatch_complete);
	Step(12);
	EXPECT_TRUE(InGameState_Script::is_halfmatch_complete);
	EXPECT_EQ(match::Score::time, 45);
	EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
	EXPECT_TRUE(match->nexthalf->ActiveSelf());
	EXPECT_TRUE(match->GameOverHalfMatchEffect->ActiveSelf());
	EXPECT_FALSE(match->gameover->ActiveSelf());
	EXPECT_EQ(EventCount(match::MatchEventKind::HalfTime), 1);
	// Frozen: the clock does not move while the half-time screen is up.
	Step(60);
	EXPECT_EQ(match::Score::time, 45);
}

TEST_F(ClockTest, FullTimeOnlyFollowsHalfTime) {
	Begin();
	InGameState_Script::timer = 275.0f;	// minute 91 on a clock that never stopped at half time
	Step();
	EXPECT_TRUE(InGameState_Script::is_halfmatch_complete);
	EXPECT_FALSE(InGameState_Script::is_fullmatch_complete);
	engine::Time::SetScale(1.0f);
	Step();
	EXPECT_TRUE(InGameState_Script::is_fullmatch_complete);
	EXPECT_TRUE(match->gameover->ActiveSelf());
	EXPECT_EQ(EventCount(match::MatchEventKind::HalfTime), 1);
	EXPECT_EQ(EventCount(match::MatchEventKind::FullTime), 1);
	engine::Time::SetScale(1.0f);
	Step(10);
	EXPECT_EQ(EventCount(match::MatchEventKind::FullTime), 1);
}

// A match's start reaches the file in one commit: a crash right after it keeps the match counted
// with a 0-0 score, never counted while the store still holds the last match's score.
TEST_F(ClockTest, AMatchStartIsOneCommit) {
	testkit::TempDir dir;
	ASSERT_TRUE(engine::SettingsStore::OpenFile(dir / "settings.db"));
	engine::SettingsStore::SetInt("is_match_start", 1);
	engine::SettingsStore::SetInt("score_player", 3);	// the last match's score
	ASSERT_TRUE(engine::SettingsStore::Save());
	Begin();
	testkit::SettingsFile file(dir / "settings.db");
	EXPECT_EQ(file.Row("TotalMatchesStarted").value_or("absent"), "int:1");
	EXPECT_EQ(file.Row("score_player").value_or("absent"), "int:0");
	EXPECT_EQ(file.Row("is_match_start").value_or("absent"), "int:0");
}

TEST_F(ClockTest, NewMatchResetsAndSecondHalfContinues) {
	engine::SettingsStore::SetInt("score_player", 3);
	match::Score::Total_Shoot_Player = 4;	// left over from an earlier match of the run
	match::Score::Total_Corner_OPlayer = 2;
	Begin();
	EXPECT_EQ(match::Score::Total_Shoot_Player, 0);
	EXPECT_EQ(match::Score::Total_Corner_OPlayer, 0);
	EXPECT_EQ(career::GameValues::TotalMatchesStarted, 1);
	EXPECT_EQ(engine::SettingsStore::GetInt("is_match_start", -1), 0);
	EXPECT_EQ(engine::SettingsStore::GetInt("score_player", -1), 0);
	EXPECT_EQ(match->score_local, 0);
	auto *camera = match->Object().GetComponent<match::MatchFollowCamera>();
	ASSERT_NE(camera, nullptr);
	EXPECT_FLOAT_EQ(camera->FollowOffset().x, 25.0f);

	// The half-time screen reloads the scene for the second half.
	InGameState_Script::timer = 136.0f;
	InGameState_Script::is_halfmatch_complete = true;
	engine::SettingsStore::SetInt("score_player", 2);
	engine::SettingsStore::SetInt("score_opponent", 1);
	engine::SettingsStore::SetString("isHalfTime", "True");
	match::Score::Total_Shoot_Player = 3;
	eng->StartScene("GamePlayTest2", scenes::BuildGamePlay);
	Step();
	match = match::FindMatchState();
	EXPECT_EQ(career::GameValues::TotalMatchesStarted, 1);
	EXPECT_EQ(match->score_local, 2);
	EXPECT_EQ(match->score_visiting, 1);
	EXPECT_EQ(match::Score::Total_Shoot_Player, 3) << "the second half carries the first half's shots";
	EXPECT_GE(match::Score::time, 45);
	EXPECT_EQ(EventCount(match::MatchEventKind::HalfTime), 0);
	camera = match->Object().GetComponent<match::MatchFollowCamera>();
	EXPECT_FLOAT_EQ(camera->FollowOffset().x, -25.0f) << "the second half is watched from the other side";
	EXPECT_FLOAT_EQ(camera->FollowOffset().y, 10.0f);
}

// A match left for the menu in its last second: the frame it plays on before the menu is built
// calls no full time, so the result panel neither shows nor pays the match that was walked out of.
TEST_F(ClockTest, AMatchLeftInItsLastSecondEndsWithoutFullTime) {
	engine::SceneManager::Register("MenuAfterTheMatch", 41, [](engine::Scene &) {});
	Begin();
	InGameState_Script::is_halfmatch_complete = true;
	InGameState_Script::timer = 269.995f;		// full time comes at 270, within this frame
	const int money = career::GameValues::PlayerMoney;
	engine::SceneManager::Load("MenuAfterTheMatch");
	Step();
	EXPECT_EQ(engine::SceneManager::ActiveName(), "MenuAfterTheMatch");
	EXPECT_FALSE(InGameState_Script::is_fullmatch_complete);
	EXPECT_EQ(EventCount(match::MatchEventKind::FullTime), 0);
	EXPECT_EQ(career::GameValues::PlayerMoney, money);
	engine::SceneManager::Unregister("MenuAfterTheMatch");
}

TEST_F(ClockTest, ChallengeIsWonOnTheFrameTheGoalIsCopiedAfterItsReplay) {
	career::GameValues::isChallangeMode = true;
	career::GameValues::GoalsRequired = 1;
	Begin();
	PlaceBall(Vec3(2.6f, 0.8f, 47.6f), Vec3(0.0f, 0.0f, 10.0f));
	ASSERT_TRUE(StepUntilState(match::InGameState::REPLAY, 1.0f));
	Step(30);
	EXPECT_FALSE(InGameState_Script::is_fullmatch_complete) << "the copy into Score waits for the replay";
	ASSERT_TRUE(StepUntilState(match::InGameState::PLAYING, 20.0f));
	Step(2);
	EXPECT_TRUE(InGameState_Script::is_fullmatch_complete);
	EXPECT_TRUE(match->isChallangeComplete);
	EXPECT_TRUE(match->gameover->ActiveSelf());
	EXPECT_EQ(EventCount(match::MatchEventKind::ChallengeWon), 1);
	career::GameValues::isChallangeMode = false;
}

} // namespace
} // namespace matchtest
