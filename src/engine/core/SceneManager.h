#pragma once
// SceneManager: the registry of scene builders and the one pending scene change.
//
// A change requested during a frame is applied at the frame's last stage, so values stored after
// the request (in the settings store, in statics) still reach the next scene.
//
// A background load builds the new scene over frames at that same stage, step by step, so a
// loading screen keeps drawing and its bar follows the build: the old scene goes when the build
// begins (all but the one object the load was asked to show meanwhile, typically the loading
// screen's canvas), the new scene's objects come step by step and wake only once the last step
// is in, when the shown object goes and the new scene takes over. A scene registered as one
// builder loads in one step; RegisterSteps gives a scene its pieces.

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene &)>;

// One piece of a scene's build, with its share of the loading bar.
struct SceneStep {
	SceneBuilder		build;
	float				weight = 1.0f;
};
// Makes the pieces of one build (fresh for every load, so they may share state among themselves).
using ScenePlan = std::function<std::vector<SceneStep>()>;

// What readies a scene built in the background for its first frame (the engine's services): its
// share of the bar, and the work in `parts` pieces after the build's own steps.
struct ScenePreparation {
	std::function<float()> share;
	std::function<void(Scene &, int part, int parts)> prepare;
	int					parts = 8;
};

// The clock a scene runs on, declared with its builder; loading the scene applies it, so a scene
// with its own physics step never leaves that step to the scene after it.
struct SceneTiming {
	float				fixedStep = Time::kDefaultFixedDelta;
	float				maximumStep = Time::kDefaultMaximumDelta;
};

// A background load: progress climbs to 0.9 with the build's steps, stays there while the scene
// waits for activation, and is 1 once the new scene has taken over.
struct AsyncLoad {
	float				progress = 0.0f;
	bool				done = false;
	bool				allowSceneActivation = true;
	int					frames = 0;				// load stages it has taken so far
	float				buildSeconds = 0.0f;	// real time spent building and preparing
};

class SceneManager {
public:
	static void			Register(std::string name, int buildIndex, SceneBuilder builder, SceneTiming timing = {});
	static void			RegisterSteps(std::string name, int buildIndex, ScenePlan plan, SceneTiming timing = {});
	// The timing a registered scene declared (the default for an unknown name).
	static SceneTiming	TimingOf(std::string_view name);
	static void			Unregister(std::string_view name);
	static bool			Has(std::string_view name);
	static std::string	NameOfIndex(int buildIndex);
	static int			IndexOf(std::string_view name);

	static void			Load(std::string_view name);
	static void			Load(int buildIndex);
	// `shownMeanwhile`: an object (its root, with everything under it) kept on screen through the
	// build and removed when the new scene takes over.
	static std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name, GameObject *shownMeanwhile = nullptr);
	static bool			ChangePending();
	static std::string	ActiveName();

	// Raised before the old scene's objects go.
	static Event<const std::string &> &SceneUnloading();
	// Raised after the old scene's objects are gone and before the new scene is built.
	static Event<const std::string &> &SceneUnloaded();
	// Raised after a scene's builder ran.
	static Event<const std::string &> &SceneLoaded();

	// Frame loop: builds the requested scene into `scene` (a background load: its next steps, at
	// least one and more while `budgetSeconds` of real time last); true when a new scene took over.
	// Between the old scene and the new: the shared instances of the old one are forgotten
	// (RunStatics' Scene lifetime) and the new scene's timing is applied.
	static bool			ApplyPending(Scene &scene, float budgetSeconds = 0.0f);
	static bool			BuildNow(Scene &scene, std::string_view name);
	// Set by the engine; an empty one prepares nothing.
	static void			SetPreparation(ScenePreparation preparation);
	static void			ClearPending();
};

} // namespace engine
