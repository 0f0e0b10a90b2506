#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "testkit/HeadlessEngine.h"
#include "ui/AutoDisable.h"
#include "ui/UIAnimator.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using ui::UIAnimator;

namespace {

// One element on a canvas, with a picture and a label, switched off until the test shows it.
class UIAnimatorTest : public ::testing::Test {
protected:
	void SetUp() override {
		engine.Get().AddService<engine::TweenService>();
		engine.StartScene("animator-test", [this](engine::Scene &scene) {
			GameObject &canvas = engine::UiFactory::CreateCanvas(scene, "Canvas").Object();
			element = &engine::UiFactory::CreateElement(canvas, "Panel", Vec2(10.0f, 20.0f), Vec2(200.0f));
			element->AddComponent<engine::Image>();
			element->AddComponent<engine::Label>().text = "PAUSED";
			element->SetActive(false);
			animator = &element->AddComponent<UIAnimator>();
		});
	}
	void TearDown() override { engine::Time::SetScale(1.0f); }

	float Scale() const { return element->GetComponent<engine::RectTransform>()->Scale().x; }
	Vec2 Position() const { return element->GetComponent<engine::RectTransform>()->anchoredPosition; }
	float Alpha() const { return element->GetComponent<engine::Image>()->color.w; }
	// Steps real seconds at 60 frames a second (the time scale leaves them alone).
	void Seconds(float s) { engine.Step(static_cast<int>(std::lround(s * 60.0f))); }

	testkit::HeadlessEngine engine{ 1.0f / 60.0f };
	GameObject *element = nullptr;
	UIAnimator *animator = nullptr;
};

TEST_F(UIAnimatorTest, EveryParameterStartsAtItsDefault) {
	const UIAnimator a;
	EXPECT_FALSE(a.MoveInX || a.MoveInY || a.ScaleXY || a.PopingEffect || a.DoFade || a.isText || a.DoColorTween ||
				 a.Repeating || a.DisableOnComplete);
	EXPECT_EQ(a.StartX + a.EndX + a.StartY + a.EndY + a.StartAlpha + a.delay, 0.0f);
	EXPECT_EQ(a.MoveInXEasy, Ease::Linear);
	EXPECT_EQ(a.YEasy, Ease::Linear);
	EXPECT_EQ(a.AlphaEase, Ease::Linear);
	EXPECT_EQ(a.ColorEase, Ease::Linear);
	EXPECT_EQ(a.ScaleEase, Ease::InOutBounce);
	EXPECT_EQ(a.StartScale, 0.0f);
	EXPECT_EQ(a.EndScale, 1.0f);
	EXPECT_EQ(a.ScaleTime, 0.5f);
	EXPECT_TRUE(a.isImage && a.IgnoreTimescale && a.StartOnEnable);
	EXPECT_EQ(a.StartColor, Vec4(1, 1, 1, 0));
	EXPECT_EQ(a.EndColor, Vec4(1, 1, 1, 1));
	EXPECT_EQ(a.DoColorTime, 1.0f);
	EXPECT_EQ(a.time, 1.0f);
	EXPECT_EQ(a.RepeatingTime, 5.0f);
	EXPECT_EQ(a.DisableObject, nullptr);
	const ui::AutoDisable d;
	EXPECT_TRUE(d.IsDisable);
	EXPECT_FALSE(d.IsDestroy);
	EXPECT_EQ(d.TimeRequired, 2.0f);
}

TEST_F(UIAnimatorTest, APanelShownOnAPausedGameGrowsWithABounceEveryTime) {
	animator->ScaleXY = true;
	engine::Time::SetScale(0.0f);
	for (int showing = 0; showing < 2; ++showing) {
		element->SetActive(true);
		engine.Step();			// shown at this frame's start; its tweens move from the next
		EXPECT_EQ(Scale(), 0.0f);
		Seconds(0.25f);
		EXPECT_NEAR(Scale(), engine::Evaluate(Ease::InOutBounce, 0.5f), 0.05f);
		Seconds(0.3f);
		EXPECT_FLOAT_EQ(Scale(), 1.0f);
		element->SetActive(false);
	}
}

// The mend: the delay used to run on game time, so at time scale 0 the panel stood at scale 0
// (invisible and unpressable) for as long as the pause lasted.
TEST_F(UIAnimatorTest, TheDelayRunsOnTheTweensClockSoAPausedPanelStillArrives) {
	animator->ScaleXY = true;
	animator->delay = 0.5f;
	engine::Time::SetScale(0.0f);
	element->SetActive(true);
	Seconds(0.45f);
	EXPECT_EQ(Scale(), 0.0f);		// still waiting
	Seconds(0.7f);
	EXPECT_FLOAT_EQ(Scale(), 1.0f);

	// On game time (IgnoreTimescale off) the whole run waits for the game, delay included.
	element->SetActive(false);
	animator->IgnoreTimescale = false;
	element->SetActive(true);
	Seconds(2.0f);
	EXPECT_EQ(Scale(), 0.0f);
	engine::Time::SetScale(1.0f);
	Seconds(1.2f);
	EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIAnimatorTest, ShowingAgainKillsTheTweensStillRunningOnTheElement) {
	animator->MoveInX = true;
	animator->StartX = -500.0f;
	animator->EndX = 0.0f;
	animator->DoFade = true;
	element->SetActive(true);
	Seconds(0.6f);
	element->SetActive(false);
	element->SetActive(true);
	// A fresh run from the start: the old slide and the old fade-out no longer pull at it.
	EXPECT_EQ(Position().x, -500.0f);
	EXPECT_EQ(Alpha(), 0.0f);
	engine.Step();
	Seconds(0.5f);
	EXPECT_NEAR(Position().x, -250.0f, 12.0f);
	EXPECT_NEAR(Alpha(), 1.0f, 0.05f);
	Seconds(0.55f);
	EXPECT_FLOAT_EQ(Position().x, 0.0f);
	EXPECT_FLOAT_EQ(Alpha(), 0.0f);		// flashed up over time / 2 and down over time / 2
	EXPECT_FLOAT_EQ(Position().y, 20.0f);	// x only: y untouched
}

TEST_F(UIAnimatorTest, APopGoesUpToTheEndScaleAndBackInHalfTheTimeEach) {
	animator->ScaleXY = true;
	animator->PopingEffect = true;
	animator->StartScale = 1.0f;
	animator->EndScale = 1.2f;
	animator->ScaleTime = 0.4f;
	animator->ScaleEase = Ease::Linear;
	element->SetActive(true);
	engine.Step();
	Seconds(0.2f);
	EXPECT_NEAR(Scale(), 1.2f, 0.02f);
	Seconds(0.22f);
	EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UIAnimatorTest, BothSlidesGoDiagonallyWithTheVerticalEasingAndTintsReachPictureAndLabel) {
	animator->MoveInX = animator->MoveInY = true;
	animator->StartX = -100.0f;
	animator->StartY = -100.0f;
	animator->EndX = 100.0f;
	animator->EndY = 300.0f;
	animator->MoveInXEasy = Ease::InExpo;	// not used for the diagonal
	animator->YEasy = Ease::InQuad;
	animator->isText = true;
	animator->DoColorTween = true;
	animator->EndColor = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
	element->SetActive(true);
	engine.Step();
	EXPECT_EQ(Position(), Vec2(-100.0f, -100.0f));
	EXPECT_EQ(element->GetComponent<engine::Label>()->color, Vec4(1, 1, 1, 0));
	Seconds(0.5f);
	EXPECT_NEAR(Position().x, -100.0f + 200.0f * 0.25f, 8.0f);
	EXPECT_NEAR(Position().y, -100.0f + 400.0f * 0.25f, 12.0f);
	Seconds(0.55f);
	EXPECT_EQ(Position(), Vec2(100.0f, 300.0f));
	EXPECT_EQ(element->GetComponent<engine::Label>()->color, Vec4(1, 0, 0, 1));
	EXPECT_EQ(element->GetComponent<engine::Image>()->color, Vec4(1, 0, 0, 1));
}

TEST_F(UIAnimatorTest, ARepeatingRunComesEveryPeriodStopsWhenHiddenAndCountsAgainWhenShown) {
	animator->ScaleXY = true;
	animator->Repeating = true;
	int runs = 0;
	auto countRuns = [&](float seconds) {
		for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
			const float before = Scale();
			engine.Step();
			runs += before > 0.5f && Scale() == 0.0f;		// a new run puts it back to 0 at once
		}
	};
	element->SetActive(true);
	engine.Step();			// the run at 0
	countRuns(7.0f);		// the run at 5
	EXPECT_EQ(runs, 1);
	element->SetActive(false);
	countRuns(6.0f);
	EXPECT_EQ(runs, 1);
	element->SetActive(true);	// shown at 13: runs at 13 and 18, not at 15
	countRuns(4.5f);
	EXPECT_EQ(runs, 1);
	countRuns(1.0f);
	EXPECT_EQ(runs, 2);
}

TEST_F(UIAnimatorTest, ControlsSlideInAndOutAndHideTheNamedElement) {
	animator->StartOnEnable = false;
	animator->StartX = 0.0f;
	animator->EndX = 400.0f;
	animator->time = 0.5f;
	element->SetActive(true);
	EXPECT_EQ(Position().x, 10.0f);		// not animated on showing
	animator->MoveXInOut(false);
	EXPECT_EQ(Position().x, 400.0f);
	engine.Step();
	Seconds(0.55f);
	EXPECT_EQ(Position().x, 0.0f);

	GameObject &effect = engine.Scene().CreateObject("Effect");
	animator->DisableObject = &effect;
	animator->OnCompleteDisable();
	EXPECT_TRUE(effect.ActiveSelf());	// DisableOnComplete is off
	animator->DisableOnComplete = true;
	animator->OnCompleteDisable();
	EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(UIAnimatorTest, AnAutoDisableHidesItsElementAfterEachShowingAndCanRemoveIt) {
	auto &notice = element->AddComponent<ui::AutoDisable>();
	element->SetActive(true);
	Seconds(1.9f);
	EXPECT_TRUE(element->ActiveSelf());
	Seconds(0.2f);
	EXPECT_FALSE(element->ActiveSelf());
	element->SetActive(true);
	Seconds(1.0f);
	element->SetActive(false);
	element->SetActive(true);			// shown again: two seconds from now
	Seconds(1.5f);
	EXPECT_TRUE(element->ActiveSelf());
	Seconds(0.6f);
	EXPECT_FALSE(element->ActiveSelf());

	notice.IsDestroy = true;
	element->SetActive(true);
	Seconds(2.1f);
	EXPECT_EQ(engine.Scene().Find("Panel"), nullptr);		// gone (do not touch `element` now)
	EXPECT_EQ(engine.Scene().FindFirst<ui::AutoDisable>(), nullptr);
}

} // namespace
