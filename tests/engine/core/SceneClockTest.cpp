// What a scene change brings with it: the new scene's own clock, the old scene's shared instances
// forgotten; and the wiring check every builder-wired component makes when it wakes.

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

class StepCounter : public Component {
public:
	int					steps = 0;

protected:
	void				FixedUpdate() override { ++steps; }
};

// A shoot-out-like scene with a fine physics step and a short frame clamp, and a match-like
// scene on the default clock: each counts its physics steps.
struct TwoScenes {
	StepCounter *		counter = nullptr;

						TwoScenes() {
							SceneManager::Register("fine-steps", 901, [this](Scene &s) { Count(s); }, { 0.008f, 0.05f });
							SceneManager::Register("default-steps", 902, [this](Scene &s) { Count(s); });
						}
						~TwoScenes() {
							SceneManager::Unregister("fine-steps");
							SceneManager::Unregister("default-steps");
						}
	void				Count(Scene &s) { counter = &s.CreateObject("counter").AddComponent<StepCounter>(); }
};

TEST(SceneClock, EachSceneRunsOnItsOwnStepAndTheNextSceneGetsItsOwnBack) {
	testkit::HeadlessEngine eng{ 0.04f };
	TwoScenes scenes;
	struct Case {
		const char *	scene;
		float			fixed;
		float			maximum;
		int				stepsPerSecond;
	};
	const Case cases[] = {
		{ "fine-steps", 0.008f, 0.05f, 125 },
		{ "default-steps", Time::kDefaultFixedDelta, Time::kDefaultMaximumDelta, 50 },
		{ "fine-steps", 0.008f, 0.05f, 125 },		// and back again: nothing is left of the last
	};
	bool first = true;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.scene);
		if (first) {
			ASSERT_TRUE(eng.Get().StartScene(c.scene));
			first = false;
		} else {
			SceneManager::Load(c.scene);
			eng.Step();		// the change happens at the end of this frame
		}
		EXPECT_FLOAT_EQ(Time::FixedDelta(), c.fixed);
		EXPECT_FLOAT_EQ(Time::MaximumDelta(), c.maximum);
		eng.Step(25);		// one second of 0.04 s frames
		EXPECT_NEAR(scenes.counter->steps, c.stepsPerSecond, 1);
	}
	// A stalled frame is clamped to the scene's own maximum step.
	eng.Get().Frame(2.0f);
	EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
}

// The registry is the process's own; the tests use names of their own and leave them in place.
int gRunValue = 0;
int gSceneValue = 0;

TEST(RunStatics, ASceneChangeForgetsSharedInstancesAndTheRunResetForgetsEverything) {
	RunStatics::Add("test-run-value", RunStatics::Lifetime::Run, [] { gRunValue = 0; });
	RunStatics::Add("test-scene-value", RunStatics::Lifetime::Scene, [] { gSceneValue = 0; });
	testkit::HeadlessEngine eng;
	eng.StartScene("statics-a", [](Scene &) {});
	gRunValue = 3;
	gSceneValue = 4;
	eng.StartScene("statics-b", [](Scene &) {});
	EXPECT_EQ(gRunValue, 3) << "a value that outlives its scene on purpose stays";
	EXPECT_EQ(gSceneValue, 0) << "a shared instance of the old scene is gone with it";
	gSceneValue = 5;
	RunStatics::ResetRun();
	EXPECT_EQ(gRunValue, 0);
	EXPECT_EQ(gSceneValue, 0);

	// Adding under a name already there replaces the reset rather than running two.
	int calls = 0;
	RunStatics::Add("test-run-value", RunStatics::Lifetime::Run, [&] { ++calls; });
	RunStatics::ResetRun();
	EXPECT_EQ(calls, 1);
	RunStatics::Add("test-run-value", RunStatics::Lifetime::Run, [] { gRunValue = 0; });
	const std::vector<std::string> names = RunStatics::Names();
	EXPECT_EQ(std::count(names.begin(), names.end(), "test-run-value"), 1);
}

class Wired : public Component {
public:
	GameObject *		target = nullptr;
	Transform *			spot = nullptr;
	std::vector<GameObject *> path;
	bool				wired = false;

protected:
	void				Awake() override {
							wired = CheckWiring(*this, "Wired", { { "target", target }, { "spot", spot }, { "path", path } });
						}
};

TEST(Wiring, AMissingReferenceIsOneErrorNamingTheObjectAndEveryMissingField) {
	testkit::HeadlessEngine eng;
	Wired *partly = nullptr;
	Wired *fully = nullptr;
	eng.StartScene("wiring", [&](Scene &s) {
		GameObject &a = s.CreateObject("half-wired");
		partly = &a.AddComponent<Wired>();
		partly->spot = &a.GetTransform();
		GameObject &b = s.CreateObject("wired");
		fully = &b.AddComponent<Wired>();
		fully->target = &a;
		fully->spot = &b.GetTransform();
		fully->path = { &a };
	});
	eng.Step();
	EXPECT_FALSE(partly->wired);
	EXPECT_TRUE(fully->wired);
	EXPECT_EQ(eng.Log().Count("is not wired"), 1);
	EXPECT_TRUE(eng.Log().Contains("'half-wired' (Wired) is not wired: no target, path"));
}

} // namespace
