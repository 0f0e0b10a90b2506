#pragma once
// TweenService: advances every running tween at the animation stage of the frame (after delayed
// calls and routines, before the after-frame steps), by game or real time as each tween asks.

#include "engine/core/EngineService.h"

namespace engine {

class TweenService : public EngineService {
public:
						TweenService();
						~TweenService() override;

	void				Animate(float dt) override;
	void				SceneUnloading(Scene &) override;
};

} // namespace engine
