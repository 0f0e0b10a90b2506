#pragma once
// Scene: the live objects of the running scene and the lifecycle steps the frame loop runs on them.

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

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
	// Destroys every object not kept across scenes, running their disable and destroy steps.
	void				Unload();

private:
	friend class GameObject;
	friend class Component;

	void				Enqueue(Component &c) { pending.push_back(&c); ++componentGeneration; }
	void				ComponentsChanged() { ++componentGeneration; }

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
	template <typename Step>
	void				ForEachRunning(Step step);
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
	mutable std::unordered_map<std::type_index, TypeCache> typeCaches;
};

} // namespace engine
