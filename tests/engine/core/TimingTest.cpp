// Delayed calls and routines under the time scale, cancellation and switching objects off.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Makes the inherited Invoke public, so tests can set delayed calls from outside the component.
class Host : public Component {
public:
	using Component::Invoke;
};

struct Timers {
	int gameCalls = 0;
	int realSteps = 0;
	int gameSteps = 0;
};

// Never finishes by itself; it stops when its host is switched off or goes. The counter is held by
// reference and must outlive the routine.
Routine CountGameSeconds(int &n) {
	for (;;) {
		co_await WaitSeconds(0.5f);
		++n;
	}
}

Routine CountRealSeconds(int &n) {
	for (;;) {
		co_await WaitRealSeconds(0.5f);
		++n;
	}
}

class TimingTest : public ::testing::Test {
protected:
	testkit::HeadlessEngine engine{ 0.02f };
	Host *host = nullptr;
	void SetUp() override {
		engine.StartScene("timing", [this](Scene &s) { host = &s.CreateObject("host").AddComponent<Host>(); });
		// One frame wakes the host before a test starts timers on it.
		engine.Step();
	}
};

TEST_F(TimingTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
	Timers t;
	host->Invoke("Tick", 1.0f, [&] { ++t.gameCalls; });
	host->StartRoutine(CountGameSeconds(t.gameSteps));
	host->StartRoutine(CountRealSeconds(t.realSteps));
	Time::SetScale(0.0f);
	const float frozenAt = Time::Now();
	engine.Step(150);	// three real seconds
	EXPECT_FLOAT_EQ(Time::Now(), frozenAt);
	EXPECT_FLOAT_EQ(Time::Delta(), 0.0f);
	EXPECT_EQ(t.gameCalls, 0);
	EXPECT_EQ(t.gameSteps, 0);
	// Three real seconds hold six waits of 0.5 s; asking for five leaves room for rounding to
	// frames.
	EXPECT_GE(t.realSteps, 5);
	Time::SetScale(1.0f);
	// 1.1 s of game time takes in the call at 1.0 s and the waits ending near 0.5 s and 1.0 s, but
	// not the third at 1.5 s.
	engine.Step(55);
	EXPECT_EQ(t.gameCalls, 1);
	EXPECT_EQ(t.gameSteps, 2);
}

TEST_F(TimingTest, CancelledCallNeverRunsAndRepeatingCallRepeats) {
	int once = 0, repeated = 0;
	host->Invoke("Once", 0.1f, [&] { ++once; });
	host->InvokeRepeating("Again", 0.1f, 0.2f, [&] { ++repeated; });
	EXPECT_TRUE(host->IsInvoking("Once"));
	host->CancelInvoke("Once");
	EXPECT_FALSE(host->IsInvoking("Once"));
	engine.StepSeconds(1.0f);
	EXPECT_EQ(once, 0);
	// Due at 0.1, 0.3, 0.5, 0.7 and 0.9 s.
	EXPECT_EQ(repeated, 5);
	host->CancelInvoke();
	engine.StepSeconds(1.0f);
	EXPECT_EQ(repeated, 5);
}

TEST_F(TimingTest, SwitchingOffStopsRoutinesButNotDelayedCalls) {
	int steps = 0, calls = 0;
	host->StartRoutine(CountGameSeconds(steps));
	host->Invoke("Later", 0.6f, [&] { ++calls; });
	// Stops between the routine's first wake at 0.5 s and the delayed call at 0.6 s, so each is
	// tested on its own side of the switch-off.
	engine.StepSeconds(0.55f);
	EXPECT_EQ(steps, 1);
	host->Object().SetActive(false);
	engine.StepSeconds(2.0f);
	EXPECT_EQ(steps, 1);
	EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, DelayedCallsDieWithTheirComponent) {
	int calls = 0;
	host->Invoke("Later", 0.5f, [&] { ++calls; });
	GameObject::Destroy(&host->Object());
	engine.StepSeconds(1.0f);
	EXPECT_EQ(calls, 0);
}

TEST_F(TimingTest, EndOfFrameAndNextFrameWaits) {
	std::vector<std::string> order;
	// The captures live in this lambda object, not in the coroutine, so it must stay in scope
	// until the routine's last resume.
	auto routine = [&]() -> Routine {
		order.push_back("start");
		co_await WaitEndOfFrame();
		order.push_back("end-of-frame");
		co_await WaitFrame();
		order.push_back("next-frame");
	};
	host->StartRoutine(routine());
	// StartRoutine runs the body at once, up to its first wait.
	EXPECT_EQ(order.size(), 1u);
	engine.Step();
	EXPECT_EQ(order.size(), 2u);
	engine.Step();
	EXPECT_EQ(order.back(), "next-frame");
}

} // namespace

namespace {

// After days of play a float clock stops advancing at 1/50 s frames; timers must still fire.
TEST(LongRunTest, DelayedCallsAndRoutinesStillFireAfterDaysOfPlay) {
	testkit::HeadlessEngine engine{ 10.0f };
	Host *host = nullptr;
	engine.StartScene("long", [&](Scene &s) { host = &s.CreateObject("host").AddComponent<Host>(); });
	// Raised first, or the 10 s frames would be cut to the maximum step and the clock would fall
	// short.
	Time::SetMaximumDelta(10.0f);
	engine.Step(60000);	// a week of game time
	// Around 600000 a float can only move in steps of 0.0625, so adding 0.02 would round back to
	// the same value.
	ASSERT_GT(Time::PreciseNow(), 590000.0);
	engine.frameSeconds = 0.02f;
	Time::SetMaximumDelta(0.1f);
	int calls = 0, steps = 0;
	host->Invoke("Soon", 0.1f, [&] { ++calls; });
	host->StartRoutine(CountGameSeconds(steps));
	// Covers the call at 0.1 s and one wait of 0.5 s, but not a second.
	engine.Step(30);	// 0.6 s
	EXPECT_EQ(calls, 1);
	EXPECT_EQ(steps, 1);
}

} // namespace
