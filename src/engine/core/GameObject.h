#pragma once
// GameObject: a named, tagged thing in a scene that carries a transform and components.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
						GameObject(Scene &scene, std::string name, uint64_t serial);
						~GameObject();
						GameObject(const GameObject &) = delete;
	GameObject &		operator=(const GameObject &) = delete;

	const std::string &	Name() const { return name; }
	void				SetName(std::string n);
	const std::string &	Tag() const { return tag; }
	void				SetTag(std::string t) { tag = std::move(t); }
	bool				CompareTag(std::string_view t) const { return tag == t; }
	int					Layer() const { return layer; }
	void				SetLayer(int l) { layer = l; }
	uint64_t			Serial() const { return serial; }	// creation order within the run
	Scene &				GetScene() const { return scene; }
	Transform &			GetTransform() { return transform; }
	const Transform &	GetTransform() const { return transform; }

	// Active flags: an object is active in the hierarchy only when it and all its parents are.
	bool				ActiveSelf() const { return activeSelf; }
	bool				ActiveInHierarchy() const { return activeInHierarchy; }
	void				SetActive(bool on);

	// Survives scene changes (for run-long objects such as the advertising loaders).
	void				KeepAcrossScenes();
	bool				KeptAcrossScenes() const { return persistent; }
	bool				Destroyed() const { return destroyed; }

	template <typename T, typename... Args>
	T &					AddComponent(Args &&...args) {
							static_assert(std::is_base_of_v<Component, T>);
							auto c = std::make_unique<T>(std::forward<Args>(args)...);
							T &ref = *c;
							Attach(std::move(c));
							return ref;
						}
	// The first live component of a type (or interface). Answers are kept per type until a
	// component comes or goes, so game code may ask every frame without paying for the casts.
	template <typename T>
	T *					GetComponent() const {
							Lookup &l = LookupOf(typeid(T));
							if (!l.known || (l.component && l.component->destroyed)) {
								l = { l.type, nullptr, nullptr, true };
								for (const auto &c : components) {
									if (auto *t = dynamic_cast<T *>(c.get()); t && !c->destroyed) {
										l.component = c.get();
										l.cast = t;
										break;
									}
								}
							}
							return static_cast<T *>(l.cast);
						}
	template <typename T>
	std::vector<T *>	GetComponents() const {
							std::vector<T *> out;
							for (const auto &c : components) {
								if (auto *t = dynamic_cast<T *>(c.get()); t && !c->destroyed) {
									out.push_back(t);
								}
							}
							return out;
						}
	template <typename T>
	T *					GetComponentInChildren(bool includeInactive = false) const;
	template <typename T>
	std::vector<T *>	GetComponentsInChildren(bool includeInactive = false) const;
	template <typename T>
	T *					GetComponentInParent() const;
	const std::vector<std::unique_ptr<Component>> &Components() const { return components; }
	// Whether some component may do something in a step or handler (see Component::MayHandle).
	bool				MayHandle(Component::Hook hook) const {
							if (!hooksKnown) {
								KnowHooks();
							}
							return (hooks & hook) != 0;
						}
	// The components that may, in order; kept for the hook last asked about until one comes, goes
	// or turns out idle.
	const std::vector<Component *> &Handlers(Component::Hook hook) const;

	// Finders over every live object, in creation order.
	static GameObject *	Find(std::string_view name);
	static GameObject *	FindWithTag(std::string_view tag);
	static std::vector<GameObject *> FindGameObjectsWithTag(std::string_view tag);

	// Destruction happens at the end of the frame (or after the delay, in game time).
	static void			Destroy(GameObject *object, float delay = 0.0f);
	void				RemoveComponent(Component &component);

private:
	friend class Transform;
	friend class Scene;
	friend class Component;

	struct Lookup {
		const std::type_info *type;
		Component *		component;		// null: none of the type
		void *			cast;			// the component as the asked type
		bool			known;
	};
	Lookup &			LookupOf(const std::type_info &type) const;
	void				KnowHooks() const;
	void				HooksChanged() { hooksKnown = false; handlersHook = 0; }

	void				Attach(std::unique_ptr<Component> c);
	void				OnParentChanged();
	void				RefreshActive();
	void				MarkDestroyed();

	Scene &				scene;
	std::string			name;
	std::string			tag = "Untagged";
	int					layer = 0;
	uint64_t			serial;
	Transform			transform;
	bool				activeSelf = true;
	bool				activeInHierarchy = true;
	bool				persistent = false;
	bool				destroyed = false;
	std::vector<std::unique_ptr<Component>> components;
	mutable std::vector<Lookup> lookups;
	mutable uint16_t	hooks = 0;				// hooks some component may handle
	mutable bool		hooksKnown = false;
	mutable uint16_t	handlersHook = 0;		// the hook `handlers` are for; 0: none
	mutable std::vector<Component *> handlers;
};

template <typename T>
T *GameObject::GetComponentInChildren(bool includeInactive) const {
	if (!includeInactive && !activeInHierarchy) {
		return nullptr;
	}
	if (T *t = GetComponent<T>()) {
		return t;
	}
	for (const Transform *child : transform.Children()) {
		if (T *t = child->Object().GetComponentInChildren<T>(includeInactive)) {
			return t;
		}
	}
	return nullptr;
}

template <typename T>
std::vector<T *> GameObject::GetComponentsInChildren(bool includeInactive) const {
	std::vector<T *> out;
	if (!includeInactive && !activeInHierarchy) {
		return out;
	}
	for (T *t : GetComponents<T>()) {
		out.push_back(t);
	}
	for (const Transform *child : transform.Children()) {
		for (T *t : child->Object().GetComponentsInChildren<T>(includeInactive)) {
			out.push_back(t);
		}
	}
	return out;
}

template <typename T>
T *GameObject::GetComponentInParent() const {
	for (const Transform *t = &transform; t; t = t->Parent()) {
		if (T *c = t->Object().GetComponent<T>()) {
			return c;
		}
	}
	return nullptr;
}

} // namespace engine
