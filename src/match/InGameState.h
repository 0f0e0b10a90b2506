#pragma once
// InGameState: the phases of a match, from open play through every restart to the goal replay.

#include <cstdint>

namespace match {

enum class InGameState : int32_t {
	PLAYING					= 0,	// open play; the state machine only keeps time
	KICK_OFF				= 1,	// restart from the centre after a goal's replay; one frame
	GOAL					= 2,	// never entered; the goal-line trigger tests for it
	SAQUE_BANDA				= 3,	// throw-in decided; set up the thrower; one frame
	SAQUE_BANDA_APUNTANDO	= 4,	// thrower holds the ball in the throw pose and waits
	SAQUE_BANDA_SACANDO		= 5,	// throwing animation; the ball is released
	SAQUE_BANDA_SACADO		= 6,	// throw done; back to play; one frame
	CORNER					= 7,	// ball over a goal line: goal kick or corner; one frame
	CORNER_APUNTANDO		= 8,	// corner taker stands at the corner and aims
	CORNER_SACANDO			= 9,	// taker steps back (run-up)
	CORNER_SACANDO_2		= 10,	// kick animation; the ball is kicked
	CORNER_SACADO			= 11,	// corner done; back to play; one frame
	SAQUE_PUERTA			= 12,	// goal kick; set up the keeper; one frame
	SAQUE_PUERTA_CARRERILLA	= 13,	// keeper steps back (run-up)
	SAQUE_PUERTA_SACANDO1	= 14,	// keeper steps forward and kicks
	REPLAY					= 15,	// a goal was scored; the replay runs; the clock stops
	NEWGOAL					= 16	// never entered
};

const char *			ToString(InGameState state);

} // namespace match
