#pragma once
// Scene: the live objects of the running scene and the lifecycle steps the frame loop runs on them.

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene {
public:
						Scene();
						~Scene();
						Scene(const Scene &) = delete;
	Scene &				operator=(const Scene &) = delete;

	// The scene whose objects the static finders search; there is one at a time.
	static Scene *		Current();

	const std::string &	Name() const { return name; }
	int					BuildIndex() const { return buildIndex; }
	void				SetIdentity(std::string sceneName, int index) { name = std::move(sceneName); buildIndex = index; }

	GameObject &		CreateObject(std::string objectName, GameObject *parent = nullptr);
	const std::vector<std::unique_ptr<GameObject>> &Objects() const { return objects; }
	int					ObjectCount() const;

	// Every object of a name not yet gone (destroyed ones until the frame ends), in creation order.
	const std::vector<GameObject *> &Named(std::string_view objectName) const;
	GameObject *		Find(std::string_view objectName) const;
	GameObject *		FindWithTag(std::string_view tag) const;
	std::vector<GameObject *> FindAllWithTag(std::string_view tag) const;
	// Every live component of a type (or interface), in creation order. Matches are cached per
	// type until a component is added or removed, so per-frame queries cost no casts.
	template <typename T>
	std::vector<T *>	FindAll() const {
							std::vector<T *> out;
							for (const Match &m : Matches<T>()) {
								if (Live(*m.component)) {
									out.push_back(static_cast<T *>(m.cast));
								}
							}
							return out;
						}
	// The same, visited in place without building a list (scans that run every frame).
	template <typename T, typename Visit>
	void				ForEach(Visit &&visit) const {
							for (const Match &m : Matches<T>()) {
								if (Live(*m.component)) {
									visit(static_cast<T *>(m.cast));
								}
							}
						}
	template <typename T>
	T *					FindFirst() const {
							for (const Match &m : Matches<T>()) {
								if (Live(*m.component)) {
									return static_cast<T *>(m.cast);
								}
							}
							return nullptr;
						}

	Scheduler &			GetScheduler() { return scheduler; }

	// Frame loop stages.
	void				RunCreations();
	void				RunFixedUpdate();
	void				RunUpdate();
	void				RunLateUpdate();
	void				FlushDestroyed();

	void				DestroyLater(GameObject &object, float delay);
	// While held, objects created meanwhile do not wake (a scene built over frames wakes whole).
	void				HoldCreations(bool hold) { creationsHeld = hold; creationsDue = true; }
	bool				CreationsHeld() const { return creationsHeld; }
	// Destroys every object not kept across scenes, running their disable and destroy steps.
	void				Unload();

private:
	friend class GameObject;
	friend class Component;

	void				Enqueue(Component &c) { pending.push_back(&c); ComponentsChanged(); creationsDue = true; }
	void				ComponentsChanged() { ++componentGeneration; ++stepGeneration; }
	void				ObjectsChanged() { ++objectGeneration; }
	// Something a waiting component may be waiting for changed (an activation, an enabled flag).
	void				CreationsDue() { creationsDue = true; }
	void				Discard(std::unique_ptr<Component> c);

	struct Match {
		Component *		component;
		void *			cast;	// the component as the queried type
	};
	struct TypeCache {
		uint64_t		generation = ~0ull;
		std::vector<Match> matches;
	};
	static bool			Live(const Component &c);
	template <typename T>
	const std::vector<Match> &Matches() const {
							TypeCache &cache = typeCaches[std::type_index(typeid(T))];
							if (cache.generation != componentGeneration) {
								cache.matches.clear();
								for (const auto &o : objects) {
									for (const auto &c : o->Components()) {
										if (T *t = dynamic_cast<T *>(c.get())) {
											cache.matches.push_back({ c.get(), t });
										}
									}
								}
								cache.generation = componentGeneration;
							}
							return cache.matches;
						}
	// The started components one step stage calls, in creation order of their objects; rebuilt when
	// components come, start or go, or when some turned out to leave the step as the base class has it.
	struct StepList {
		uint64_t		generation = ~0ull;
		std::vector<Component *> components;
	};
	template <typename Step>
	void				ForEachRunning(StepList &list, Component::Hook hook, Step step);
	void				Rebuild(StepList &list, Component::Hook hook);
	void				DestroyNow(GameObject &object);

	struct TimedDestroy {
		GameObject *	object;
		double			due;
	};

	std::string			name;
	int					buildIndex = -1;
	std::vector<std::unique_ptr<GameObject>> objects;
	std::vector<Component *> pending;	// created components not yet started
	std::vector<TimedDestroy> timedDestroys;
	Scheduler			scheduler;
	uint64_t			nextSerial = 1;
	bool				anyDestroyed = false;
	uint64_t			componentGeneration = 0;
	uint64_t			stepGeneration = 0;			// also counts starts
	bool				creationsDue = false;		// a creation stage could make progress
	bool				creationsHeld = false;
	int					stepping = 0;				// step stages under way
	StepList			fixedSteps, frameSteps, lateSteps;
	std::vector<std::unique_ptr<Component>> discarded;	// removed during a step stage, freed after it
	mutable std::unordered_map<std::type_index, TypeCache> typeCaches;
	// Objects by name, rebuilt when objects come, go or are renamed.
	struct NameHash {
		using is_transparent = void;
		size_t			operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
	};
	uint64_t			objectGeneration = 0;
	mutable uint64_t	namesGeneration = ~0ull;
	mutable std::unordered_map<std::string, std::vector<GameObject *>, NameHash, std::equal_to<>> names;
};

} // namespace engine
