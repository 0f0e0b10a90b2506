#pragma once
// Game: the one replay mode shared by every replay record and the replay player.
//
// The mode outlives the scene (it is a plain static): PLAY when the program starts, RECORD once a
// match scene's replay player wakes, and whatever the last replay left it at afterwards.

#include <cstdint>

namespace match {

enum class Game_Modes : int32_t {
	PLAY	= 0,	// playback advances one recorded frame per playback step
	PAUSE	= 1,	// playback holds the current frame
	RECORD	= 2,	// every record appends a frame at each recording step; playback is idle
	REPLAY	= 3,	// playback rewinds every buffer; the replay player turns it into PLAY a frame later
	Slider	= 4,	// nothing sets or tests it
	Exit	= 5		// nothing is recorded; a running playback advances as in PLAY
};

const char *			ToString(Game_Modes mode);

class Game {
public:
	static Game_Modes	Game_Mode() { return Game_mode; }
	static void			SetGame_Mode(Game_Modes mode) { Game_mode = mode; }
	static void			Reset() { Game_mode = Game_Modes::PLAY; }	// tests; the program start

private:
	static inline Game_Modes Game_mode = Game_Modes::PLAY;
};

} // namespace match
