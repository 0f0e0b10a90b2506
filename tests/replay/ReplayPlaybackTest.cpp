// The goal replay: three passes from three cameras, the live match frozen and restored, and a goal
// that always ends in KICK_OFF.

#include "replay/ReplayFixture.h"

#include "engine/anim/HeadLook.h"
#include "engine/core/Camera.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/input/InputService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiService.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/recording/Game.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Sphere.h"
#include "replay/ReplayPlayer.h"

#include <vector>

namespace replaytest {

using match::Game;
using match::Game_Modes;
using match::InGameState;

namespace {

// One pass of a replay as the viewer sees it: the camera and the recorded frames shown.
struct Pass {
	int					camera;
	std::vector<int>	frames;
};

} // namespace

class ReplayPassFixture : public ReplayFixture {
protected:
	// Steps until the replay has ended, noting the passes of the camera set.
	std::vector<Pass>	WatchReplay(const std::array<engine::GameObject *, 3> &cameras) {
		std::vector<Pass> passes;
		for (int guard = 0; guard < 1000 && rig.player->isPlaying; ++guard) {
			Step();
			const int camera = ActiveCamera(cameras);
			if (!rig.player->isPlaying) {
				passes.back().frames.push_back(BallFrame());	// the last step shows the last frame
				break;
			}
			if (passes.empty() || passes.back().camera != camera) {
				passes.push_back({ camera, {} });
			}
			passes.back().frames.push_back(BallFrame());
		}
		return passes;
	}
	// Each pass runs from the oldest frame held (50) on; the first two stop 4 frames short of the
	// newest (the ball paces the replay and shows its frame 146 once more as the camera cuts), the
	// third shows all of them up to the newest (149).
	// A click on one of the overlay's buttons.
	void				Press(const char *button) {
		engine::Transform *t = rig.overlay->GetTransform().Find(button);
		ASSERT_NE(t, nullptr) << button;
		t->Object().GetComponent<engine::Button>()->onClick.Raise();
	}
	void				ExpectThreePasses(const std::vector<Pass> &passes) {
		ASSERT_EQ(passes.size(), 3u);
		for (int i = 0; i < 3; ++i) {
			SCOPED_TRACE(i);
			const std::vector<int> &f = passes[static_cast<size_t>(i)].frames;
			EXPECT_EQ(passes[static_cast<size_t>(i)].camera, i);
			const size_t start = i == 0 ? 0 : 1;
			ASSERT_GT(f.size(), start + 2);
			if (i > 0) {
				EXPECT_EQ(f[0], 146);
			}
			EXPECT_EQ(f[start], 50);
			for (size_t n = start + 2; n < f.size(); ++n) {
				EXPECT_EQ(f[n], f[n - 1] + 1);		// one recorded frame per rendered frame
			}
			EXPECT_EQ(f.back(), i < 2 ? 145 : 149);
		}
	}
};

TEST_F(ReplayPassFixture, AGoalReplaysThreeTimesFromItsGoalsCamerasAndRestoresTheMatch) {
	RecordFrames(150);
	ASSERT_EQ(rig.player->replay_records.front()->Lenght(), 100);

	rig.player->Play(true);
	// The live match is frozen and watched through the replay cameras.
	EXPECT_FALSE(sphere->Enabled());
	EXPECT_FALSE(keeper->Enabled());
	EXPECT_FALSE(headLook->Enabled());
	EXPECT_FALSE(figure->GetComponent<engine::CapsuleCollider>()->Enabled());
	EXPECT_FALSE(mainCamera->Enabled());
	EXPECT_FALSE(gameUI->ActiveSelf());
	EXPECT_FALSE(control->ActiveSelf());
	EXPECT_TRUE(rig.overlay->ActiveSelf());
	EXPECT_TRUE(ballBody->IsKinematic());

	const std::vector<Pass> passes = WatchReplay(rig.player->O_Camera);
	ExpectThreePasses(passes);
	EXPECT_EQ(ActiveCamera(rig.player->P_Camera), -1);
	EXPECT_EQ(eng->Log().Count("Switch camera: "), 3);
	EXPECT_TRUE(eng->Log().Contains("Switch camera: 3"));
	EXPECT_TRUE(eng->Log().Contains("still going"));
	EXPECT_TRUE(eng->Log().Contains("All Disable"));

	// Restored, and the state machine told to kick off.
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
	EXPECT_TRUE(sphere->Enabled());
	EXPECT_TRUE(keeper->Enabled());
	EXPECT_TRUE(headLook->Enabled());
	EXPECT_TRUE(figure->GetComponent<engine::CapsuleCollider>()->Enabled());
	EXPECT_TRUE(mainCamera->Enabled());
	EXPECT_TRUE(gameUI->ActiveSelf());
	EXPECT_FALSE(rig.overlay->ActiveSelf());
	EXPECT_TRUE(rig.screenTransition->ActiveSelf());
	EXPECT_EQ(ActiveCamera(rig.player->O_Camera), -1);
	EXPECT_FALSE(rig.player->Object().ActiveSelf());
	EXPECT_FALSE(ballBody->IsKinematic());
	EXPECT_EQ(ballBody->Velocity(), Vec3(0.0f));
	EXPECT_NE(Game::Game_Mode(), Game_Modes::RECORD);

	// The on-screen controls come back half a second later.
	EXPECT_FALSE(control->ActiveSelf());
	eng->StepSeconds(0.4f);
	EXPECT_FALSE(control->ActiveSelf());
	eng->StepSeconds(0.15f);
	EXPECT_TRUE(control->ActiveSelf());
	EXPECT_FALSE(rig.screenTransition->ActiveSelf());	// the flash has faded out
}

TEST_F(ReplayPassFixture, EveryLaterGoalAlsoGetsAllThreePasses) {
	RecordFrames(150);
	rig.player->Play(true);
	WatchReplay(rig.player->O_Camera);
	ASSERT_EQ(inGame->state, InGameState::KICK_OFF);

	// Nothing is recorded until the ball enters a recording volume after the kick-off.
	inGame->state = InGameState::PLAYING;
	const int before = rig.player->replay_records.front()->Lenght();
	Step(5);
	EXPECT_EQ(rig.player->replay_records.front()->Lenght(), before);
	BallEntersRecorder(*rig.userGoalRecorder);
	EXPECT_TRUE(rig.userGoalRecorder->isRecording);
	EXPECT_TRUE(rig.player->Object().ActiveSelf());
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::RECORD);
	recorded = 50;
	RecordFrames(100);

	inGame->state = InGameState::REPLAY;
	rig.player->Play(false);
	ExpectThreePasses(WatchReplay(rig.player->P_Camera));
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
	EXPECT_FALSE(rig.userGoalRecorder->isRecording);
}

TEST_F(ReplayPassFixture, SkipEndsTheReplayAtOnce) {
	RecordFrames(150);
	rig.player->Play(true);
	Step(120);		// into the second pass
	ASSERT_EQ(ActiveCamera(rig.player->O_Camera), 1);
	rig.player->SkipReplay();
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
	EXPECT_FALSE(rig.player->isPlaying);
	EXPECT_TRUE(mainCamera->Enabled());
	EXPECT_TRUE(sphere->Enabled());
	EXPECT_EQ(ActiveCamera(rig.player->O_Camera), -1);
	EXPECT_EQ(rig.player->cameraID, 0);
	eng->StepSeconds(0.55f);
	EXPECT_TRUE(control->ActiveSelf());

	// A late tap on the skip control while the match plays again changes nothing.
	inGame->state = InGameState::PLAYING;
	rig.player->SkipReplay();
	EXPECT_EQ(inGame->state, InGameState::PLAYING);
}

TEST_F(ReplayPassFixture, APlayerSwitchedOffMidReplayStillRestoresTheMatch) {
	RecordFrames(150);
	rig.player->Play(true);
	Step(40);
	ASSERT_TRUE(rig.player->IsReplaying());
	rig.player->Object().SetActive(false);
	EXPECT_FALSE(rig.player->IsReplaying());
	Step(2);
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
	EXPECT_FALSE(rig.player->isPlaying);
	EXPECT_TRUE(sphere->Enabled());
	EXPECT_TRUE(keeper->Enabled());
	EXPECT_TRUE(mainCamera->Enabled());
	EXPECT_EQ(ActiveCamera(rig.player->O_Camera), -1);
	EXPECT_FALSE(ballBody->IsKinematic());
}

TEST_F(ReplayPassFixture, PauseHoldsTheFrameAndReplayRestartsThePass) {
	RecordFrames(150);
	rig.player->Play(true);
	Step(30);
	Press("PauseReplay");
	const int held = BallFrame();
	Step(10);
	EXPECT_EQ(BallFrame(), held);
	EXPECT_EQ(ActiveCamera(rig.player->O_Camera), 0);

	Press("PlayReplay");
	Step();
	EXPECT_EQ(BallFrame(), held + 1);

	Press("RestartReplay");
	Step();
	EXPECT_EQ(BallFrame(), 50);
	EXPECT_EQ(ActiveCamera(rig.player->O_Camera), 0);
	Step(5);
	EXPECT_GT(BallFrame(), 50);

	Press("SkipReplay");
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
}

// A goal always ends in KICK_OFF, whether or not there is anything to replay.
TEST_F(ReplayPassFixture, AGoalWithNothingFreshToShowKicksOffAtOnce) {
	struct Case {
		const char *		what;
		bool				playerObjectOff;	// no volume saw the ball since the last replay
		bool				noRecords;
	};
	const Case cases[] = {
		{ "player object off", true, false },
		{ "no record registered", false, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TearDown();
		SetUp();
		RecordFrames(20);
		if (c.playerObjectOff) {
			rig.player->Object().SetActive(false);
		}
		if (c.noRecords) {
			rig.player->replay_records.clear();
		}
		rig.player->Play(true);
		EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
		EXPECT_FALSE(rig.player->isPlaying);
		EXPECT_TRUE(sphere->Enabled());
		EXPECT_TRUE(mainCamera->Enabled());
		EXPECT_EQ(ActiveCamera(rig.player->O_Camera), -1);
	}
}

TEST_F(ReplayPassFixture, ShortBuffersStillEndTheReplay) {
	RecordFrames(3);	// a goal in the first frames of the scene: 4 frames held
	rig.player->Play(false);
	ASSERT_TRUE(eng->StepUntil([&] { return !rig.player->isPlaying; }, 60));
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
}

// The replayed ball passes through the other goal's volume: the replay runs on to its end.
TEST_F(ReplayPassFixture, TheReplayedBallInAVolumeDoesNotStopTheReplay) {
	RecordFrames(150);
	rig.player->Play(true);
	Step(10);
	rig.userGoalRecorder->isRecording = false;
	BallEntersRecorder(*rig.userGoalRecorder);
	EXPECT_NE(Game::Game_Mode(), Game_Modes::RECORD);
	WatchReplay(rig.player->O_Camera);
	EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
}

TEST_F(ReplayPassFixture, RecordingVolumeStartsRecordingOnlyForTheBall) {
	match::Recorder &r = *rig.computerGoalRecorder;
	r.isRecording = false;		// as a replay's end leaves it
	Game::SetGame_Mode(Game_Modes::Exit);
	rig.player->Object().SetActive(false);

	engine::Contact notBall;
	notBall.other = figure;
	r.OnTriggerEnter(notBall);
	EXPECT_FALSE(r.isRecording);
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::Exit);

	BallEntersRecorder(r);
	EXPECT_TRUE(r.isRecording);
	EXPECT_TRUE(rig.player->Object().ActiveSelf());
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::RECORD);

	// Already recording: a second entry changes nothing.
	Game::SetGame_Mode(Game_Modes::PAUSE);
	BallEntersRecorder(r);
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::PAUSE);
}

} // namespace replaytest

namespace replaytest {
namespace {

// A keyboard player skips with Enter (the focus starts on SKIP) or with the back key.
TEST_F(ReplayPassFixture, EnterOrTheBackKeySkipsTheReplay) {
	engine::InputService &input = eng->Get().AddService<engine::InputService>();
	eng->Get().AddService<engine::UiService>();
	for (const engine::KeyCode key : { engine::KeyCode::Return, engine::KeyCode::Escape }) {
		if (key == engine::KeyCode::Escape) {		// the next goal: recorded afresh
			inGame->state = InGameState::PLAYING;
			BallEntersRecorder(*rig.userGoalRecorder);
		}
		RecordFrames(150);
		rig.player->Play(true);
		Step(30);
		ASSERT_TRUE(rig.player->isPlaying);
		input.Keyboard().KeyDown(key);
		Step();
		input.Keyboard().KeyUp(key);
		Step();
		EXPECT_FALSE(rig.player->isPlaying) << engine::KeyName(key);
		EXPECT_EQ(inGame->state, InGameState::KICK_OFF);
	}
}

} // namespace
} // namespace replaytest
