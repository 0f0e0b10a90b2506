#pragma once
// SceneManager: the registry of scene builders and the one pending scene change.
//
// A change requested during a frame is applied at the frame's last stage, so values stored after
// the request (in the settings store, in statics) still reach the next scene.

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene &)>;

// The clock a scene runs on, declared with its builder; loading the scene applies it, so a scene
// with its own physics step never leaves that step to the scene after it.
struct SceneTiming {
	float				fixedStep = Time::kDefaultFixedDelta;
	float				maximumStep = Time::kDefaultMaximumDelta;
};

// A background load: progress climbs to 0.9 while the scene waits for activation, then 1.
struct AsyncLoad {
	float				progress = 0.0f;
	bool				done = false;
	bool				allowSceneActivation = true;
};

class SceneManager {
public:
	static void			Register(std::string name, int buildIndex, SceneBuilder builder, SceneTiming timing = {});
	// The timing a registered scene declared (the default for an unknown name).
	static SceneTiming	TimingOf(std::string_view name);
	static void			Unregister(std::string_view name);
	static bool			Has(std::string_view name);
	static std::string	NameOfIndex(int buildIndex);
	static int			IndexOf(std::string_view name);

	static void			Load(std::string_view name);
	static void			Load(int buildIndex);
	static std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name);
	static bool			ChangePending();
	static std::string	ActiveName();

	// Raised before the old scene's objects go.
	static Event<const std::string &> &SceneUnloading();
	// Raised after the old scene's objects are gone and before the new scene is built.
	static Event<const std::string &> &SceneUnloaded();
	// Raised after a scene's builder ran.
	static Event<const std::string &> &SceneLoaded();

	// Frame loop: builds the requested scene into `scene`; true when a change happened. Between the
	// old scene and the new: the shared instances of the old one are forgotten (RunStatics' Scene
	// lifetime) and the new scene's timing is applied.
	static bool			ApplyPending(Scene &scene, int loadFrames);
	static bool			BuildNow(Scene &scene, std::string_view name);
	static void			ClearPending();
};

} // namespace engine
