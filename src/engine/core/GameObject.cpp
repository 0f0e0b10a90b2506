/*
 * Keeps an object's components, its effective active state and the caches that answer type and
 * hook questions. A change of active flag or parent flows through RefreshActive to the components
 * and then down the child transforms. Attaching or removing a component drops the caches and
 * informs the scene, which also handles creation and delayed destruction.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene &scene, std::string name, uint64_t serial)
	: scene(scene), name(std::move(name)), serial(serial), transform(*this) {}

GameObject::~GameObject() = default;

// Types are told apart by the address of their type_info: a type with two would only get two
// entries, both right.
GameObject::Lookup &GameObject::LookupOf(const std::type_info &type) const {
	for (Lookup &l : lookups) {
		if (l.type == &type) {
			return l;
		}
	}
	// The new entry is not yet known, so GetComponent does the search and fills it. Adding an
	// entry may move the others, so a returned reference holds only until the next new type.
	lookups.push_back({ &type, nullptr, nullptr, false });
	return lookups.back();
}

void GameObject::KnowHooks() const {
	hooks = 0;
	for (const auto &c : components) {
		// A hook is ruled out only when every component has it idle. With idle bits 1 and 3, bit 1
		// drops out, but bit 2 stays because the first component may still handle it.
		hooks |= static_cast<uint16_t>(~c->idleHooks);
	}
	hooksKnown = true;
}

const std::vector<Component *> &GameObject::Handlers(Component::Hook hook) const {
	if (handlersHook != hook) {
		// The one list is shared by all hooks, so asking about another hook refills it under a
		// reference returned earlier.
		handlers.clear();
		for (const auto &c : components) {
			if (c->MayHandle(hook)) {
				handlers.push_back(c.get());
			}
		}
		handlersHook = hook;
	}
	return handlers;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
	lookups.clear();
	HooksChanged();
	c->gameObject = this;
	Component &ref = *c;
	components.push_back(std::move(c));
	scene.Enqueue(ref);
}

void GameObject::SetName(std::string n) {
	name = std::move(n);
	scene.ObjectsChanged();
}

void GameObject::SetActive(bool on) {
	if (activeSelf == on) {
		return;
	}
	activeSelf = on;
	RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
	const Transform *p = transform.Parent();
	// The parent's flag already covers its own ancestors. Switching a child on under an inactive
	// parent gives false as before, so the walk ends there and no hook runs.
	const bool now = activeSelf && (!p || p->Object().activeInHierarchy);
	if (now == activeInHierarchy) {
		return;
	}
	const bool was = activeInHierarchy;
	activeInHierarchy = now;
	scene.CreationsDue();
	// Indexed because OnEnable or OnDisable may add components and so move the vector's storage.
	// The new state is stored first, as components and children read it.
	for (size_t i = 0; i < components.size(); ++i) {
		components[i]->ActivationChanged(was);
	}
	for (Transform *child : transform.Children()) {
		child->Object().RefreshActive();
	}
}

void GameObject::KeepAcrossScenes() {
	// Only the root is marked, so KeptAcrossScenes on a child does not show it.
	transform.Root().Object().persistent = true;
}

void GameObject::MarkDestroyed() {
	if (destroyed) {
		return;
	}
	destroyed = true;
	for (Transform *child : transform.Children()) {
		child->Object().MarkDestroyed();
	}
}

void GameObject::RemoveComponent(Component &component) {
	if (!component.destroyed) {
		// The destroy steps reach the scene through gameObject, so they run while the component is
		// still attached.
		component.RunDestroy();
	}
	std::erase_if(scene.pending, [&](Component *c) { return c == &component; });
	for (auto it = components.begin(); it != components.end(); ++it) {
		if (it->get() == &component) {
			// Taken out of its slot first, so the erase does not delete it; ownership then passes
			// to the scene.
			std::unique_ptr<Component> gone = std::move(*it);
			components.erase(it);
			lookups.clear();
			HooksChanged();
			scene.ComponentsChanged();
			scene.Discard(std::move(gone));
			return;
		}
	}
}

GameObject *GameObject::Find(std::string_view n) { return Scene::Current() ? Scene::Current()->Find(n) : nullptr; }
GameObject *GameObject::FindWithTag(std::string_view t) { return Scene::Current() ? Scene::Current()->FindWithTag(t) : nullptr; }
std::vector<GameObject *> GameObject::FindGameObjectsWithTag(std::string_view t) {
	return Scene::Current() ? Scene::Current()->FindAllWithTag(t) : std::vector<GameObject *>{};
}

void GameObject::Destroy(GameObject *object, float delay) {
	if (object && !object->destroyed) {
		object->scene.DestroyLater(*object, delay);
	}
}

} // namespace engine
