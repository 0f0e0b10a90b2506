#pragma once
// Scene: the live objects of the running scene and the lifecycle steps the frame loop runs on them.

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <string_view>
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
	template <typename T>
	std::vector<T *>	FindAll() const {	// every live component of a type, in creation order
							std::vector<T *> out;
							for (const auto &o : objects) {
								if (!o->Destroyed()) {
									for (T *t : o->GetComponents<T>()) {
										out.push_back(t);
									}
								}
							}
							return out;
						}
	template <typename T>
	T *					FindFirst() const {
							for (const auto &o : objects) {
								if (!o->Destroyed()) {
									if (T *t = o->GetComponent<T>()) {
										return t;
									}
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

	void				Enqueue(Component &c) { pending.push_back(&c); }
	template <typename Step>
	void				ForEachRunning(Step step);
	void				DestroyNow(GameObject &object);

	struct TimedDestroy {
		GameObject *	object;
		float			due;
	};

	std::string			name;
	int					buildIndex = -1;
	std::vector<std::unique_ptr<GameObject>> objects;
	std::vector<Component *> pending;	// created components not yet started
	std::vector<TimedDestroy> timedDestroys;
	Scheduler			scheduler;
	uint64_t			nextSerial = 1;
	bool				anyDestroyed = false;
};

} // namespace engine
