#pragma once
// ReplayEffects: the small pieces of the replay's look: the camera aim and the closing flash.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Transform;
}

namespace replay {

// ReplayCameraAim: keeps a replay camera turned towards the ball, easing so a cut stays readable.
class ReplayCameraAim : public engine::Component {
public:
	engine::Transform *	target = nullptr;
	float				follow = 0.2f;			// share of the remaining turn made per frame

protected:
	void				OnEnable() override;	// a camera cut starts on the ball
	void				LateUpdate() override;

private:
	void				Aim(float share);
};

// ScreenFlash: the transition shown when a replay ends: a full-screen picture that fades out in
// real time and then switches its own object off.
class ScreenFlash : public engine::Component {
public:
	engine::Image *		image = nullptr;		// the picture faded; own Image when unset
	float				seconds = 0.4f;

protected:
	void				OnEnable() override;
	void				Update() override;

private:
	float				elapsed = 0.0f;
};

} // namespace replay
