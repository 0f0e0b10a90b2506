#pragma once
// PenaltyAutoplay: the built-in player of the shoot-out, working only what a person works.
//
// Shooting: once the taker stands ready it picks a spot in the goal, sees where on the screen the
// pitch in front of that spot lies, and flicks a finger up to it, as far up as the height asks;
// its aim and its flick are off by a little each time, so it misses now and then. Keeping goal: as
// a person does, it either guesses a side as the ball is struck, or watches the ball's line for a
// moment and then holds the keeper button towards where it reads it going (nothing when it reads
// the middle); its read is off by a little and sometimes comes too late for the keeper's dive.
// It reads each tutorial screen a moment and presses OK; at the result it reads the panel and
// presses a button by name.

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <random>
#include <string>

namespace engine {
class ScriptedInput;
}

namespace app {

class PenaltyAutoplay {
public:
	static constexpr int	kFinger = 7;
	static constexpr float	kReadSeconds = 1.0f;		// a panel is looked at this long first

	// `leaveButton`: the result panel's button pressed at the end ("" presses none).
	explicit				PenaltyAutoplay(uint32_t seed, std::string leaveButton = "GameOverPanel/MenuButton");

	void					Think(engine::ScriptedInput &input, float dt);

	int						Swipes() const { return swipes; }
	bool					PressedResult() const { return pressedResult; }

	// The flick that sends the ball from the spot to `target` in the goal: where it starts and
	// ends on the screen. False when the target is not on the screen.
	static bool				PlanSwipe(const engine::Vec3 &target, engine::Vec2 &from, engine::Vec2 &to);

private:
	void					Shoot(engine::ScriptedInput &input, float dt);
	void					Keep(engine::ScriptedInput &input, float dt);
	void					ReadResult(float dt);
	void					CloseTutorial(float dt);
	void					Hold(engine::ScriptedInput &input, int side);
	float					Gauss(float sigma);
	float					Uniform(float lo, float hi);

	std::mt19937			rng;
	std::string				leaveButton;
	float					readyFor = 0.0f;			// seconds the ball has waited on the spot
	float					waitBeforeKick = 1.0f;
	bool					fingerDown = false;
	float					fingerHeld = 0.0f;
	// Keeping draws from a generator of its own, so what it does in goal never moves the spots its
	// own kicks aim at.
	std::mt19937			keepRng;
	float					reaction = 0.0f;			// seconds the keeper has watched the struck ball
	float					reactionDelay = 0.2f;
	float					readError = 0.0f;			// metres its read of the ball's line is off
	int						guessed = 0;				// the side guessed at the kick, 0 when it reads
	int						held = 0;					// -1 left, 1 right, 0 none
	float					reading = 0.0f;
	float					tutorialRead = 0.0f;
	bool					pressedResult = false;
	int						swipes = 0;
};

} // namespace app
