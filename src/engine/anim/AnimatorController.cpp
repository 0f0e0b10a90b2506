/*
 * Finds states and parameters by name with a linear search and checks that the names linking them
 * resolve. Lookups hand out pointers into the controller's own vectors, so a result holds only
 * while the controller lives and those lists stay unchanged.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

const AnimatorState *AnimatorController::FindState(std::string_view stateName) const {
	const int i = StateIndex(stateName);
	return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorController::StateIndex(std::string_view stateName) const {
	for (size_t i = 0; i < states.size(); ++i) {
		if (states[i].name == stateName) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

const AnimatorParameter *AnimatorController::FindParameter(std::string_view parameterName) const {
	for (const AnimatorParameter &p : parameters) {
		if (p.name == parameterName) {
			return &p;
		}
	}
	return nullptr;
}

// A default name that matches no state falls back to the first one; null comes back only when
// there are no states.
const AnimatorState *AnimatorController::DefaultState() const {
	if (const AnimatorState *s = FindState(defaultState)) {
		return s;
	}
	return states.empty() ? nullptr : &states.front();
}

std::vector<std::string> AnimatorController::Validate() const {
	std::vector<std::string> problems;
	for (size_t i = 0; i < states.size(); ++i) {
		const AnimatorState &s = states[i];
		// StateIndex returns the first match, so with "idle" at 0 and 2 the second gives 0 against
		// i = 2 and is reported.
		if (StateIndex(s.name) != static_cast<int>(i)) {
			problems.push_back("state \"" + s.name + "\" is listed twice");
		}
		// Written as a negation so that NaN is reported along with zero and negative lengths.
		if (!(s.length > 0.0f)) {
			problems.push_back("state \"" + s.name + "\" has no length");
		}
		if (!s.next.empty() && !FindState(s.next)) {
			problems.push_back("state \"" + s.name + "\" hands over to unknown \"" + s.next + "\"");
		}
	}
	for (const AnimatorTransition &t : transitions) {
		if ((!t.from.empty() && !FindState(t.from)) || !FindState(t.to)) {
			problems.push_back("transition \"" + t.from + "\" -> \"" + t.to + "\" names an unknown state");
		}
		for (const TransitionCondition &c : t.conditions) {
			if (!FindParameter(c.parameter)) {
				problems.push_back("transition to \"" + t.to + "\" tests unknown parameter \"" + c.parameter + "\"");
			}
		}
	}
	if (!defaultState.empty() && !FindState(defaultState)) {
		problems.push_back("default state \"" + defaultState + "\" is unknown");
	}
	return problems;
}

} // namespace engine
