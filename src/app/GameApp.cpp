#include "app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace app {

namespace {

// The scene a run starts in until the game's own scenes are registered.
constexpr const char *kEmptyScene = "empty";

void RegisterScenes() {
	if (!engine::SceneManager::Has(kEmptyScene)) {
		engine::SceneManager::Register(kEmptyScene, 0, [](engine::Scene &) {});
	}
}

} // namespace

int RunGame(const Options &options) {
	engine::Random::InitState(options.seed);
	engine::Engine engine;
	RegisterScenes();
	const std::string start = options.scene.empty() ? kEmptyScene : options.scene;
	if (!engine.StartScene(start)) {
		engine::Log::Errorf("Unknown scene '{}'", start);
		return 2;
	}
	const float frameSeconds = 1.0f / static_cast<float>(options.fps);
	const int frames = options.frames > 0 ? options.frames : (options.headless ? 60 : 0);
	if (!options.headless) {
		engine::Log::Error("The windowed game is not built yet; run with --headless");
		return 1;
	}
	engine.RunFrames(frames, frameSeconds);
	return 0;
}

} // namespace app
