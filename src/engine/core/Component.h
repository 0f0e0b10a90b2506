#pragma once
// Component: a piece of behaviour attached to a game object; the engine calls its steps.
//
// Lifecycle, in the order the frame loop (Engine.h) calls it:
//   Awake      once, at the first frame start at which the object is active (scene builders have
//              finished wiring by then);
//   OnEnable   right after Awake when enabled, and every time the component or its object is
//              switched back on;
//   Start      once, before the component's first frame step, when enabled;
//   FixedUpdate / Update / LateUpdate   physics step, frame step and after-frame step while
//              enabled and the object is active;
//   OnDisable  whenever it stops being active and enabled;
//   OnDestroy  once, when its object is destroyed or its scene is unloaded.
// Contact handlers run inside the fixed step, after the physics step, for enabled components.

#include "engine/core/MathUtil.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

struct ContactPoint {
	Vec3				point;
	Vec3				normal;		// pointing away from the other object
};

// What a trigger or collision handler is told about the other party.
struct Contact {
	GameObject *		other = nullptr;
	class Component *	otherCollider = nullptr;
	std::vector<ContactPoint> points;	// empty for triggers
	Vec3				relativeVelocity = Vec3(0.0f);
};

class Component {
public:
	virtual				~Component() = default;
						Component(const Component &) = delete;
	Component &			operator=(const Component &) = delete;

	GameObject &		Object() const { return *gameObject; }
	Transform &			GetTransform() const;
	bool				Enabled() const { return enabled; }
	void				SetEnabled(bool on);
	bool				IsActiveAndEnabled() const;
	bool				Started() const { return started; }

	// Delayed calls of this component's own operations, by name, in game time. They go on while
	// the object is switched off and die with the component.
	void				Invoke(std::string_view name, float delay, std::function<void()> call);
	void				InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
	void				CancelInvoke(std::string_view name);
	void				CancelInvoke();
	bool				IsInvoking(std::string_view name) const;
	bool				IsInvoking() const;

	// Resumable routines; they stop when the object is switched off or the component dies.
	RoutineId			StartRoutine(Routine routine);
	void				StopRoutine(RoutineId id);
	void				StopAllRoutines();

	// The steps and handlers the engine calls. One left as this class has it is found out the first
	// time it runs, and callers may skip it from then on.
	enum Hook : uint16_t {
		kFixedUpdate = 1 << 0, kUpdate = 1 << 1, kLateUpdate = 1 << 2,
		kTriggerEnter = 1 << 3, kTriggerStay = 1 << 4, kTriggerExit = 1 << 5,
		kCollisionEnter = 1 << 6, kCollisionStay = 1 << 7, kCollisionExit = 1 << 8
	};
	bool				MayHandle(Hook hook) const { return !(idleHooks & hook); }

	// Contact handlers, called by the physics service.
	virtual void		OnTriggerEnter(const Contact &) { Idle(kTriggerEnter); }
	virtual void		OnTriggerStay(const Contact &) { Idle(kTriggerStay); }
	virtual void		OnTriggerExit(const Contact &) { Idle(kTriggerExit); }
	virtual void		OnCollisionEnter(const Contact &) { Idle(kCollisionEnter); }
	virtual void		OnCollisionStay(const Contact &) { Idle(kCollisionStay); }
	virtual void		OnCollisionExit(const Contact &) { Idle(kCollisionExit); }

protected:
						Component() = default;

	virtual void		Awake() {}
	virtual void		OnEnable() {}
	virtual void		Start() {}
	virtual void		FixedUpdate() { Idle(kFixedUpdate); }
	virtual void		Update() { Idle(kUpdate); }
	virtual void		LateUpdate() { Idle(kLateUpdate); }
	virtual void		OnDisable() {}
	virtual void		OnDestroy() {}

private:
	friend class GameObject;
	friend class Scene;

	void				RunAwake();
	void				RunStart();
	void				RunDestroy();
	void				ActivationChanged(bool wasActive);
	void				Idle(Hook hook);

	GameObject *		gameObject = nullptr;
	bool				enabled = true;
	bool				awoken = false;
	bool				started = false;
	bool				destroyed = false;
	bool				onEnableCalled = false;	// OnEnable has run with no OnDisable since
	uint16_t			idleHooks = 0;			// hooks found left as this class has them
};

} // namespace engine
