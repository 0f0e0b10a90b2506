/*
 * Plays one controller's states for a figure, keeping the current state, its time in clip lengths
 * and the state being blended out. State changes from calls, follow-ons and transitions all pass
 * through Enter. Advance moves the blend and the clip first, then looks for a state to move to.
 * Parameters are floats in a list parallel to the controller's own, and transition conditions read
 * them there.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// CurrentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

// Unique over every animator of the run, so a reader's cache cannot mistake one for another.
uint32_t NextControllerSerial() {
	static uint32_t last = 0;
	return ++last;
}
}

Animator::Animator(AnimatorControllerPtr c) { SetController(std::move(c)); }

Animator::~Animator() {
	// The service may already be gone when the animator is destroyed.
	if (registered && AnimatorService::Current()) {
		AnimatorService::Current()->Unregister(*this);
	}
}

void Animator::Awake() {}

void Animator::OnEnable() {
	if (AnimatorService *s = AnimatorService::Current(); s && !registered) {
		s->Register(*this);
		registered = true;
	}
}

void Animator::OnDisable() {
	if (AnimatorService *s = AnimatorService::Current(); s && registered) {
		s->Unregister(*this);
	}
	// Cleared even without a service, so the next OnEnable can register with whichever service is
	// current then.
	registered = false;
}

// Swaps the controller while keeping what the two have in common: a state of the same name goes on
// at its time, and matching parameters keep their values. A running blend is dropped, because its
// outgoing state belongs to the old controller.
void Animator::SetController(AnimatorControllerPtr c) {
	const AnimatorControllerPtr old = controller;	// keeps the old states alive while we look at them
	const std::string keep = current ? current->name : std::string();
	controller = std::move(c);
	controllerSerial = NextControllerSerial();
	// Must follow the swap: it reads the new parameter list while the values are still laid out
	// for the old one.
	ResetParameters(old.get());
	previous = nullptr;
	blendDuration = blendElapsed = 0.0f;
	if (!controller) {
		current = nullptr;
		normalizedTime = 0.0f;
		return;
	}
	if (const AnimatorState *same = controller->FindState(keep)) {
		current = same;		// the state goes on where it was
	} else {
		current = controller->DefaultState();
		normalizedTime = 0.0f;
	}
}

// Rebuilds the values in the new controller's order. A value carries over only when both name and
// type match; otherwise the parameter starts at its default.
void Animator::ResetParameters(const AnimatorController *old) {
	std::vector<float> fresh;
	if (controller) {
		for (const AnimatorParameter &p : controller->parameters) {
			float v = p.defaultValue;
			if (old) {
				for (size_t i = 0; i < old->parameters.size() && i < values.size(); ++i) {
					if (old->parameters[i].name == p.name && old->parameters[i].type == p.type) {
						v = values[i];
					}
				}
			}
			fresh.push_back(v);
		}
	}
	values = std::move(fresh);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedStart) {
	CrossFade(stateName, playBlend, layer, normalizedStart);
}

void Animator::CrossFade(std::string_view stateName, float blendSeconds, int layer, float normalizedStart) {
	if (layer > 0) {	// -1 asks for the first layer that has the state: ours is the only one
		WarnOnce("layer", std::to_string(layer));
		return;
	}
	const AnimatorState *s = controller ? controller->FindState(stateName) : nullptr;
	if (!s) {
		WarnOnce("state", stateName);
		return;
	}
	// Only kContinue leaves the current state alone; an explicit start time re-enters it, so
	// passing 0 restarts the clip.
	if (s == current && normalizedStart == kContinue) {
		return;		// playing the current state continues it
	}
	Enter(*s, normalizedStart == kContinue ? 0.0f : normalizedStart, blendSeconds);
}

// Makes the state current and sets up the blend. Only one outgoing state is kept, so a change
// during a blend drops the older one. Re-entering the current state moves its time but leaves a
// running blend untouched.
void Animator::Enter(const AnimatorState &state, float startTime, float blendSeconds) {
	if (current && current != &state && blendSeconds > 0.0f) {
		previous = current;
		previousTime = normalizedTime;
		blendDuration = blendSeconds;
		blendElapsed = 0.0f;
	} else if (current != &state) {
		previous = nullptr;
		blendDuration = blendElapsed = 0.0f;
	}
	current = &state;
	// A negative or non-finite start becomes 0; a start above 1 is kept.
	normalizedTime = std::isfinite(startTime) ? std::max(0.0f, startTime) : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) const {
	AnimatorStateInfo info;
	if (current) {
		info.name = current->name;
		info.normalizedTime = normalizedTime;
		info.length = current->length;
		info.speed = current->speed;
		info.loop = current->loop;
	}
	return info;
}

const std::string &Animator::CurrentStateName() const { return current ? current->name : kNoState; }
float Animator::Length() const { return current ? current->length : 0.0f; }
bool Animator::HasState(std::string_view stateName) const { return controller && controller->FindState(stateName); }

// Share of the current state in the pose: 0.1 s into a 0.25 s blend gives 0.4, and 1 when nothing
// is blending out.
float Animator::BlendWeight() const {
	if (!previous || blendDuration <= 0.0f) {
		return 1.0f;
	}
	return math::Clamp01(blendElapsed / blendDuration);
}

void Animator::Advance(float dt) {
	if (!current) {
		return;
	}
	const float step = dt * speed * current->speed;
	if (previous) {
		// The blend runs in game time even while the animator holds a pose (a throw-in held at speed 0).
		blendElapsed += dt;
		if (blendElapsed >= blendDuration) {
			previous = nullptr;
		}
	}
	// A zero-length state keeps its time, which avoids dividing by zero. Time is not wrapped, so a
	// loop counts its rounds: 2.5 is halfway through the third. A negative speed stops at 0.
	if (current->length > 0.0f) {
		normalizedTime = std::max(0.0f, normalizedTime + step / current->length);
	}
	// Follow-ons go first, so transitions are tested against the state just handed over to.
	TakeFollowOn();
	TakeTransitions();
}

// A one-shot that reached its end hands over, carrying the time it overran into the next state.
void Animator::TakeFollowOn() {
	// At most four hand-overs a call, so one-shots that follow each other in a ring cannot loop
	// forever on a long frame.
	for (int guard = 0; guard < 4 && current && !current->loop && normalizedTime >= 1.0f && !current->next.empty(); ++guard) {
		const AnimatorState *next = controller->FindState(current->next);
		if (!next) {
			WarnOnce("state", current->next);
			return;
		}
		// The overrun is turned into seconds and then into the next clip's lengths: a 1 s clip at
		// 1.2 overran by 0.2 s, which starts a 0.5 s clip at 0.4.
		const float overrun = (normalizedTime - 1.0f) * current->length;
		const float blend = current->nextBlend;
		Enter(*next, next->length > 0.0f ? overrun / next->length : 0.0f, blend);
	}
}

// Takes at most one transition a call, the first in table order that qualifies, so earlier entries
// have priority. An empty source matches any state, and a transition to the current state is
// skipped so it cannot restart it each frame.
void Animator::TakeTransitions() {
	if (!controller) {
		return;
	}
	for (const AnimatorTransition &t : controller->transitions) {
		if (t.to == current->name || (!t.from.empty() && t.from != current->name)) {
			continue;
		}
		// A negative exit time means no waiting. Since a loop's time keeps growing, an exit time
		// once passed stays passed.
		if (t.exitTime >= 0.0f && normalizedTime < t.exitTime) {
			continue;
		}
		// An empty condition list holds, leaving the exit time alone to decide.
		if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const TransitionCondition &c) { return ConditionHolds(c); })) {
			continue;
		}
		if (const AnimatorState *to = controller->FindState(t.to)) {
			Enter(*to, 0.0f, t.blend);
		}
		return;
	}
}

bool Animator::ConditionHolds(const TransitionCondition &c) const {
	const int i = ParameterIndex(c.parameter);
	// An unknown parameter fails every mode, even IfNot and NotEqual.
	if (i < 0) {
		return false;
	}
	const float v = values[static_cast<size_t>(i)];
	switch (c.mode) {
	case ConditionMode::If: return v != 0.0f;
	case ConditionMode::IfNot: return v == 0.0f;
	case ConditionMode::Greater: return v > c.threshold;
	case ConditionMode::Less: return v < c.threshold;
	case ConditionMode::Equals: return v == c.threshold;
	case ConditionMode::NotEqual: return v != c.threshold;
	}
	return false;
}

int Animator::ParameterIndex(std::string_view name) const {
	if (!controller) {
		return -1;
	}
	for (size_t i = 0; i < controller->parameters.size(); ++i) {
		if (controller->parameters[i].name == name) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

void Animator::SetFloat(std::string_view name, float v) {
	const int i = ParameterIndex(name);
	if (i < 0) {
		WarnOnce("parameter", name);
		return;
	}
	// A NaN or infinity is stored as 0, so it cannot reach conditions or readers.
	values[static_cast<size_t>(i)] = std::isfinite(v) ? v : 0.0f;
}

// Ints and bools share the float storage; whole numbers up to 16,777,216 stay exact, so Equals
// works on them.
void Animator::SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
void Animator::SetBool(std::string_view name, bool v) { SetFloat(name, v ? 1.0f : 0.0f); }

float Animator::GetFloat(std::string_view name) const {
	const int i = ParameterIndex(name);
	return i < 0 ? 0.0f : values[static_cast<size_t>(i)];
}

// Rounds to the nearest whole number: 1.6 reads as 2.
int Animator::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
bool Animator::HasParameter(std::string_view name) const { return ParameterIndex(name) >= 0; }

// A missing state or parameter is a scene mistake: say so once per name rather than every frame.
void Animator::WarnOnce(std::string_view what, std::string_view name) const {
	// The kind is part of the key, so a state and a parameter of the same name are each reported
	// once.
	std::string key = std::string(what) + ":" + std::string(name);
	if (std::find(warned.begin(), warned.end(), key) != warned.end()) {
		return;
	}
	warned.push_back(key);
	Log::Warningf("Animator on \"{}\": no {} \"{}\"", Object().Name(), what, name);
}

} // namespace engine
