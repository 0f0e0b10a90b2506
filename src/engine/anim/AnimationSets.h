#pragma once
// AnimationSets: the clip tables and poses of every kind of figure, and the controllers built from them.
//
// One table per figure kind lists each state's clip length, loop flag, follow-on state and pose
// function; MakeController turns a table into the controller the kind's animators play. The figures
// are about 1.8 tall with the root at the feet, facing +z. Left and right are the figure's own.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

#include <string_view>
#include <vector>

namespace engine {

enum class FigureKind {
	OutfieldPlayer,		// "Idle2" "Idle" "Run" "pase" "shooting" "Fast_turn" "runing_back" "spin_oponent"
						// "tackle1" "spin_player" "tackle" "throw" "one_step_back" "corner_kick"; floats "forward", "turn"
	MatchKeeper,		// "gk_idle" "Idle2" "Run" "stole_ball" "Get_ball_down" "Get_ball_up" "pass_hand"
						// "one_step_back" "corner_kick" and the dives
	Referee,			// "Idle" "Run"
	PenaltyTaker,		// "Idle" "Run" "Kick_1"; bool "Kick"
	PenaltyKeeper,		// "idle" "move left" "move right" "save" "save center"; int "move";
						// floats "direction", "distance", "height"
	Celebration,		// "State1" "State2"
	Count
};

// The parameters a pose function reads, by meaning; unknown ones stay 0.
struct PoseInput {
	float				forward = 0.0f;		// locomotion: 0 stands, 1 runs
	float				turn = 0.0f;		// -1 .. 1, leans into the turn
	float				direction = 0.5f;	// penalty keeper: 0 dives to its right, 1 to its left
	float				distance = 0.0f;	// penalty keeper: 0 .. 1 sideways reach
	float				height = 0.0f;		// penalty keeper: 0 .. 1 reach height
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
	FigureKind			kind;
	const char *		name;
	const char *		defaultState;
	std::vector<AnimationClipDef> clips;
	std::vector<AnimatorParameter> parameters;
	std::vector<AnimatorTransition> transitions;

	const AnimationClipDef *Find(std::string_view state) const;
};

const AnimationSet &	GetAnimationSet(FigureKind kind);
// The kind's controller; every call for a kind returns the same shared controller.
AnimatorControllerPtr	MakeController(FigureKind kind);
const char *			FigureKindName(FigureKind kind);

} // namespace engine
