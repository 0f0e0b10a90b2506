/*
 * Checks easing curves, tweens run by a service, and paths. Curves and paths are plain
 * calculations, while the tween tests step a headless engine 0.02 s at a time and read values back
 * through callbacks or transforms. A new tween spends its first step taking its start values, so
 * one lasting 0.1 s needs six steps, not five.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
	for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
		const Ease e = static_cast<Ease>(i);
		// The ends are compared exactly, since tweens must land on their end value, and input
		// outside 0 to 1 is held to the nearer end.
		EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
		EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
		EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
		EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << EaseName(e);
		// Just inside the ends the curves meet them (no jump where the ends are pinned).
		EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 0.01f) << EaseName(e);
		// The tolerance leaves room for steep ends: a circular curve is still about 0.0014 short
		// one millionth before its end.
		EXPECT_NEAR(Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f) << EaseName(e);
	}
}

TEST(Ease, KnownMidpoints) {
	struct Case {
		Ease			ease;
		float			t;
		float			expected;
	};
	// Worked by hand: in-out quad at 0.25 is 2 x 0.25 x 0.25 = 0.125, in-expo at 0.5 is 2 to the
	// power -5, and in-bounce at 0.5 is 1 - 0.765625, out-bounce mirrored.
	const Case cases[] = {
		{ Ease::Linear, 0.5f, 0.5f },		 { Ease::InQuad, 0.5f, 0.25f },		{ Ease::OutQuad, 0.5f, 0.75f },
		{ Ease::InOutQuad, 0.25f, 0.125f },	 { Ease::InCubic, 0.5f, 0.125f },	{ Ease::OutCubic, 0.5f, 0.875f },
		{ Ease::InQuart, 0.5f, 0.0625f },	 { Ease::InQuint, 0.5f, 0.03125f }, { Ease::InOutSine, 0.5f, 0.5f },
		{ Ease::OutSine, 0.5f, 0.70711f },	 { Ease::InExpo, 0.5f, 0.03125f },	{ Ease::OutCirc, 0.5f, 0.86603f },
		{ Ease::OutBounce, 0.5f, 0.765625f }, { Ease::InBounce, 0.5f, 0.234375f }, { Ease::InOutBounce, 0.5f, 0.5f },
	};
	for (const Case &c : cases) {
		EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
	}
	// Back and elastic overshoot: back-out goes past 1 before settling, back-in dips below 0.
	EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
	EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST(Ease, LookedUpByTheNamesScenesUse) {
	EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
	// Case, spaces, hyphens and a leading "ease" make no difference, and the direction may stand
	// before or after the curve.
	EXPECT_EQ(EaseFromName("easeInOutBounce"), Ease::InOutBounce);
	EXPECT_EQ(EaseFromName("inOutBounce"), Ease::InOutBounce);
	EXPECT_EQ(EaseFromName("in-out bounce"), Ease::InOutBounce);
	EXPECT_EQ(EaseFromName("easeInSine"), Ease::InSine);
	EXPECT_EQ(EaseFromName("quadraticOut"), Ease::OutQuad);
	EXPECT_EQ(EaseFromName("OUTEXPO"), Ease::OutExpo);
	EXPECT_EQ(EaseFromName("bounceInOut"), Ease::InOutBounce);
	EXPECT_FALSE(EaseFromName("wobbly").has_value());
	// Every name the engine writes must read back as the same curve, so a curve added to the enum
	// needs both directions.
	for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
		EXPECT_EQ(EaseFromName(EaseName(static_cast<Ease>(i))), static_cast<Ease>(i));
	}
}

class TweenTest : public ::testing::Test {
protected:
	void SetUp() override {
		engine.Get().AddService<TweenService>();
		engine.StartScene("tween-test", [](Scene &) {});
	}
	testkit::HeadlessEngine engine{ 0.02f };
};

TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsFrozenAndGameTimeOneWaits) {
	float real = 0.0f;
	float game = 0.0f;
	bool realDone = false;
	Time::SetScale(0.0f);
	Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale(true)
		.OnComplete([&] { realDone = true; });
	Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { game = v; }).SetEase(Ease::Linear);
	// The game-time tween also takes its start here, which is why 25 steps finish it once the
	// scale is back.
	engine.Step(1);		// made this frame: start values set
	engine.Step(12);	// 0.24 s real
	EXPECT_NEAR(real, 0.48f, 1e-4f);
	EXPECT_EQ(game, 0.0f);
	// 25 counted steps of 0.02 s make the full 0.5 s.
	engine.Step(13);
	EXPECT_TRUE(realDone);
	EXPECT_EQ(real, 1.0f);
	EXPECT_EQ(game, 0.0f);
	Time::SetScale(1.0f);
	engine.Step(25);
	EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, DelayLoopsAndCallbacks) {
	std::vector<float> seen;
	int starts = 0;
	int completes = 0;
	const TweenId id = Tweens::Float(0.0f, 10.0f, 0.1f, [&](float v) { seen.push_back(v); })
						   .SetEase(Ease::Linear).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo)
						   .OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }).Id();
	engine.Step(3);		// 0.04 s in: still waiting
	// OnStart waits for the delay to pass, and the setter is not called before then either.
	EXPECT_EQ(starts, 0);
	EXPECT_TRUE(seen.empty());
	engine.Step(5);		// 0.14 s: started, 0.04 into the first leg
	EXPECT_EQ(starts, 1);
	EXPECT_NEAR(seen.back(), 4.0f, 1e-3f);
	engine.Step(5);		// 0.24 s: 0.04 into the way back
	EXPECT_NEAR(seen.back(), 6.0f, 1e-3f);
	EXPECT_TRUE(Tweens::IsRunning(id));
	// Far past the 0.3 s total of delay and two legs. Completion is counted once for the whole
	// tween, not once a leg.
	engine.Step(10);
	EXPECT_EQ(completes, 1);
	EXPECT_EQ(seen.back(), 0.0f);		// a yoyo of two legs ends where it began
	EXPECT_FALSE(Tweens::IsRunning(id));
}

TEST_F(TweenTest, TransformTweensDieWithTheirObjectAndByTarget) {
	GameObject &a = engine.Scene().CreateObject("a");
	GameObject &b = engine.Scene().CreateObject("b");
	Tweens::Move(a.GetTransform(), Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
	Tweens::Scale(b.GetTransform(), 3.0f, 1.0f).SetEase(Ease::Linear);
	// One step to start and 25 to move make 0.5 s, half of the way to 10.
	engine.Step(26);
	EXPECT_NEAR(a.GetTransform().Position().x, 5.0f, 1e-3f);
	// The tween was made on the transform but is found by the object that owns it. The return
	// value is the number killed.
	EXPECT_EQ(Tweens::KillTarget(&a), 1);
	GameObject::Destroy(&b);
	engine.Step(30);	// b's tween must not touch the freed object
	// 30 more steps would have carried a to 10 had its tween lived on.
	EXPECT_NEAR(a.GetTransform().Position().x, 5.0f, 1e-3f);
	EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, CompletionMayChainTheNextTween) {
	float alpha = 0.0f;
	// The callback adds a tween while the service is finishing another, so the service must cope
	// with its set growing at that moment. With no ease set, only the end values are checked, as
	// they are the same for every curve.
	Tweens::Float(0.0f, 1.0f, 0.1f, [&](float v) { alpha = v; }).OnComplete([&] {
		Tweens::Float(1.0f, 0.0f, 0.1f, [&](float v) { alpha = v; });
	});
	engine.Step(6);
	EXPECT_EQ(alpha, 1.0f);
	engine.Step(6);
	EXPECT_EQ(alpha, 0.0f);
}

TEST(Path, CatmullRomPassesThroughItsPointsAtEqualShares) {
	// Two segments share the range equally, so 0.5 falls on the middle point.
	const std::vector<Vec3> pts = { { 0, 0, 0 }, { 10, 0, 0 }, { 10, 10, 0 } };
	EXPECT_EQ(Path::CatmullRom(pts, 0.0f), pts[0]);
	EXPECT_NEAR(glm::distance(Path::CatmullRom(pts, 0.5f), pts[1]), 0.0f, 1e-4f);
	EXPECT_NEAR(glm::distance(Path::CatmullRom(pts, 1.0f), pts[2]), 0.0f, 1e-4f);
	// A straight path stays straight: the ends run on as straight lines.
	const std::vector<Vec3> line = { { 0, 0, 0 }, { 5, 0, 0 }, { 10, 0, 0 } };
	// 0.25 is halfway through the first segment, from 0 to 5.
	EXPECT_NEAR(Path::CatmullRom(line, 0.25f).x, 2.5f, 1e-4f);
	EXPECT_NEAR(Path::CatmullRom(line, 0.25f).y, 0.0f, 1e-6f);
}

TEST(Path, BezierTravelsEvenlyAlongItsLength) {
	// Controls bunched at the start: by parameter the curve would rush; by length it must not.
	Path p(PathType::CubicBezier, { { 0, 0, 0 }, { 0.1f, 0, 0 }, { 0.2f, 0, 0 }, { 10, 0, 0 } }, 40);
	// The controls lie in order along one straight line, so the length is just the distance
	// between the ends.
	EXPECT_NEAR(p.Length(), 10.0f, 1e-2f);
	// By plain parameter, 0.5 would give 0.375 x 0.1 + 0.375 x 0.2 + 0.125 x 10 = 1.3625, far from
	// the middle.
	EXPECT_NEAR(p.Evaluate(0.5f).x, 5.0f, 0.1f);
	EXPECT_NEAR(p.Evaluate(1.0f).x, 10.0f, 1e-4f);
	// The tangent is a direction of length one, not the curve's speed.
	EXPECT_NEAR(p.Tangent(0.5f).x, 1.0f, 1e-3f);
}

} // namespace
