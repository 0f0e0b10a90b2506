#pragma once
// AnimationSet: a figure's clip table: each state's clip length, loop flag, follow-on state and the
// pose function that shapes the figure through it, and the controller its animators play.
//
// The game writes one set per kind of figure; the rig poses a figure from whichever set it was given.
// Figures are about 1.8 tall with the root at the feet, facing +z. Left and right are the figure's own.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

#include <string_view>
#include <vector>

namespace engine {

// The animator parameters a pose function reads, by meaning; those a controller lacks stay at rest.
struct PoseInput {
	float				forward = 0.0f;		// locomotion: 0 stands, 1 runs
	float				turn = 0.0f;		// -1 .. 1, leans into the turn
	float				direction = 0.5f;	// a reach: 0 towards the figure's right, 1 towards its left
	float				distance = 0.0f;	// a reach: 0 .. 1 of the sideways extent
	float				height = 0.0f;		// a reach: 0 .. 1 of the height
};

using PoseFunction = Pose (*)(float fraction, const PoseInput &in);

struct AnimationClipDef {
	const char *		state;
	float				length;
	bool				loop;
	const char *		next;				// follow-on of a one-shot ("" holds the last pose)
	PoseFunction		pose;
};

struct AnimationSet {
	const char *		name;
	const char *		defaultState;
	std::vector<AnimationClipDef> clips;
	std::vector<AnimatorParameter> parameters;
	std::vector<AnimatorTransition> transitions;

	const AnimationClipDef *Find(std::string_view state) const;
	// The controller built from the table; every call returns the same shared controller.
	AnimatorControllerPtr Controller() const;

	mutable AnimatorControllerPtr controller;		// built on the first call of Controller()
};

} // namespace engine
