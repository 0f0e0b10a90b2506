#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene &scene, std::string name, uint64_t serial)
	: scene(scene), name(std::move(name)), serial(serial), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
	c->gameObject = this;
	Component &ref = *c;
	components.push_back(std::move(c));
	scene.Enqueue(ref);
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
	const bool now = activeSelf && (!p || p->Object().activeInHierarchy);
	if (now == activeInHierarchy) {
		return;
	}
	const bool was = activeInHierarchy;
	activeInHierarchy = now;
	for (size_t i = 0; i < components.size(); ++i) {
		components[i]->ActivationChanged(was);
	}
	for (Transform *child : transform.Children()) {
		child->Object().RefreshActive();
	}
}

void GameObject::KeepAcrossScenes() {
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
		component.RunDestroy();
	}
	std::erase_if(scene.pending, [&](Component *c) { return c == &component; });
	std::erase_if(components, [&](const auto &c) { return c.get() == &component; });
	scene.ComponentsChanged();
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
