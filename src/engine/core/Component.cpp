/*
 * Turns engine stages and on/off switches into the virtual hooks. The flags awoken, onEnableCalled
 * and destroyed decide which hook may run, so OnEnable waits for Awake and alternates with
 * OnDisable. Delayed calls and routines are held by the scene's scheduler under this component's
 * pointer, so these methods need gameObject, which is set on attaching.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform &Component::GetTransform() const { return gameObject->GetTransform(); }

// Called from the base class's own hooks, so an override that does not call its base is never
// marked idle. Bits are only added, and the object must then drop its cached hook answers.
void Component::Idle(Hook hook) {
	idleHooks |= hook;
	gameObject->HooksChanged();
}

bool Component::IsActiveAndEnabled() const { return enabled && gameObject->ActiveInHierarchy() && !destroyed; }

void Component::SetEnabled(bool on) {
	if (enabled == on) {
		return;
	}
	enabled = on;
	gameObject->GetScene().CreationsDue();
	// The object's own state has not changed, so passing it as it is now keeps ActivationChanged
	// from stopping routines when only the component is disabled.
	ActivationChanged(gameObject->ActiveInHierarchy());
}

void Component::ActivationChanged(bool wasObjectActive) {
	if (destroyed) {
		return;
	}
	if (wasObjectActive && !gameObject->ActiveInHierarchy()) {
		// Switching an object off stops its routines; its delayed calls go on.
		gameObject->GetScene().GetScheduler().StopAll(this);
	}
	if (!awoken) {
		return;	// Awake and the first OnEnable come with the next creation stage
	}
	const bool live = enabled && gameObject->ActiveInHierarchy();
	if (live && !onEnableCalled) {
		onEnableCalled = true;
		OnEnable();
	} else if (!live && onEnableCalled) {
		onEnableCalled = false;
		OnDisable();
	}
}

void Component::RunAwake() {
	// Set before Awake, so a SetEnabled call inside it can already raise OnEnable; the
	// onEnableCalled test below then prevents a second one.
	awoken = true;
	Awake();
	if (!destroyed && enabled && gameObject->ActiveInHierarchy() && !onEnableCalled) {
		onEnableCalled = true;
		OnEnable();
	}
}

void Component::RunStart() {
	started = true;
	Start();
}

void Component::RunDestroy() {
	// OnDisable runs while destroyed is still false. A component that never awoke gets neither
	// OnDisable nor OnDestroy.
	if (onEnableCalled) {
		onEnableCalled = false;
		OnDisable();
	}
	const bool wasAwoken = awoken;
	destroyed = true;
	gameObject->GetScene().GetScheduler().Forget(this);
	if (wasAwoken) {
		OnDestroy();
	}
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
	gameObject->GetScene().GetScheduler().Invoke(this, name, delay, -1.0f, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
	gameObject->GetScene().GetScheduler().Invoke(this, name, delay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { gameObject->GetScene().GetScheduler().Cancel(this, name); }
void Component::CancelInvoke() { gameObject->GetScene().GetScheduler().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return gameObject->GetScene().GetScheduler().IsInvoking(this, name); }
bool Component::IsInvoking() const { return gameObject->GetScene().GetScheduler().IsInvoking(this); }

RoutineId Component::StartRoutine(Routine routine) {
	if (!gameObject->ActiveInHierarchy()) {
		return 0;	// an inactive object runs no routines
	}
	return gameObject->GetScene().GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { gameObject->GetScene().GetScheduler().Stop(id); }
void Component::StopAllRoutines() { gameObject->GetScene().GetScheduler().StopAll(this); }

} // namespace engine
