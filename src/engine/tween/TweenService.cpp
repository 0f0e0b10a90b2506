/*
 * Feeds the shared tween set game and real frame time, and kills whatever it holds when the
 * service starts or ends.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenService::TweenService() { Tweens::KillAll(); }

TweenService::~TweenService() {
	Tweens::KillAll();
	Tweens::Advance(0.0f, 0.0f);	// sweeps them
}

void TweenService::Animate(float dt) { Tweens::Advance(dt, Time::UnscaledDelta()); }

void TweenService::SceneUnloading(Scene &) { Tweens::SceneUnloading(); }

} // namespace engine
