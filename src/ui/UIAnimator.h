#pragma once
// UIAnimator: the entry animation of a menu element, run each time it is shown: it slides in
// along x, y or both, flashes its picture, tints its picture and label, grows or pops; on a
// period if Repeating. Every parameter is set per element by the scene.
//
// Each run first puts the element in its start state at once, waits `delay`, then starts every
// tween together. The wait runs on the tweens' own clock: real time with IgnoreTimescale, so an
// element shown on a paused game (pause, results, tutorial) with a delay still arrives instead
// of standing in its start state (scale 0: invisible and unpressable) for as long as the pause
// lasts. The repetition keeps the same clock. Showing the element again kills the tweens still
// running on it, so two runs never fight over its position, colour or scale.
// Hiding it stops the wait and the repetition; tweens already started finish on their own.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}

namespace ui {

class UIAnimator : public engine::Component {
public:
	bool					MoveInX = false;
	float					StartX = 0.0f;
	float					EndX = 0.0f;
	engine::Ease			MoveInXEasy = engine::Ease::Linear;
	bool					MoveInY = false;
	float					StartY = 0.0f;
	float					EndY = 0.0f;
	engine::Ease			YEasy = engine::Ease::Linear;		// also the diagonal slide's
	bool					ScaleXY = false;
	bool					PopingEffect = false;
	float					StartScale = 0.0f;
	float					EndScale = 1.0f;
	engine::Ease			ScaleEase = engine::Ease::InOutBounce;
	float					ScaleTime = 0.5f;
	bool					DoFade = false;
	float					StartAlpha = 0.0f;
	engine::Ease			AlphaEase = engine::Ease::Linear;
	bool					isImage = true;
	bool					isText = false;
	bool					DoColorTween = false;
	engine::Vec4			StartColor = engine::Vec4(1.0f, 1.0f, 1.0f, 0.0f);
	engine::Vec4			EndColor = engine::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
	float					DoColorTime = 1.0f;
	engine::Ease			ColorEase = engine::Ease::Linear;
	float					time = 1.0f;			// slides and fades, seconds
	float					delay = 0.0f;
	bool					IgnoreTimescale = true;
	bool					StartOnEnable = true;
	bool					Repeating = false;
	float					RepeatingTime = 5.0f;
	bool					DisableOnComplete = false;
	engine::GameObject *	DisableObject = nullptr;

	void					DoAnimate();
	// For controls: true slides from StartX to EndX, false back from EndX to StartX.
	void					MoveXInOut(bool status);
	// For controls and animation events: hides DisableObject if DisableOnComplete.
	void					OnCompleteDisable();

protected:
	void					OnEnable() override;
	void					OnDisable() override;

private:
	void					FindParts();
	void					SetStartState();
	void					StartTweens();
	void					Fade();
	void					Tint();
	void					Grow();
	void					ArmRepeat();
	engine::Tween &			OnClock(engine::Tween &tween) const;

	engine::Image *			image = nullptr;
	engine::Label *			label = nullptr;
	engine::RectTransform *	rect = nullptr;
	engine::TweenId			wait = engine::kNoTween;		// the delay before the tweens
	engine::TweenId			repeat = engine::kNoTween;		// the next run
};

} // namespace ui
