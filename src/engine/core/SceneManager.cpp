#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Entry {
	std::string name;
	int buildIndex;
	ScenePlan plan;
	SceneTiming timing;
};

// A background load under way: the steps left and the one object shown through them.
struct Background {
	std::string name;
	std::shared_ptr<AsyncLoad> op;
	GameObject *shown = nullptr;
	std::vector<SceneStep> steps;
	size_t next = 0;
	size_t buildSteps = 0;				// the scene's own; the preparation's follow
	float weightDone = 0.0f;
	float weightTotal = 0.0f;
	float preparationShare = 0.0f;
	int preparedParts = 0;
	int preparationParts = 0;
	bool begun = false;

	// The build's own steps fill the bar up to the preparation's share, the preparation the rest.
	float Progress() const {
		const float built = weightTotal > 0.0f ? std::min(1.0f, weightDone / weightTotal) : 1.0f;
		const float prepared = preparationParts > 0 ? static_cast<float>(preparedParts) / preparationParts : 1.0f;
		return 0.9f * ((1.0f - preparationShare) * built + preparationShare * prepared);
	}
};

struct Registry {
	std::vector<Entry> entries;
	std::string pending;				// a load at once
	std::optional<Background> background;
	std::optional<Background> abandoned;	// a build replaced by another load, to tidy away
	ScenePreparation preparation;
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

ScenePlan OneStep(SceneBuilder builder) {
	return [builder = std::move(builder)] { return std::vector<SceneStep>{ { builder, 1.0f } }; };
}

bool Alive(const Scene &scene, const GameObject *object) {
	for (const auto &o : scene.Objects()) {
		if (o.get() == object) {
			return !o->Destroyed();
		}
	}
	return false;
}

// The old scene goes (but the shown object), the new scene's clock comes; its objects are held
// asleep until the build is complete.
void TearDown(Scene &scene, const Entry &e, GameObject *keep) {
	const std::string old = scene.Name();
	R().unloading.Raise(old);
	if (keep) {
		keep->GetTransform().Root().Object().KeepAcrossScenes();
	}
	scene.Unload();
	RunStatics::ResetSceneWide();
	R().unloaded.Raise(old);
	// The step first, so the maximum frame step is never held below it.
	Time::SetFixedDelta(e.timing.fixedStep);
	Time::SetMaximumDelta(e.timing.maximumStep);
}

// A background build that will not finish (another load was asked for) is tidied away at the next
// load stage, where its scene is at hand.
void DropBackground() {
	if (R().background && R().background->begun) {
		R().abandoned = std::move(R().background);
	}
	R().background.reset();
}

// The end of a build, finished or not: its shown object goes and the new objects may wake.
void Release(Scene &scene, const Background &bg) {
	if (bg.shown && Alive(scene, bg.shown)) {
		GameObject::Destroy(&bg.shown->GetTransform().Root().Object());
		scene.FlushDestroyed();
	}
	scene.HoldCreations(false);
}

// What an abandoned build made goes with the next load's tear-down.
void Abandon(Scene &scene, std::optional<Background> &bg) {
	if (bg && bg->begun) {
		Release(scene, *bg);
	}
	bg.reset();
}

bool TakeOver(Scene &scene, Background &bg) {
	const Entry *e = FindEntry(bg.name);
	Release(scene, bg);
	scene.SetIdentity(bg.name, e ? e->buildIndex : -1);
	bg.op->progress = 1.0f;
	bg.op->done = true;
	Log::Infof("Scene '{}' loaded in the background over {} frames ({:.1f} ms of building)", bg.name, bg.op->frames,
			   bg.op->buildSeconds * 1000.0f);
	R().loaded.Raise(scene.Name());
	return true;
}

// The services' readying of the built scene, as steps after the build's own.
void AddPreparation(Background &bg) {
	const ScenePreparation &p = R().preparation;
	const float share = p.share && p.prepare ? std::clamp(p.share(), 0.0f, 1.0f) : 0.0f;
	if (share <= 0.0f) {
		return;
	}
	bg.preparationShare = share;
	bg.preparationParts = std::max(1, p.parts);
	for (int part = 0; part < bg.preparationParts; ++part) {
		bg.steps.push_back({ [prepare = p.prepare, part, parts = bg.preparationParts](Scene &s) { prepare(s, part, parts); }, 0.0f });
	}
}

// The next steps of the background build; true when the new scene took over.
bool Advance(Scene &scene, float budgetSeconds) {
	Background &bg = *R().background;
	if (!bg.begun) {
		const Entry *e = FindEntry(bg.name);
		TearDown(scene, *e, bg.shown);
		scene.HoldCreations(true);
		bg.steps = e->plan();
		bg.buildSteps = bg.steps.size();
		for (const SceneStep &step : bg.steps) {
			bg.weightTotal += std::max(0.0f, step.weight);
		}
		AddPreparation(bg);
		bg.begun = true;
	}
	// The frame after the last step shows the whole bar; the new scene takes over at its end.
	const bool built = bg.next == bg.steps.size();
	const auto began = std::chrono::steady_clock::now();
	while (bg.next < bg.steps.size()) {
		const size_t at = bg.next++;
		bg.steps[at].build(scene);
		if (at < bg.buildSteps) {
			bg.weightDone += std::max(0.0f, bg.steps[at].weight);
		} else {
			++bg.preparedParts;
		}
		if (std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count() >= budgetSeconds) {
			break;
		}
	}
	bg.op->progress = bg.Progress();
	bg.op->frames++;
	bg.op->buildSeconds += std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
	if (!built || !bg.op->allowSceneActivation) {
		return false;
	}
	Background finished = std::move(bg);
	R().background.reset();
	return TakeOver(scene, finished);
}

} // namespace

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder, SceneTiming timing) {
	RegisterSteps(std::move(name), buildIndex, OneStep(std::move(builder)), timing);
}

void SceneManager::RegisterSteps(std::string name, int buildIndex, ScenePlan plan, SceneTiming timing) {
	Unregister(name);
	R().entries.push_back({ std::move(name), buildIndex, std::move(plan), timing });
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
	DropBackground();
	R().pending = std::string(name);
}

void SceneManager::Load(int buildIndex) {
	const std::string name = NameOfIndex(buildIndex);
	if (name.empty()) {
		Log::Errorf("No scene has build index {}", buildIndex);
		return;
	}
	Load(name);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(std::string_view name, GameObject *shownMeanwhile) {
	auto op = std::make_shared<AsyncLoad>();
	if (!Has(name)) {
		Log::Errorf("Scene '{}' is not registered", name);
		op->done = true;
		op->progress = 1.0f;
		return op;
	}
	R().pending.clear();
	DropBackground();
	Background next;
	next.name = std::string(name);
	next.op = op;
	next.shown = shownMeanwhile;
	R().background = std::move(next);
	return op;
}

bool SceneManager::ChangePending() { return !R().pending.empty() || R().background.has_value(); }

std::string SceneManager::ActiveName() { return Scene::Current() ? Scene::Current()->Name() : std::string(); }

Event<const std::string &> &SceneManager::SceneUnloading() { return R().unloading; }
Event<const std::string &> &SceneManager::SceneUnloaded() { return R().unloaded; }
Event<const std::string &> &SceneManager::SceneLoaded() { return R().loaded; }

void SceneManager::ClearPending() {
	R().pending.clear();
	R().background.reset();
	R().abandoned.reset();
}

bool SceneManager::ApplyPending(Scene &scene, float budgetSeconds) {
	Registry &r = R();
	Abandon(scene, r.abandoned);
	if (!r.pending.empty()) {
		const std::string name = r.pending;
		r.pending.clear();
		return BuildNow(scene, name);
	}
	if (!r.background) {
		return false;
	}
	if (!Has(r.background->name)) {
		Abandon(scene, r.background);	// unregistered while it waited
		return false;
	}
	return Advance(scene, budgetSeconds);
}

void SceneManager::SetPreparation(ScenePreparation preparation) { R().preparation = std::move(preparation); }

bool SceneManager::BuildNow(Scene &scene, std::string_view name) {
	const Entry *e = FindEntry(name);
	if (!e) {
		Log::Errorf("Scene '{}' is not registered", name);
		return false;
	}
	const Entry entry = *e;		// a builder may register scenes
	DropBackground();			// a scene built at once ends any build under way
	Abandon(scene, R().abandoned);
	TearDown(scene, entry, nullptr);
	scene.SetIdentity(entry.name, entry.buildIndex);
	for (const SceneStep &step : entry.plan()) {
		step.build(scene);
	}
	R().loaded.Raise(scene.Name());
	return true;
}

} // namespace engine
