#include "app/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStoreService.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunHeadless(const Options &options) {
	engine::Engine engine;
	engine.AddService<engine::SettingsStoreService>();
	const std::string start = options.scene.empty() ? scenes::StartupSceneName() : options.scene;
	if (!engine.StartScene(start)) {
		engine::Log::Errorf("Unknown scene '{}'", start);
		return 2;
	}
	const float frameSeconds = 1.0f / static_cast<float>(options.fps);
	// Headless with no frame count plays one second, enough to see a scene come up.
	const int frames = options.frames > 0 ? options.frames : options.fps;
	engine.RunFrames(frames, frameSeconds);
	return 0;
}

} // namespace app
