/*
 * Maps a match phase to its enumerator's exact spelling through a single stateless switch.
 */
#include "match/InGameState.h"

namespace match {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. With no default label, compilers that check enum switches can warn when a new phase lacks
// a case.
const char *ToString(InGameState state) {
	switch (state) {
	case InGameState::PLAYING:					return "PLAYING";
	case InGameState::KICK_OFF:					return "KICK_OFF";
	case InGameState::GOAL:						return "GOAL";
	case InGameState::SAQUE_BANDA:				return "SAQUE_BANDA";
	case InGameState::SAQUE_BANDA_APUNTANDO:	return "SAQUE_BANDA_APUNTANDO";
	case InGameState::SAQUE_BANDA_SACANDO:		return "SAQUE_BANDA_SACANDO";
	case InGameState::SAQUE_BANDA_SACADO:		return "SAQUE_BANDA_SACADO";
	case InGameState::CORNER:					return "CORNER";
	case InGameState::CORNER_APUNTANDO:			return "CORNER_APUNTANDO";
	case InGameState::CORNER_SACANDO:			return "CORNER_SACANDO";
	case InGameState::CORNER_SACANDO_2:			return "CORNER_SACANDO_2";
	case InGameState::CORNER_SACADO:			return "CORNER_SACADO";
	case InGameState::SAQUE_PUERTA:				return "SAQUE_PUERTA";
	case InGameState::SAQUE_PUERTA_CARRERILLA:	return "SAQUE_PUERTA_CARRERILLA";
	case InGameState::SAQUE_PUERTA_SACANDO1:	return "SAQUE_PUERTA_SACANDO1";
	case InGameState::REPLAY:					return "REPLAY";
	case InGameState::NEWGOAL:					return "NEWGOAL";
	}
	// Reached only by a value outside the enumerators, such as 17 cast to the type; callers still
	// get printable text, not null.
	return "?";
}

} // namespace match
