#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Entry {
	std::string name;
	int buildIndex;
	SceneBuilder builder;
	SceneTiming timing;
};

struct Registry {
	std::vector<Entry> entries;
	std::string pending;
	std::shared_ptr<AsyncLoad> pendingAsync;
	int pendingAge = 0;
	Event<const std::string &> unloading;
	Event<const std::string &> unloaded;
	Event<const std::string &> loaded;
};

Registry &R() {
	static Registry r;
	return r;
}

const Entry *FindEntry(std::string_view name) {
	for (const Entry &e : R().entries) {
		if (e.name == name) {
			return &e;
		}
	}
	return nullptr;
}

} // namespace

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder, SceneTiming timing) {
	Unregister(name);
	R().entries.push_back({ std::move(name), buildIndex, std::move(builder), timing });
}

SceneTiming SceneManager::TimingOf(std::string_view name) {
	const Entry *e = FindEntry(name);
	return e ? e->timing : SceneTiming{};
}

void SceneManager::Unregister(std::string_view name) {
	std::erase_if(R().entries, [&](const Entry &e) { return e.name == name; });
}

bool SceneManager::Has(std::string_view name) { return FindEntry(name) != nullptr; }

std::string SceneManager::NameOfIndex(int buildIndex) {
	for (const Entry &e : R().entries) {
		if (e.buildIndex == buildIndex) {
			return e.name;
		}
	}
	return {};
}

int SceneManager::IndexOf(std::string_view name) {
	const Entry *e = FindEntry(name);
	return e ? e->buildIndex : -1;
}

void SceneManager::Load(std::string_view name) {
	if (!Has(name)) {
		Log::Errorf("Scene '{}' is not registered", name);
		return;
	}
	R().pending = std::string(name);
	R().pendingAsync.reset();
	R().pendingAge = 0;
}

void SceneManager::Load(int buildIndex) {
	const std::string name = NameOfIndex(buildIndex);
	if (name.empty()) {
		Log::Errorf("No scene has build index {}", buildIndex);
		return;
	}
	Load(name);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(std::string_view name) {
	auto op = std::make_shared<AsyncLoad>();
	if (!Has(name)) {
		Log::Errorf("Scene '{}' is not registered", name);
		op->done = true;
		op->progress = 1.0f;
		return op;
	}
	R().pending = std::string(name);
	R().pendingAsync = op;
	R().pendingAge = 0;
	return op;
}

bool SceneManager::ChangePending() { return !R().pending.empty(); }

std::string SceneManager::ActiveName() { return Scene::Current() ? Scene::Current()->Name() : std::string(); }

Event<const std::string &> &SceneManager::SceneUnloading() { return R().unloading; }
Event<const std::string &> &SceneManager::SceneUnloaded() { return R().unloaded; }
Event<const std::string &> &SceneManager::SceneLoaded() { return R().loaded; }

void SceneManager::ClearPending() {
	R().pending.clear();
	R().pendingAsync.reset();
}

bool SceneManager::ApplyPending(Scene &scene, int loadFrames) {
	Registry &r = R();
	if (r.pending.empty()) {
		return false;
	}
	if (r.pendingAsync) {
		// A background load shows its progress for a few frames before it may activate.
		AsyncLoad &op = *r.pendingAsync;
		++r.pendingAge;
		op.progress = std::min(0.9f, 0.9f * static_cast<float>(r.pendingAge) / static_cast<float>(std::max(1, loadFrames)));
		if (r.pendingAge < loadFrames || !op.allowSceneActivation) {
			return false;
		}
	}
	const std::string name = r.pending;
	std::shared_ptr<AsyncLoad> op = r.pendingAsync;
	ClearPending();
	const bool built = BuildNow(scene, name);
	if (op) {
		op->progress = 1.0f;
		op->done = true;
	}
	return built;
}

bool SceneManager::BuildNow(Scene &scene, std::string_view name) {
	const Entry *e = FindEntry(name);
	if (!e) {
		Log::Errorf("Scene '{}' is not registered", name);
		return false;
	}
	const std::string old = scene.Name();
	R().unloading.Raise(old);
	scene.Unload();
	RunStatics::ResetSceneWide();
	R().unloaded.Raise(old);
	Time::SetFixedDelta(e->timing.fixedStep);
	Time::SetMaximumDelta(e->timing.maximumStep);
	scene.SetIdentity(e->name, e->buildIndex);
	// The step first, so the maximum frame step is never held below it.
	Time::SetFixedDelta(e->timing.fixedStep);
	Time::SetMaximumDelta(e->timing.maximumStep);
	SceneBuilder builder = e->builder;	// the builder may register scenes
	builder(scene);
	R().loaded.Raise(scene.Name());
	return true;
}

} // namespace engine
