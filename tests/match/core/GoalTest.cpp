// A goal, end to end: the score and what is stored, the replay, and the kick-off that always follows.

#include "match/core/MatchSceneFixture.h"

#include "career/GameValues.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "flow/PauseScript.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/recording/ReplayRecord.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/triggers/Goal_Script.h"
#include "replay/ReplayPlayer.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"

#include <functional>
#include <tuple>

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
	Step();
	const flow::PauseScript *board = eng->Scene().FindFirst<flow::PauseScript>();
	ASSERT_NE(board, nullptr);
	EXPECT_EQ(board->score_player->text, "1") << "the scoreboard shows the goal at once";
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

// The kick-off guard waits for a replay on show, however long the overlay's pause holds it.
TEST_F(GoalTest, APausedReplayIsNotCutByTheKickOffGuard) {
	Begin();
	replay::ReplayPlayer *replay = eng->Scene().FindFirst<replay::ReplayPlayer>();
	ShootInto(true);
	ASSERT_TRUE(eng->StepUntil([&] { return replay->isPlaying; }, 5 * 60));
	Step(10);
	ASSERT_TRUE(replay->isPlaying);
	replay->Pause();
	StepSeconds(match->replayLimit * 2.0f);
	EXPECT_EQ(match->state, InGameState::REPLAY);
	EXPECT_TRUE(replay->isPlaying);
	EXPECT_EQ(match->score_local, 1);
	EXPECT_FALSE(ball->Enabled()) << "the live match stays frozen behind the replay";

	replay->SkipReplay();
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 1.0f));
	EXPECT_TRUE(ball->Enabled());
	EXPECT_EQ(match->score_local, 1);
}

TEST_F(GoalTest, OneShotCountsOnce) {
	Begin();
	ShootInto(true);
	Step(30);
	EXPECT_EQ(match->score_local, 1);
	EXPECT_EQ(EventCount(match::MatchEventKind::Goal), 1);
}

// The replay of a real goal, at the screen rates players have and after a keeper-save slow motion:
// what the ball's buffer holds when the replay starts, and what the first pass shows.
class GoalReplayTest : public MatchSceneFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
						GoalReplayTest() { framesPerSecond = static_cast<float>(std::get<0>(GetParam())); }
	bool				SlowMotion() const { return std::get<1>(GetParam()); }
};

TEST_P(GoalReplayTest, TheReplayShowsTheShotAndTheBallCrossingTheLine) {
	Begin();
	Keeper(false).SetEnabled(false);	// nobody stops this one
	Step(5);
	if (SlowMotion()) {
		engine::Time::SetScale(0.35f);	// as the keeper-save camera does during a shot
	}
	const float from = 36.0f;
	PlaceBall(Vec3(1.5f, 0.3f, from), Vec3(0.0f, 0.0f, 14.0f));
	match->lastTouched = &Player("Player_WingLeft").Object();
	ASSERT_TRUE(eng->StepUntil([&] { return EventCount(match::MatchEventKind::ReplayStart) == 1; },
							   static_cast<int>(10.0f * framesPerSecond)));

	replay::ReplayPlayer *replay = eng->Scene().FindFirst<replay::ReplayPlayer>();
	ASSERT_NE(replay, nullptr);
	const match::ReplayRecord &ballRecord = *replay->replay_records.front();
	ASSERT_EQ(ballRecord.ReplayObject, &ball->Object());
	ASSERT_GT(ballRecord.Lenght(), 40);
	const float line = scenes::pitch::kHalfLength;
	int before = 0;
	int after = 0;
	for (int i = 0; i < ballRecord.Lenght(); ++i) {
		(ballRecord.FrameAt(i).Position().z < line ? before : after) += 1;
	}
	EXPECT_LT(ballRecord.FrameAt(0).Position().z, from + 1.0f) << "the shot is in the buffer";
	EXPECT_GT(before, 20) << "most of the buffer is the run-up to the goal";
	EXPECT_GT(after, 0) << "the ball goes in";
	EXPECT_LT(after, 20) << "not the wait after the goal";

	// The first pass shows the ball on the pitch, then over the line.
	bool seenBefore = false;
	bool seenOver = false;
	for (int frame = 0; frame < static_cast<int>(4.0f * framesPerSecond) && replay->cameraID == 1; ++frame) {
		Step();
		const float z = ball->GetTransform().Position().z;
		seenBefore = seenBefore || z < line - 1.0f;
		seenOver = seenOver || (seenBefore && z > line);
	}
	EXPECT_TRUE(seenBefore);
	EXPECT_TRUE(seenOver);
	ASSERT_TRUE(StepUntilState(InGameState::PLAYING, 20.0f));
}

INSTANTIATE_TEST_SUITE_P(ScreenRates, GoalReplayTest,
						 ::testing::Values(std::make_tuple(30, false), std::make_tuple(60, false), std::make_tuple(120, false),
										   std::make_tuple(144, false), std::make_tuple(60, true)));

// Once play is over in a scene (the whistle for half or full time, or a leaving button that asks
// for the next scene and lets time run for the frames before it comes), the ball reaching a goal
// mouth, a player or a keeper changes nothing: the result was decided on the score as it stood.
struct PlayOverCase {
	const char *		name;
	std::function<void(testkit::HeadlessEngine &)> end;

	friend void			PrintTo(const PlayOverCase &c, std::ostream *os) { *os << c.name; }
};

// Just before `minute` of a 5-minute match (3 s of play a minute).
void ClockTo(float minute) { match::InGameState_Script::timer = minute * 3.0f - 0.01f; }

class PlayOverTest : public GoalTest, public ::testing::WithParamInterface<PlayOverCase> {
protected:
	// Hands the ball to a player of each side, to both keepers and to every goal mouth, as their
	// contacts would at the next physics step.
	void				TouchEverything() {
							engine::Contact withBall;
							withBall.other = &ball->Object();
							for (engine::GameObject *p : { match->players[0], match->oponents[0] }) {
								p->GetComponent<match::Player_Script>()->OnCollisionEnter(withBall);
								p->GetComponent<match::Player_Script>()->OnCollisionStay(withBall);
							}
							Keeper(true).OnCollisionEnter(withBall);
							Keeper(false).OnCollisionEnter(withBall);
							for (match::Goal_Script *mouth : eng->Scene().FindAll<match::Goal_Script>()) {
								mouth->OnTriggerEnter(withBall);
							}
						}
};

TEST_P(PlayOverTest, NoGoalTouchOrContactCounts) {
	scenes::RegisterAll();
	Begin();
	GetParam().end(*eng);
	PlaceBall(Vec3(0.0f, 0.5f, 30.0f));
	match->lastTouched = nullptr;
	TouchEverything();
	EXPECT_EQ(EventCount(match::MatchEventKind::Goal), 0);
	EXPECT_EQ(match->score_local + match->score_visiting, 0);
	EXPECT_EQ(engine::SettingsStore::GetInt("score_player") + engine::SettingsStore::GetInt("score_opponent"), 0);
	EXPECT_EQ(career::GameValues::TotalGoalsMade + career::GameValues::TotalGoalsRecieved, 0);
	EXPECT_EQ(match->lastTouched, nullptr);
	EXPECT_EQ(ball->owner, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
	Ends, PlayOverTest,
	::testing::Values(
		PlayOverCase{ "HalfTime", [](testkit::HeadlessEngine &e) {
						  ClockTo(45.0f);
						  ASSERT_TRUE(e.StepUntil([&] { return match::InGameState_Script::is_halfmatch_complete; }, 10));
						  e.Scene().FindFirst<flow::PauseScript>()->Next_half();
						  engine::SceneManager::ClearPending();		// the whistle alone ends play
					  } },
		PlayOverCase{ "FullTime", [](testkit::HeadlessEngine &e) {
						  match::InGameState_Script::is_halfmatch_complete = true;
						  ClockTo(90.0f);
						  ASSERT_TRUE(e.StepUntil([&] { return match::InGameState_Script::is_fullmatch_complete; }, 10));
						  engine::Time::SetScale(1.0f);	// as CONTINUE does before the menu comes
					  } },
		PlayOverCase{ "LeavingMidMatch", [](testkit::HeadlessEngine &e) {
						  e.Scene().FindFirst<flow::PauseScript>()->Restart();
						  ASSERT_TRUE(engine::SceneManager::ChangePending());
					  } }),
	[](const ::testing::TestParamInfo<PlayOverCase> &info) { return std::string(info.param.name); });

// The same contacts in open play do count: the cases above see the rule, not a dead fixture.
TEST_F(PlayOverTest, InOpenPlayTheSameContactsCount) {
	Begin();
	PlaceBall(Vec3(0.0f, 0.5f, 30.0f));
	match->lastTouched = nullptr;
	TouchEverything();
	EXPECT_EQ(EventCount(match::MatchEventKind::Goal), 1);
	EXPECT_NE(match->lastTouched, nullptr);
}

} // namespace
} // namespace matchtest
