// The frame loop's order and timing, which every game component relies on.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Global so that entries outlive the components that write them, OnDestroy included. The fixture
// empties it before each test.
std::vector<std::string> gTrace;

// Writes one "tag.Stage" entry for each callback the engine makes, so a test can compare whole
// sequences or count single stages.
class Tracer : public Component {
public:
	std::string tag;
	explicit Tracer(std::string t) : tag(std::move(t)) {}

protected:
	void Awake() override { gTrace.push_back(tag + ".Awake"); }
	void OnEnable() override { gTrace.push_back(tag + ".OnEnable"); }
	void Start() override {
		gTrace.push_back(tag + ".Start");
		// With a delay of zero the call still does not run inside Start: it comes due in the same
		// frame, after Update and before LateUpdate.
		Invoke("Later", 0.0f, [this] { gTrace.push_back(this->tag + ".Invoke"); });
	}
	void FixedUpdate() override { gTrace.push_back(tag + ".FixedUpdate"); }
	void Update() override { gTrace.push_back(tag + ".Update"); }
	void LateUpdate() override { gTrace.push_back(tag + ".LateUpdate"); }
	void OnDisable() override { gTrace.push_back(tag + ".OnDisable"); }
	void OnDestroy() override { gTrace.push_back(tag + ".OnDestroy"); }
};

// Runs what the test gives it as its frame step.
class Stepper : public Component {
public:
	std::function<void()> onUpdate;

protected:
	void Update() override {
		// Calling an empty std::function throws, and the hook is empty except while a test has set
		// it.
		if (onUpdate) {
			onUpdate();
		}
	}
};

class FrameLoopTest : public ::testing::Test {
protected:
	void SetUp() override { gTrace.clear(); }
	// One frame is as long as one default fixed step, so the first frame holds exactly one
	// FixedUpdate.
	testkit::HeadlessEngine engine{ 0.02f };
};

TEST_F(FrameLoopTest, FirstFrameRunsStagesInOrder) {
	engine.StartScene("order", [](Scene &s) { s.CreateObject("a").AddComponent<Tracer>("a"); });
	engine.Step();
	const std::vector<std::string> expected = { "a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
												"a.Update", "a.Invoke", "a.LateUpdate" };
	EXPECT_EQ(gTrace, expected);
}

TEST_F(FrameLoopTest, DisableAndDestroyStepsRunOnceAndAtFrameEnd) {
	GameObject *obj = nullptr;
	engine.StartScene("destroy", [&](Scene &s) {
		obj = &s.CreateObject("a");
		obj->AddComponent<Tracer>("a");
	});
	engine.Step();
	obj->SetActive(false);
	obj->SetActive(false);
	obj->SetActive(true);
	// Drops what waking and the switching off and on have written, so the exact list compared
	// below holds the destruction alone.
	gTrace.clear();
	GameObject::Destroy(obj);
	EXPECT_EQ(engine.Scene().Find("a"), nullptr);	// gone for finders at once
	engine.Step();
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "a.Update"), 0);
	EXPECT_EQ(gTrace, (std::vector<std::string>{ "a.OnDisable", "a.OnDestroy" }));
	EXPECT_EQ(engine.Scene().ObjectCount(), 0);
}

TEST_F(FrameLoopTest, ObjectCreatedInactiveAwakesWhenSwitchedOn) {
	GameObject *obj = nullptr;
	engine.StartScene("inactive", [&](Scene &s) {
		obj = &s.CreateObject("a");
		obj->AddComponent<Tracer>("a");
		obj->SetActive(false);
	});
	engine.Step(3);
	// Adding a component does not wake it on the spot; otherwise Awake would already be in the
	// trace from before the object was switched off.
	EXPECT_TRUE(gTrace.empty());
	obj->SetActive(true);
	engine.Step();
	// Guards the indexing below. Entry 1, between the two checked, is OnEnable.
	ASSERT_GE(gTrace.size(), 3u);
	EXPECT_EQ(gTrace[0], "a.Awake");
	EXPECT_EQ(gTrace[2], "a.Start");
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
	int steps = 0;
	struct Counter : Component {
		// Points at the test's own counter, so the count can be read without going through the
		// scene.
		int *n;
		explicit Counter(int *n) : n(n) {}
		void FixedUpdate() override { ++*n; }
	};
	engine.frameSeconds = 1.0f / 60.0f;
	engine.StartScene("fixed", [&](Scene &s) { s.CreateObject("c").AddComponent<Counter>(&steps); });
	engine.Step(60);	// one second at 0.02 s steps
	// 60 frames of 1/60 s make 1 s, which is 50 steps of 0.02 s; the tolerance of one allows for
	// rounding in the sum of frame times.
	EXPECT_NEAR(steps, 50, 1);
	Time::SetScale(0.0f);
	const int frozen = steps;
	engine.Step(60);
	EXPECT_EQ(steps, frozen);
	Time::SetScale(1.0f);
	// A long stall is clamped by the maximum frame step.
	Time::SetMaximumDelta(0.1f);
	const int before = steps;
	engine.Get().Frame(5.0f);
	// The 5 s frame counts as 0.1 s, which holds five steps of 0.02 s instead of 250.
	EXPECT_EQ(steps - before, 5);
}

// The stage lists are kept between frames; what a step does to later objects in the same stage
// still counts at once, as it does when every object is walked.
TEST_F(FrameLoopTest, StepsSeeChangesMadeEarlierInTheSameStage) {
	GameObject *first = nullptr, *woken = nullptr, *stripped = nullptr;
	engine.StartScene("stage", [&](Scene &s) {
		// Created first on purpose: its Update has to run before those of the other two for its
		// changes to count as earlier in the stage.
		first = &s.CreateObject("first");
		first->AddComponent<Stepper>();
		woken = &s.CreateObject("woken");
		woken->AddComponent<Tracer>("woken");
		stripped = &s.CreateObject("stripped");
		stripped->AddComponent<Tracer>("stripped");
	});
	engine.Step();
	// A whole frame passes with the object off, so the next frame begins with it out of the
	// running and only the hook can bring it back.
	woken->SetActive(false);
	engine.Step();
	gTrace.clear();
	first->GetComponent<Stepper>()->onUpdate = [&] {
		woken->SetActive(true);
		// The removed component is due for Update later in this same stage; it must be skipped
		// there and still get its OnDestroy once.
		stripped->RemoveComponent(*stripped->GetComponent<Tracer>());
		first->GetComponent<Stepper>()->onUpdate = nullptr;
	};
	engine.Step();
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "woken.Update"), 1) << "switched on by an earlier step";
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "stripped.Update"), 0) << "removed by an earlier step";
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "stripped.OnDestroy"), 1);

	// A component added to a running scene takes part from its first frame on.
	first->AddComponent<Tracer>("late");
	// Cleared after the component is added, so the counts below cover just the one frame that
	// follows.
	gTrace.clear();
	engine.Step();
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "late.Update"), 1);
	EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "late.LateUpdate"), 1);
}

} // namespace
