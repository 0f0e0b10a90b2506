#pragma once
// SlowMotion: every few kicks, the last metres before the goal play at a tenth of the speed.
//
// In "Sometimes" mode every _slowMotionAfterCount-th kick of the shoot-out (both sides counted)
// is a slow one, in "Always" mode every kick, in any other mode none. A slow kick slows down once
// the ball comes within _slowMotionRange of the goal centre and runs slow for _slowMotionTime
// real seconds; the turn reset ends it in any case.

#include "engine/core/Component.h"

#include <string>

namespace penalty {

class SlowMotion : public engine::Component {
public:
	static inline SlowMotion *share = nullptr;

	bool					_slowMotion = false;
	float					_slowMotionRange = 3.0f;
	float					_slowMotionTimeScale = 0.1f;
	float					_slowMotionTime = 6.0f;
	float					_slowMotionTimeCount = 0.0f;
	bool					_slowMotionActive = false;
	int						_count = 0;
	std::string				_mode = "Sometimes";
	int						_slowMotionAfterCount = 4;
	float					_currentTimeScale = 1.0f;

	void					eventShootStart();
	void					reset();
	void					pause();
	void					unPause();
	void					onChanged_SlowMotion() {}

protected:
	void					Awake() override;
	void					Start() override;
	void					FixedUpdate() override;
	void					OnDestroy() override;

private:
	int						shootSubscription = 0;
};

} // namespace penalty
