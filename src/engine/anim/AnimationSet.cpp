/*
 * Looks up clips by state name and turns a clip table into a controller. The result is cached, so
 * changes to the table after the first Controller call do not reach it.
 */
#include "engine/anim/AnimationSet.h"

namespace engine {

const AnimationClipDef *AnimationSet::Find(std::string_view state) const {
	for (const AnimationClipDef &c : clips) {
		if (state == c.state) {
			return &c;
		}
	}
	return nullptr;
}

AnimatorControllerPtr AnimationSet::Controller() const {
	if (controller) {
		return controller;
	}
	auto c = std::make_shared<AnimatorController>();
	c->name = name;
	c->defaultState = defaultState;
	for (const AnimationClipDef &clip : clips) {
		AnimatorState s;
		s.name = clip.state;
		s.length = clip.length;
		s.loop = clip.loop;
		s.next = clip.next;
		// Each follow-on blends in over a quarter second.
		s.nextBlend = 0.25f;
		c->states.push_back(std::move(s));
	}
	c->parameters = parameters;
	c->transitions = transitions;
	controller = std::move(c);
	return controller;
}

} // namespace engine
