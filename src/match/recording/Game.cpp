/*
 * Gives the spelling of a replay mode; a value outside the enumeration passes the switch and
 * yields "?".
 */
#include "match/recording/Game.h"

namespace match {

const char *ToString(Game_Modes mode) {
	switch (mode) {
	case Game_Modes::PLAY:		return "PLAY";
	case Game_Modes::PAUSE:		return "PAUSE";
	case Game_Modes::RECORD:	return "RECORD";
	case Game_Modes::REPLAY:	return "REPLAY";
	case Game_Modes::Slider:	return "Slider";
	case Game_Modes::Exit:		return "Exit";
	}
	return "?";
}

} // namespace match
