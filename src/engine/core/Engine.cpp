/*
 * Runs each frame as a fixed row of stages over the scene, its scheduler and the services, and
 * passes scene changes on to the services through SceneManager's events. Physics time goes through
 * an accumulator that pays out whole fixed steps. Scene changes are applied last, after destroyed
 * objects are flushed. One engine may exist at a time, reached through a global pointer.
 */
#include "engine/core/Engine.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine *gEngine = nullptr;
}

Engine::Engine() {
	assert(!gEngine && "one engine at a time");
	gEngine = this;
	Time::Reset();
	SceneManager::ClearPending();
	// The handlers walk services when the event is raised, so a service added after construction
	// is told too.
	unloadingSub = SceneManager::SceneUnloading().Subscribe([this](const std::string &) {
		for (auto &s : services) {
			s->SceneUnloading(scene);
		}
	});
	unloadedSub = SceneManager::SceneUnloaded().Subscribe([this](const std::string &) {
		fixedAccumulator = 0.0f;
	});
	loadedSub = SceneManager::SceneLoaded().Subscribe([this](const std::string &) {
		for (auto &s : services) {
			s->SceneLoaded(scene);
		}
	});
	SceneManager::SetPreparation({
		[this] {
			// The largest share counts, not the sum, because each part goes to every service in
			// the same call: shares of 0.2 and 0.3 give 0.3.
			float share = 0.0f;
			for (auto &s : services) {
				share = std::max(share, s->PreparationShare());
			}
			return share;
		},
		[this](Scene &built, int part, int parts) {
			for (auto &s : services) {
				s->PrepareScene(built, part, parts);
			}
		},
	});
}

Engine::~Engine() {
	SceneManager::SceneUnloading().Unsubscribe(unloadingSub);
	SceneManager::SceneUnloaded().Unsubscribe(unloadedSub);
	SceneManager::SceneLoaded().Unsubscribe(loadedSub);
	SceneManager::ClearPending();
	SceneManager::SetPreparation({});
	for (auto &s : services) {
		s->SceneUnloading(scene);
	}
	// Components go before the services they may still talk to in their destroy steps.
	scene.Unload();
	// Left to member order, services would be destroyed before scene, hence the explicit order
	// here. gEngine is cleared last so Get still works in destroy steps.
	services.clear();
	gEngine = nullptr;
}

Engine &Engine::Get() {
	assert(gEngine);
	return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

void Engine::ReleaseMemory() {
	for (auto &s : services) {
		s->ReleaseMemory();
	}
}

bool Engine::StartScene(std::string_view name) {
	if (!SceneManager::Has(name)) {
		return false;
	}
	return SceneManager::BuildNow(scene, name);
}

void Engine::FixedSteps() {
	// With a 0.02 s step and 1/60 s added per frame, the first frame runs no step and the next
	// five run one each: five steps in 0.1 s.
	fixedAccumulator += Time::TakeFixedSteps();
	const float step = Time::FixedDelta();
	// A small tolerance keeps 0.02 s steps from drifting against 1/60 s frames.
	while (fixedAccumulator >= step - 1e-6f) {
		fixedAccumulator -= step;
		Time::EnterFixedStep();
		scene.RunFixedUpdate();
		for (auto &s : services) {
			s->FixedStep(step);
		}
		Time::LeaveFixedStep();
	}
}

void Engine::Frame(float realSeconds) {
	Time::BeginFrame(realSeconds);
	for (auto &s : services) {
		s->PollInput();
	}
	scene.RunCreations();
	FixedSteps();
	scene.RunUpdate();
	scene.GetScheduler().RunDue();
	for (auto &s : services) {
		s->Animate(Time::Delta());
	}
	scene.RunLateUpdate();
	for (auto &s : services) {
		s->Render();
	}
	scene.GetScheduler().RunEndOfFrame();
	scene.FlushDestroyed();
	SceneManager::ApplyPending(scene, loadBudgetSeconds);
}

void Engine::RunFrames(int count, float realSecondsPerFrame) {
	for (int i = 0; i < count && !quitRequested; ++i) {
		Frame(realSecondsPerFrame);
	}
}

} // namespace engine
