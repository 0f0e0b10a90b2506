#pragma once
// SettingsStoreService: saves the settings store between frames, so everything one frame wrote
// reaches the file in one transaction before the next frame begins, and saves the rest when the
// engine goes.

#include "engine/core/EngineService.h"

namespace engine {

class SettingsStoreService : public EngineService {
public:
						~SettingsStoreService() override;

	void				PollInput() override;	// stage 1: the previous frame's changes are saved first

	// After a failed save the service waits this many frames before it tries again.
	int					retryFrames = 120;

private:
	int					waitFrames = 0;
};

} // namespace engine
