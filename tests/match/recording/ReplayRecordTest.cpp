// The replay record: a ring of the last 100 frames, and how a frame is shown again.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "match/recording/Game.h"
#include "match/recording/ReplayRecord.h"
#include "testkit/AllocationCount.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>


namespace replaytest {

using engine::Vec3;
using match::Frame;
using match::Game;
using match::Game_Modes;
using match::ReplayRecord;

// Gives each test one object that carries a ReplayRecord and no Animator. The replay mode belongs
// to Game and is static, not part of the record, so a test whose result depends on the mode sets
// it itself.
class ReplayRecordFixture : public ::testing::Test {
protected:
	void				SetUp() override {
							testkit::ResetRun();
							eng = std::make_unique<testkit::HeadlessEngine>();
							eng->StartScene("record-test", [this](engine::Scene &scene) {
								object = &scene.CreateObject("recorded");
								record = &object->AddComponent<ReplayRecord>();
							});
							// One step lets the component go through its creation before a test
							// calls it.
							eng->Step();
						}
	void				TearDown() override { eng.reset(); testkit::ResetRun(); }

	// Stores the number as the x position, so a test can tell from FrameAt(i).Position().x which
	// frame sits at index i. Whole numbers this small are exact as floats, which is why EXPECT_EQ
	// is enough.
	Frame				FrameNumbered(int n, std::string_view state = {}, float forward = 0.0f, float turn = 0.0f) {
							return Frame(object, Vec3(static_cast<float>(n), 0.0f, 0.0f), engine::Quat(1, 0, 0, 0),
										 Vec3(1.0f), state, forward, turn);
						}

	std::unique_ptr<testkit::HeadlessEngine> eng;
	engine::GameObject *object = nullptr;
	ReplayRecord *		record = nullptr;
};

TEST_F(ReplayRecordFixture, KeepsTheNewestHundredFramesOldestFirst) {
	// The counts below are written for a capacity of 100, so the test stops here if that changes.
	ASSERT_EQ(record->max_lenght, 100);
	for (int n = 0; n < 100; ++n) {
		record->Ekle(FrameNumbered(n));
	}
	EXPECT_EQ(record->Lenght(), 100);
	EXPECT_EQ(record->FrameAt(0).Position().x, 0.0f);

	record->Ekle(FrameNumbered(100));		// the 101st evicts the first
	EXPECT_EQ(record->Lenght(), 100);
	EXPECT_EQ(record->FrameAt(0).Position().x, 1.0f);
	EXPECT_EQ(record->FrameAt(99).Position().x, 100.0f);

	// Frames 0 to 349 have now been added and 250 to 349 remain. 350 is not a multiple of 100, so
	// this also checks that index 0 means the oldest frame when the last round is only half
	// complete.
	for (int n = 101; n < 350; ++n) {
		record->Ekle(FrameNumbered(n));
	}
	EXPECT_EQ(record->Lenght(), 100);
	for (int i = 0; i < 100; ++i) {
		EXPECT_EQ(record->FrameAt(i).Position().x, static_cast<float>(250 + i));
	}
}

TEST_F(ReplayRecordFixture, RecordsOnlyInRecordModeAndWithoutAnAnimator) {
	Game::SetGame_Mode(Game_Modes::Exit);
	eng->Step(5);
	EXPECT_EQ(record->Lenght(), 0);
	Game::SetGame_Mode(Game_Modes::RECORD);
	// With no Animator to ask, the recorded state is whatever stateName holds.
	record->stateName = "Run";
	object->GetTransform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
	object->GetTransform().SetLocalScale(Vec3(2.0f));
	eng->Step(5);
	// One frame is recorded per step, so index 4 is the newest. The assertion must stop the test,
	// as the reads below need five frames.
	ASSERT_EQ(record->Lenght(), 5);
	EXPECT_EQ(record->FrameAt(4).Position(), Vec3(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(record->FrameAt(4).Scale_(), Vec3(2.0f));
	EXPECT_EQ(record->FrameAt(4).State_Name(), "Run");
	EXPECT_EQ(record->FrameAt(4).Object(), object);
}

TEST_F(ReplayRecordFixture, AFullBufferRecordsWithoutAllocating) {
	Game::SetGame_Mode(Game_Modes::RECORD);
	const char *states[] = { "", "Run", "gk_jump_right_down", "Get_ball_down", "stole_ball" };
	// Warms up before counting: 100 steps fill the record and 50 more begin to overwrite it. The
	// longest name has 18 characters, more than many string implementations hold without the heap,
	// so the buffers must be reused for the count to stay at 0.
	for (int n = 0; n < 150; ++n) {
		record->stateName = states[n % 5];
		record->RecordStep();
	}
	std::string name;
	// Reserved before the count starts, so the assignments in the loop cannot add an allocation of
	// the test's own.
	name.reserve(32);
	const long long before = testkit::Allocations();
	for (int n = 0; n < 500; ++n) {
		name.assign(states[n % 5]);
		record->stateName.assign(name);
		object->GetTransform().SetPosition(Vec3(static_cast<float>(n), 0.0f, 0.0f));
		// Called directly and not through the engine's step, which keeps the engine's other work
		// out of the count.
		record->RecordStep();
	}
	EXPECT_EQ(testkit::Allocations() - before, 0);
	EXPECT_EQ(record->Lenght(), 100);
	// The last step has n = 499, and 499 % 5 = 4 picks "stole_ball".
	EXPECT_EQ(record->FrameAt(99).State_Name(), "stole_ball");
}

TEST_F(ReplayRecordFixture, PlaybackEndsAtTheLastFrameAndPausesTheReplay) {
	for (int n = 0; n < 3; ++n) {
		record->Ekle(FrameNumbered(n));
	}
	Game::SetGame_Mode(Game_Modes::PLAY);
	for (int n = 0; n < 3; ++n) {
		record->Play();
		EXPECT_EQ(object->GetTransform().Position().x, static_cast<float>(n));
	}
	// The fourth call finds no frame after index 2. It switches the mode to PAUSE and leaves both
	// the index and the object at the last frame.
	record->Play();
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::PAUSE);
	EXPECT_EQ(record->GetFrame(), 2);
	EXPECT_EQ(object->GetTransform().Position().x, 2.0f);

	// Paused before any frame was shown: the newest frame.
	record->SetFrame(-1);
	record->Play();
	EXPECT_EQ(record->GetFrame(), 2);

	// An empty record shows nothing and does not fail.
	ReplayRecord &empty = object->AddComponent<ReplayRecord>();
	// The empty record is tried in both modes. In PLAY it has reached its end at once, so the mode
	// falls to PAUSE.
	eng->Step();
	Game::SetGame_Mode(Game_Modes::PAUSE);
	empty.Play();
	Game::SetGame_Mode(Game_Modes::PLAY);
	empty.Play();
	EXPECT_EQ(Game::Game_Mode(), Game_Modes::PAUSE);
}

TEST_F(ReplayRecordFixture, AFrameShowsTheLocomotionOrTheStateItRecorded) {
	auto controller = std::make_shared<engine::AnimatorController>();
	for (const char *name : { "Idle2", "Idle", "Run", "shooting" }) {
		engine::AnimatorState s;
		s.name = name;
		controller->states.push_back(s);
	}
	controller->parameters.push_back({ "forward", engine::AnimatorParameterType::Float, 0.0f });
	controller->parameters.push_back({ "turn", engine::AnimatorParameterType::Float, 0.0f });

	struct Case {
		const char *		tag;
		const char *		state;
		float				forward;
		float				turn;
		const char *		expectedState;
		float				expectedForward;
		float				expectedTurn;
	};
	// A forward or turn other than 0 wins over the recorded state and shows "Idle" with those
	// values, so "shooting" with forward 0.8 is not played. With both at 0 the recorded state is
	// played. With no state either, the tag decides: PlayerTeam1 is left alone and OponentTeam
	// goes to "Run".
	const Case cases[] = {
		{ "PlayerTeam1",	"shooting",	0.8f,	0.0f,	"Idle",		0.8f,	0.0f },
		{ "PlayerTeam1",	"shooting",	0.0f,	-0.5f,	"Idle",		0.0f,	-0.5f },
		{ "PlayerTeam1",	"shooting",	0.0f,	0.0f,	"shooting",	0.0f,	0.0f },
		{ "PlayerTeam1",	"",			0.0f,	0.0f,	"Idle2",	0.0f,	0.0f },		// left as it is
		{ "OponentTeam",	"",			0.0f,	0.0f,	"Run",		0.0f,	0.0f },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string(c.tag) + " '" + c.state + "'");
		// A new figure for each row, so no state or parameter carries over from the row before.
		engine::GameObject &figure = eng->Scene().CreateObject("figure");
		figure.SetTag(c.tag);
		engine::Animator &animator = figure.AddComponent<engine::Animator>(controller);
		ReplayRecord &rec = figure.AddComponent<ReplayRecord>();
		rec.animasyon = &animator;
		eng->Step();
		// Starts from a state that no row records. "Idle", "Run" or "shooting" afterwards is then
		// the work of Play, and "Idle2" shows that it changed nothing.
		animator.Play("Idle2");
		rec.Ekle(Frame(&figure, Vec3(0.0f), engine::Quat(1, 0, 0, 0), Vec3(1.0f), c.state, c.forward, c.turn));
		Game::SetGame_Mode(Game_Modes::PLAY);
		rec.Play();
		EXPECT_EQ(animator.CurrentStateName(), c.expectedState);
		EXPECT_FLOAT_EQ(animator.GetFloat("forward"), c.expectedForward);
		EXPECT_FLOAT_EQ(animator.GetFloat("turn"), c.expectedTurn);
	}
}

} // namespace replaytest
