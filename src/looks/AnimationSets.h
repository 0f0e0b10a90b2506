#pragma once
// AnimationSets: the clip tables and poses of every kind of figure in the game: outfield players,
// keepers, the referee, the shoot-out's taker and keeper, the celebrating scorer.

#include "engine/anim/AnimationSet.h"

namespace looks {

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

const engine::AnimationSet &GetAnimationSet(FigureKind kind);
// The kind's controller; every call for a kind returns the same shared controller.
engine::AnimatorControllerPtr MakeController(FigureKind kind);
const char *			FigureKindName(FigureKind kind);

} // namespace looks
