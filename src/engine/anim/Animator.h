#pragma once
// Animator: plays the states of a controller by name on layer 0 and keeps its parameters.
//
// Timing: a state started with Play or CrossFade is the current state at once, so the very next query
// (IsName, NormalizedTime) in the same frame already sees it. The animator service advances every
// enabled animator once a frame (stage 6) by the scaled frame time × speed × the state's speed; then
// one-shot states that reached their end hand over to their follow-on state, then the controller's
// transitions are tried. Normalised time is not wrapped: 2.3 is 30 % into the third loop.
// A disabled animator (or one whose object is off) does not advance and keeps its pose.

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What game code asks about the playing state.
struct AnimatorStateInfo {
	std::string_view	name;
	float				normalizedTime = 0.0f;
	float				length = 0.0f;
	float				speed = 1.0f;
	bool				loop = false;

	bool				IsName(std::string_view n) const { return name == n; }
	float				Fraction() const { return normalizedTime - std::floor(normalizedTime); }
};

class Animator : public Component {
public:
	// Play's default: continue the state if it is the current one, else start it at 0.
	static constexpr float kContinue = -std::numeric_limits<float>::infinity();

						Animator() = default;
	explicit			Animator(AnimatorControllerPtr controller);
						~Animator() override;

	// Playback factor of the whole animator; 0 holds the pose.
	float				speed = 1.0f;
	// Seconds the rig blends from the previous pose when Play changes the state (0: snap).
	float				playBlend = 0.1f;

	// Swapping keeps the current state when the new controller has it (else its default state) and
	// keeps the values of parameters both controllers share.
	void				SetController(AnimatorControllerPtr controller);
	const AnimatorController *Controller() const { return controller.get(); }
	const AnimatorControllerPtr &ControllerPtr() const { return controller; }

	void				Play(std::string_view stateName, int layer = 0, float normalizedTime = kContinue);
	void				CrossFade(std::string_view stateName, float blendSeconds, int layer = 0, float normalizedTime = kContinue);

	AnimatorStateInfo	GetCurrentStateInfo(int layer = 0) const;
	const std::string &	CurrentStateName() const;
	bool				IsName(std::string_view stateName) const { return CurrentStateName() == stateName; }
	float				NormalizedTime() const { return normalizedTime; }
	float				Fraction() const { return normalizedTime - std::floor(normalizedTime); }
	float				Length() const;			// seconds of the current state at speed 1
	bool				HasState(std::string_view stateName) const;

	void				SetFloat(std::string_view name, float v);
	void				SetInt(std::string_view name, int v);
	void				SetBool(std::string_view name, bool v);
	float				GetFloat(std::string_view name) const;
	int					GetInt(std::string_view name) const;
	bool				GetBool(std::string_view name) const;
	bool				HasParameter(std::string_view name) const;
	// Parameters by their place in the controller, for readers that look a name up once: the
	// place holds while ControllerSerial() stays (it is new with every controller set on any animator).
	int					FindParameter(std::string_view name) const { return ParameterIndex(name); }
	float				ParameterValue(int index) const { return values[static_cast<size_t>(index)]; }
	uint32_t			ControllerSerial() const { return controllerSerial; }

	// The pose the rig blends from after a change of state: the previous state frozen at the time it
	// was left, weighted 1 - BlendWeight().
	const AnimatorState *PreviousState() const { return previous; }
	float				PreviousNormalizedTime() const { return previousTime; }
	float				BlendWeight() const;	// 1 once the blend is over (or there was none)
	const AnimatorState *CurrentState() const { return current; }

	// One frame of playback; the animator service calls it.
	void				Advance(float dt);

protected:
	void				Awake() override;
	void				OnEnable() override;
	void				OnDisable() override;

private:
	void				Enter(const AnimatorState &state, float startTime, float blendSeconds);
	void				TakeFollowOn();
	void				TakeTransitions();
	bool				ConditionHolds(const TransitionCondition &c) const;
	int					ParameterIndex(std::string_view name) const;
	void				ResetParameters(const AnimatorController *old);
	void				WarnOnce(std::string_view what, std::string_view name) const;

	AnimatorControllerPtr controller;
	const AnimatorState *current = nullptr;
	float				normalizedTime = 0.0f;
	const AnimatorState *previous = nullptr;
	float				previousTime = 0.0f;
	float				blendDuration = 0.0f;
	float				blendElapsed = 0.0f;
	std::vector<float>	values;					// parameter values, in the controller's order
	mutable std::vector<std::string> warned;
	uint32_t			controllerSerial = 0;
	bool				registered = false;
};

} // namespace engine
