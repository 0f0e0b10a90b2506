#pragma once
// RandomPlayer: a person at the match's touch screen with no plan at all: drags the on-screen
// joystick anywhere, taps and holds pass and shoot at random, now and then pauses and resumes
// through the pause button and the pause window. It only touches the screen; it never writes
// game state, and it never leaves the match (restart and menu stay unpressed).

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {
class ScriptedInput;
}

namespace soak {

class RandomPlayer {
public:
	explicit			RandomPlayer(uint32_t seed);

	// Before each frame: what the fingers do in the coming frame of realSeconds.
	void				Think(engine::ScriptedInput &input, float realSeconds);
	// Lifts every finger (another player takes over the controls).
	void				LetGo(engine::ScriptedInput &input);

	int					Pauses() const { return pauses; }
	int					Presses() const { return presses; }

private:
	void				Thumbstick(engine::ScriptedInput &input, float realSeconds);
	void				Buttons(engine::ScriptedInput &input, float realSeconds);
	void				PauseNowAndThen(float realSeconds);
	bool				Touch(engine::ScriptedInput &input, int finger, std::string_view path, const engine::Vec2 &offset);
	float				Uniform(float lo, float hi);
	bool				Chance(float perSecond, float realSeconds);

	std::mt19937		rng;
	bool				stickHeld = false;
	float				stickFor = 0.0f;		// real seconds until the thumb moves again
	bool				buttonHeld = false;
	float				buttonFor = 0.0f;		// real seconds the button stays held, or waits
	float				pausedFor = 0.0f;		// real seconds until resume is pressed
	bool				pausing = false;		// our pause tap is waiting for its window
	float				waitedForPause = 0.0f;
	int					pauses = 0;
	int					presses = 0;
};

} // namespace soak
