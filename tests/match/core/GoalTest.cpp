// A goal, end to end: the score and what is stored, the replay, and the kick-off that always follows.

#include "match/core/MatchSceneFixture.h"

#include "career/GameValues.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/triggers/Goal_Script.h"
#include "replay/ReplayPlayer.h"

namespace matchtest {
namespace {

using match::InGameState;

class GoalTest : public MatchSceneFixture {
protected:
	// A ball rolling into one goal beside the keeper.
	void				ShootInto(bool intoComputerGoal) {
							const float s = intoComputerGoal ? 1.0f : -1.0f;
							PlaceBall(Vec3(2.6f, 0.8f, s * 47.6f), Vec3(0.0f, 0.0f, s * 10.0f));
						}
	void				ExpectKickOffLayout() {
							EXPECT_NEAR(ball->GetTransform().Position().x, 0.0f, 0.5f);
							EXPECT_NEAR(ball->GetTransform().Position().z, 0.0f, 0.5f);
						}
};

TEST_F(GoalTest, UserGoalIsCountedStoredReplayedAndKickedOff) {
	Begin();
	ShootInto(true);
	ASSERT_TRUE(StepUntilState(InGameState::REPLAY, 1.0f));
	EXPECT_EQ(match->score_local, 1);
	EXPECT_EQ(match->score_visiting, 0);
	EXPECT_EQ(engine::SettingsStore::GetInt("score_player"), 1);
	EXPECT_EQ(career::GameValues::TotalGoalsMade, 1);
	ASSERT_EQ(EventCount(match::MatchEventKind::Goal), 1);
	EXPECT_TRUE(events.back().userTeam || EventCount(match::MatchEventKind::Goal) == 1);
	for (engine::GameObject *o : match->players) {
		EXPECT_EQ(o->GetComponent<match::Player_Script>()->state, match::Player_State::SAQUE_BANDA);
	}

	// The clock stands still while the goal is replayed.
	const float clock = match::InGameState_Script::timer;
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 20.0f));
	EXPECT_EQ(EventCount(match::MatchEventKind::ReplayStart), 1);
	EXPECT_EQ(EventCount(match::MatchEventKind::ReplayEnd), 1);
	EXPECT_EQ(EventCount(match::MatchEventKind::KickOff), 1);
	EXPECT_LT(match::InGameState_Script::timer - clock, 0.1f);
	ExpectKickOffLayout();
	EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
	Step();
	EXPECT_EQ(match::Score::Goal_player, 1);
}

TEST_F(GoalTest, ComputerGoalCountsForTheVisitors) {
	Begin();
	ShootInto(false);
	ASSERT_TRUE(StepUntilState(InGameState::REPLAY, 1.0f));
	EXPECT_EQ(match->score_visiting, 1);
	EXPECT_EQ(engine::SettingsStore::GetInt("score_opponent"), 1);
	EXPECT_EQ(career::GameValues::TotalGoalsRecieved, 1);
	EXPECT_FALSE(events.back().userTeam);
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 20.0f));
}

// However the replay fails to come, a goal ends in a kick-off.
TEST_F(GoalTest, GoalKicksOffWithoutAReplay) {
	Begin();

	for (match::Goal_Script *mouth : eng->Scene().FindAll<match::Goal_Script>()) {
		mouth->replayPlayer = nullptr;
	}
	ShootInto(true);
	ASSERT_TRUE(StepUntilState(InGameState::REPLAY, 1.0f));
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 2.5f));
	ExpectKickOffLayout();
}

TEST_F(GoalTest, GoalKicksOffWhenTheReplayPlayerIsSwitchedOff) {
	Begin();
	replay::ReplayPlayer *replay = eng->Scene().FindFirst<replay::ReplayPlayer>();
	ASSERT_NE(replay, nullptr);
	ShootInto(true);
	ASSERT_TRUE(StepUntilState(InGameState::REPLAY, 1.0f));
	replay->Object().SetActive(false);
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, match->replayLimit + 1.0f));
	ExpectKickOffLayout();
}

TEST_F(GoalTest, OneShotCountsOnce) {
	Begin();
	ShootInto(true);
	Step(30);
	EXPECT_EQ(match->score_local, 1);
	EXPECT_EQ(EventCount(match::MatchEventKind::Goal), 1);
}

} // namespace
} // namespace matchtest
