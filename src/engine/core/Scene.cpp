/*
 * Owns the game objects and moves their components through creation, stepping and destruction. New
 * components queue in pending until RunCreations awakes and starts them; the step stages then call
 * the started ones from cached lists. Destruction is two-phase: objects are first marked, and
 * FlushDestroyed later runs their destroy steps and frees them. Generation counters tie the caches
 * to the state they were built from, so a change to objects or components must bump the matching
 * counter or stale pointers stay in use.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
Scene *gCurrent = nullptr;
}

Scene::Scene() { gCurrent = this; }

Scene::~Scene() {
	// Unload spares objects whose root is persistent; clearing the flag first makes it take them
	// too.
	for (auto &o : objects) {
		o->persistent = false;
	}
	Unload();
	if (gCurrent == this) {
		gCurrent = nullptr;
	}
}

Scene *Scene::Current() { return gCurrent; }

bool Scene::Live(const Component &c) { return !c.destroyed && !c.gameObject->Destroyed(); }

GameObject &Scene::CreateObject(std::string objectName, GameObject *parent) {
	objects.push_back(std::make_unique<GameObject>(*this, std::move(objectName), nextSerial++));
	ObjectsChanged();
	GameObject &o = *objects.back();
	if (parent) {
		o.GetTransform().SetParent(&parent->GetTransform(), false);
	}
	return o;
}

int Scene::ObjectCount() const {
	return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto &o) { return !o->Destroyed(); }));
}

const std::vector<GameObject *> &Scene::Named(std::string_view objectName) const {
	static const std::vector<GameObject *> none;
	// Rebuilt lazily on the first lookup after a change. The returned reference points into this
	// cache, so it should not be kept across object creation or destruction.
	if (namesGeneration != objectGeneration) {
		names.clear();
		for (const auto &o : objects) {
			names[o->Name()].push_back(o.get());
		}
		namesGeneration = objectGeneration;
	}
	const auto it = names.find(objectName);
	return it == names.end() ? none : it->second;
}

GameObject *Scene::Find(std::string_view objectName) const {
	for (GameObject *o : Named(objectName)) {
		if (!o->Destroyed() && o->ActiveInHierarchy()) {
			return o;
		}
	}
	return nullptr;
}

GameObject *Scene::FindWithTag(std::string_view tag) const {
	for (const auto &o : objects) {
		if (!o->Destroyed() && o->ActiveInHierarchy() && o->Tag() == tag) {
			return o.get();
		}
	}
	return nullptr;
}

std::vector<GameObject *> Scene::FindAllWithTag(std::string_view tag) const {
	std::vector<GameObject *> out;
	for (const auto &o : objects) {
		if (!o->Destroyed() && o->ActiveInHierarchy() && o->Tag() == tag) {
			out.push_back(o.get());
		}
	}
	return out;
}

void Scene::RunCreations() {
	// Waiting components only move on when something changed since the last stage.
	if (!creationsDue || creationsHeld) {
		return;
	}
	creationsDue = false;
	// Awake may create further objects; they are taken in the next pass of the same stage.
	for (int pass = 0; pass < 16 && !pending.empty(); ++pass) {
		// Swapped out so that components enqueued by an Awake land in the emptied list and do not
		// disturb this loop.
		std::vector<Component *> batch;
		batch.swap(pending);
		std::vector<Component *> waiting;
		bool progressed = false;
		for (Component *c : batch) {
			if (c->destroyed || c->gameObject->Destroyed()) {
				progressed = true;
				continue;
			}
			if (!c->gameObject->ActiveInHierarchy()) {
				waiting.push_back(c);	// awakes when its object is first switched on
				continue;
			}
			if (!c->awoken) {
				c->RunAwake();
				progressed = true;
			}
			// Checked afresh because Awake may have disabled or destroyed the component, or
			// switched its object off.
			if (c->enabled && !c->started && !c->destroyed && c->gameObject->ActiveInHierarchy()) {
				c->RunStart();
				// Makes the step lists stale, so the next stage picks up the newly started
				// component.
				++stepGeneration;
				progressed = true;
			}
			if (!c->started && !c->destroyed) {
				waiting.push_back(c);
			}
		}
		// Those still waiting go ahead of the ones created during this pass, which keeps creation
		// order.
		pending.insert(pending.begin(), waiting.begin(), waiting.end());
		// Nothing moved, so another pass would not either; the due flag stays down until an
		// enqueue or activation raises it.
		if (!progressed) {
			return;
		}
	}
	creationsDue = !pending.empty();	// out of passes: the next frame goes on
}

// Disabled components are listed too, since enabling is checked at call time and needs no rebuild.
void Scene::Rebuild(StepList &list, Component::Hook hook) {
	list.components.clear();
	for (const auto &o : objects) {
		for (const auto &c : o->components) {
			if (c->started && c->MayHandle(hook)) {
				list.components.push_back(c.get());
			}
		}
	}
	list.generation = stepGeneration;
}

template <typename Step>
void Scene::ForEachRunning(StepList &list, Component::Hook hook, Step step) {
	if (list.generation != stepGeneration) {
		Rebuild(list, hook);
	}
	// Objects created during the stage wait for their creation step next frame; components removed
	// during it stay allocated until it ends. An object is looked at when its turn comes, as one.
	++stepping;
	const GameObject *current = nullptr;
	bool skip = false;
	const size_t count = list.components.size();
	for (size_t i = 0; i < count; ++i) {
		Component &c = *list.components[i];
		const GameObject &o = *c.gameObject;
		if (&o != current) {
			current = &o;
			skip = o.Destroyed() || !o.ActiveInHierarchy();
		}
		if (skip || !c.started || !c.enabled || c.destroyed || !o.ActiveInHierarchy()) {
			continue;
		}
		step(c);
		// Asked again after the call, as the answer can change once the step has run; the
		// impossible generation forces a rebuild before the next stage.
		if (!c.MayHandle(hook)) {
			list.generation = ~0ull;
		}
	}
	// Stages can nest, so only the outermost one frees the removed components that a list may
	// still point to.
	if (--stepping == 0) {
		discarded.clear();
	}
}

void Scene::RunFixedUpdate() { ForEachRunning(fixedSteps, Component::kFixedUpdate, [](Component &c) { c.FixedUpdate(); }); }
void Scene::RunUpdate() { ForEachRunning(frameSteps, Component::kUpdate, [](Component &c) { c.Update(); }); }
void Scene::RunLateUpdate() { ForEachRunning(lateSteps, Component::kLateUpdate, [](Component &c) { c.LateUpdate(); }); }

// Outside a step stage the component is freed on return, as the parameter still owns it.
void Scene::Discard(std::unique_ptr<Component> c) {
	if (stepping > 0) {
		discarded.push_back(std::move(c));
	}
}

// Even without a delay the object is only marked here and stays allocated until the flush. With a
// delay of 2 at time 10, the first flush at 12 or later marks it.
void Scene::DestroyLater(GameObject &object, float delay) {
	if (delay <= 0.0f) {
		object.MarkDestroyed();
		anyDestroyed = true;
	} else {
		timedDestroys.push_back({ &object, Time::PreciseNow() + delay });
	}
}

void Scene::FlushDestroyed() {
	const double now = Time::PreciseNow();
	for (TimedDestroy &t : timedDestroys) {
		if (t.object && t.due <= now) {
			t.object->MarkDestroyed();
			anyDestroyed = true;
			t.object = nullptr;
		}
	}
	std::erase_if(timedDestroys, [](const TimedDestroy &t) { return t.object == nullptr; });
	if (!anyDestroyed) {
		return;
	}
	anyDestroyed = false;
	// Components' destroy steps may mark further objects; repeat until none is left.
	for (int pass = 0; pass < 8; ++pass) {
		std::vector<GameObject *> doomed;
		for (const auto &o : objects) {
			if (o->Destroyed()) {
				doomed.push_back(o.get());
			}
		}
		if (doomed.empty()) {
			break;
		}
		// All destroy steps of a pass run before any of its objects is freed, so doomed objects
		// can still reach one another.
		for (GameObject *o : doomed) {
			DestroyNow(*o);
		}
		std::erase_if(objects, [&](const auto &o) { return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end(); });
		ComponentsChanged();
		ObjectsChanged();
	}
}

void Scene::DestroyNow(GameObject &object) {
	// Drops any timer on the object, which would otherwise point to freed memory at a later flush.
	std::erase_if(timedDestroys, [&](const TimedDestroy &t) { return t.object == &object; });
	for (auto &c : object.components) {
		if (!c->destroyed) {
			c->RunDestroy();
		}
	}
	std::erase_if(pending, [&](Component *c) { return c->gameObject == &object; });
	object.GetTransform().SetParent(nullptr, true);
	// Walks a copy because detaching a child alters the parent's list.
	for (Transform *child : std::vector<Transform *>(object.GetTransform().Children())) {
		child->SetParent(nullptr, true);
	}
}

void Scene::Unload() {
	for (auto &o : objects) {
		// The root's flag decides for the whole hierarchy, so a child of a kept object stays with
		// it.
		if (!o->GetTransform().Root().Object().persistent) {
			o->destroyed = true;
		}
	}
	// The flags were set directly, so the flush must be told there is work or it would return
	// early.
	anyDestroyed = true;
	FlushDestroyed();
}

} // namespace engine
