/*
 * Picks the slow kicks and bends game time for them. The kick event decides whether this kick is
 * slow; each physics step then sets the time scale afresh, to 1 or to the slow value. A used-up
 * slow stretch stays marked active, so reset must run before the next kick can slow down.
 */
#include "penalty/SlowMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "penalty/Shoot.h"

namespace penalty {

void SlowMotion::Awake() {
	share = this;
	_mode = "Sometimes";
	GetTransform().SetPosition(engine::Vec3(0.0f));
}

void SlowMotion::Start() { shootSubscription = Shoot::EventShoot.Subscribe([this] { eventShootStart(); }); }

void SlowMotion::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	if (share == this) {
		share = nullptr;
	}
}

void SlowMotion::eventShootStart() {
	_count += 1;
	if (_slowMotionAfterCount == 0) {
		_count = 0;
		_slowMotion = true;
		return;
	}
	if (_mode == "Sometimes") {
		// With 4, counts 1 to 3 divide to 0 and the fourth gives 1; the remainder below then
		// restarts the count at 0.
		_slowMotion = _count / _slowMotionAfterCount == 1;
	} else {
		_slowMotion = _mode == "Always";
	}
	_count %= _slowMotionAfterCount;
}

void SlowMotion::FixedUpdate() {
	engine::Time::SetScale(1.0f);
	if (!_slowMotion) {
		return;
	}
	if (!_slowMotionActive && Shoot::share) {
		const engine::Vec3 ball = Shoot::share->GetTransform().Position();
		if (glm::length(ball - GetTransform().Position()) < _slowMotionRange) {
			_slowMotionTimeCount = 0.0f;
			_slowMotionActive = true;
		}
	}
	if (_slowMotionActive && _slowMotionTimeCount < _slowMotionTime) {
		// Dividing turns game time into real time: a 0.02 s step at scale 0.1 counts as 0.2 s.
		_slowMotionTimeCount += engine::Time::FixedDelta() / _slowMotionTimeScale;
		engine::Time::SetScale(_slowMotionTimeScale);
	}
}

void SlowMotion::reset() {
	_slowMotionActive = false;
	SetEnabled(true);
	engine::Time::SetScale(1.0f);
}

void SlowMotion::pause() {
	_currentTimeScale = engine::Time::Scale();
	// Switched off as well, because FixedUpdate would put the scale back to 1.
	SetEnabled(false);
	engine::Time::SetScale(0.0f);
}

void SlowMotion::unPause() {
	SetEnabled(true);
	engine::Time::SetScale(_currentTimeScale);
}

} // namespace penalty
