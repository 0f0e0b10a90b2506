/*
 * Plays an element's entrance: move, fade, tint and scale, each switched by its own flag. Enabling
 * finds the parts and may start a run; a run sets the start pose, waits out the delay, then
 * launches the tweens. Two timer ids, for the delay and the repetition, are kept so that they can
 * be cancelled.
 */
#include "ui/UIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace ui {

using engine::Tween;
using engine::Tweens;
using engine::UiTween;

// Every tween and timer goes through here, so all of them follow the same choice of clock.
Tween &UIAnimator::OnClock(Tween &tween) const { return tween.SetIgnoreTimeScale(IgnoreTimescale); }

void UIAnimator::FindParts() {
	image = isImage ? Object().GetComponent<engine::Image>() : nullptr;
	label = isText ? Object().GetComponent<engine::Label>() : nullptr;
	rect = Object().GetComponent<engine::RectTransform>();
}

void UIAnimator::OnEnable() {
	FindParts();
	if (StartOnEnable) {
		DoAnimate();
	}
	if (Repeating) {
		ArmRepeat();
	}
}

// Stops the pending delay and repetition only; tweens already moving the parts are not killed
// here.
void UIAnimator::OnDisable() {
	Tweens::Kill(wait);
	Tweens::Kill(repeat);
	wait = repeat = engine::kNoTween;
}

void UIAnimator::ArmRepeat() {
	Tweens::Kill(repeat);
	repeat = OnClock(Tweens::Delay(RepeatingTime, [this] {
				// This timer has just fired, so its id is dropped before ArmRepeat tries to kill
				// it. The interval runs from start to start: 3 seconds with a 1 second delay still
				// repeats every 3.
				repeat = engine::kNoTween;
				DoAnimate();
				ArmRepeat();
			}).LinkTo(Object())).Id();
}

void UIAnimator::DoAnimate() {
	// A new run takes the element over from whatever still moves it (its repetition timer aside).
	for (const void *target : { static_cast<const void *>(rect), static_cast<const void *>(image), static_cast<const void *>(label) }) {
		if (target) {
			Tweens::KillTarget(target);
		}
	}
	Tweens::Kill(wait);
	wait = engine::kNoTween;
	// Set before the delay, so the element waits in its start pose rather than its final one.
	SetStartState();
	if (delay <= 0.0f) {
		StartTweens();
		return;
	}
	wait = OnClock(Tweens::Delay(delay, [this] {
			  wait = engine::kNoTween;
			  StartTweens();
		  }).LinkTo(Object())).Id();
}

void UIAnimator::SetStartState() {
	if (rect) {
		if (MoveInX) {
			rect->anchoredPosition.x = StartX;
		}
		if (MoveInY) {
			rect->anchoredPosition.y = StartY;
		}
	}
	if (DoFade && image) {
		image->SetAlpha(StartAlpha);
	}
	if (DoColorTween) {
		for (engine::Graphic *g : { static_cast<engine::Graphic *>(image), static_cast<engine::Graphic *>(label) }) {
			if (g) {
				g->color = StartColor;
			}
		}
	}
	if (ScaleXY && rect) {
		rect->SetScale(engine::Vec2(StartScale));
	}
}

void UIAnimator::StartTweens() {
	if (rect && MoveInX && MoveInY) {
		// One tween drives both axes, so they share YEasy; MoveInXEasy applies only when X moves
		// alone.
		OnClock(UiTween::AnchoredPosition(*rect, engine::Vec2(EndX, EndY), time).SetEase(YEasy));
	} else if (rect && MoveInX) {
		OnClock(UiTween::AnchoredX(*rect, EndX, time).SetEase(MoveInXEasy));
	} else if (rect && MoveInY) {
		OnClock(UiTween::AnchoredY(*rect, EndY, time).SetEase(YEasy));
	}
	Fade();
	Tint();
	Grow();
}

void UIAnimator::Fade() {
	if (!DoFade || !image) {
		return;
	}
	engine::Image *picture = image;
	// Half the time up to full alpha, half down to zero: a time of 2 gives 1 second each way.
	OnClock(UiTween::Fade(*picture, 1.0f, time * 0.5f).SetEase(AlphaEase)).OnComplete([this, picture] {
		OnClock(UiTween::Fade(*picture, 0.0f, time * 0.5f));
	});
}

void UIAnimator::Tint() {
	if (!DoColorTween) {
		return;
	}
	for (engine::Graphic *g : { static_cast<engine::Graphic *>(image), static_cast<engine::Graphic *>(label) }) {
		if (g) {
			OnClock(UiTween::Colour(*g, EndColor, DoColorTime).SetEase(ColorEase));
		}
	}
}

void UIAnimator::Grow() {
	if (!ScaleXY || !rect) {
		return;
	}
	if (!PopingEffect) {
		OnClock(UiTween::Scale(*rect, EndScale, ScaleTime).SetEase(ScaleEase));
		return;
	}
	engine::RectTransform *r = rect;
	// The popping effect splits ScaleTime the same way and returns to StartScale, not to EndScale.
	OnClock(UiTween::Scale(*r, EndScale, ScaleTime * 0.5f).SetEase(ScaleEase)).OnComplete([this, r] {
		OnClock(UiTween::Scale(*r, StartScale, ScaleTime * 0.5f));
	});
}

void UIAnimator::MoveXInOut(bool status) {
	// May be called before the first OnEnable, when no parts have been looked up.
	if (!rect) {
		FindParts();
	}
	if (!rect) {
		return;
	}
	// Kills whatever else runs on the rect too, including a scale or vertical move.
	Tweens::KillTarget(rect);
	rect->anchoredPosition.x = status ? StartX : EndX;
	OnClock(UiTween::AnchoredX(*rect, status ? EndX : StartX, time));
}

void UIAnimator::OnCompleteDisable() {
	if (DisableOnComplete && DisableObject) {
		DisableObject->SetActive(false);
	}
}

} // namespace ui
