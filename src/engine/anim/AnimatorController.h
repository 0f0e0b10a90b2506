#pragma once
// AnimatorController: the data of an animator state machine: states, parameters and transitions.
//
// A controller is shared by every animator that uses it (every figure of a kind, or variants of one
// set at other speeds) and never changes while in use; animators hold it through a shared pointer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One clip-backed state.
struct AnimatorState {
	std::string			name;
	float				length = 1.0f;		// seconds of the clip at speed 1
	bool				loop = true;
	float				speed = 1.0f;		// the state's own playback factor
	// For a one-shot clip: the state entered when it ends; empty holds the last pose (its normalised
	// time keeps growing past 1, the pose stays at the end).
	std::string			next;
	float				nextBlend = 0.2f;	// seconds the rig blends into the follow-on state
};

enum class AnimatorParameterType { Float, Int, Bool };

struct AnimatorParameter {
	std::string			name;
	AnimatorParameterType type = AnimatorParameterType::Float;
	float				defaultValue = 0.0f;	// ints and bools are kept as floats (bool: 0 or 1)
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
	std::string			parameter;
	ConditionMode		mode = ConditionMode::If;
	float				threshold = 0.0f;
};

// A parameter-driven change of state, taken when the animator advances.
struct AnimatorTransition {
	std::string			from;				// empty: from any state other than `to`
	std::string			to;
	std::vector<TransitionCondition> conditions;	// all must hold
	float				exitTime = -1.0f;	// normalised time the source must have reached; < 0: any time
	float				blend = 0.15f;		// seconds
};

struct AnimatorController {
	std::string			name;
	std::vector<AnimatorState> states;
	std::vector<AnimatorParameter> parameters;
	std::vector<AnimatorTransition> transitions;
	std::string			defaultState;		// empty: the first state

	const AnimatorState *FindState(std::string_view stateName) const;
	int					StateIndex(std::string_view stateName) const;	// -1 when absent
	const AnimatorParameter *FindParameter(std::string_view parameterName) const;
	const AnimatorState *DefaultState() const;
	// Problems a scene author must fix (unknown follow-on or transition states, duplicates); empty when sound.
	std::vector<std::string> Validate() const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine
