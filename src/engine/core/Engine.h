#pragma once
// Engine: owns the running scene and the services, and runs the frame loop in its fixed order.
//
// One frame, in order (every component relies on it):
//   1. platform events -> input state (services' PollInput);
//   2. objects created since the last frame: Awake (+OnEnable), then Start before their first step;
//   3. physics: scaled frame time (clamped by the maximum frame step) is accumulated; for each fixed
//      step: components' FixedUpdate, then the physics service's step and contact handlers;
//   4. Update of every enabled component;
//   5. delayed calls and routines that are due (game time, or real time where asked);
//   6. services' Animate: tweens, animators and their transitions, rig bones;
//   7. LateUpdate of every enabled component;
//   8. services' Render (none headless), then end-of-frame routines;
//   9. destroyed objects go; a requested scene change is applied (or a background load takes its
//      next steps).

#include "engine/core/EngineService.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Engine {
public:
						Engine();
						~Engine();
						Engine(const Engine &) = delete;
	Engine &			operator=(const Engine &) = delete;

	static Engine &		Get();
	static bool			Exists();

	Scene &				GetScene() { return scene; }

	// Services run their stage work in the order they were added. The engine owns them.
	template <typename T, typename... Args>
	T &					AddService(Args &&...args) {
							auto s = std::make_unique<T>(std::forward<Args>(args)...);
							T &ref = *s;
							services.push_back(std::move(s));
							return ref;
						}
	template <typename T>
	T *					GetService() const {
							for (const auto &s : services) {
								if (auto *t = dynamic_cast<T *>(s.get())) {
									return t;
								}
							}
							return nullptr;
						}

	void				Frame(float realSeconds);
	void				RunFrames(int count, float realSecondsPerFrame);

	// Builds a scene at once (start-up); later changes go through SceneManager::Load.
	bool				StartScene(std::string_view name);

	// Every service lets go of what it can make again (see EngineService::ReleaseMemory).
	void				ReleaseMemory();

	void				Quit() { quitRequested = true; }
	bool				QuitRequested() const { return quitRequested; }

	// Real time a background load may spend building per frame; it always builds one step, so at
	// 0 (headless, tests) it builds exactly one step a frame and a run stays the same frame for frame.
	float				loadBudgetSeconds = 0.0f;

private:
	void				FixedSteps();

	Scene				scene;
	std::vector<std::unique_ptr<EngineService>> services;
	float				fixedAccumulator = 0.0f;
	bool				quitRequested = false;
	int					unloadingSub = 0;
	int					unloadedSub = 0;
	int					loadedSub = 0;
};

} // namespace engine
