#pragma once
// Autoplay: the built-in player: watches the match as a person would and works only the user's
// controls (joystick axes and the pass and shoot buttons) through the scripted input.
//
// It runs the ball down (cutting across a computer carrier's way to the goal), dribbles towards the
// computer's goal, passes to a team-mate in the pass's window when pressed or after a while on the
// ball, shoots in range, presses pass to tackle a computer carrier, and takes the user's throw-ins
// and corners (aiming a corner at the goal first). It never writes game state.
// When a screen freezes the match it reads it a moment and presses on: the tutorial's "OK", the
// half-time panel's "SECOND HALF" (never the pause, restart or menu buttons).

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <random>

namespace engine {
class GameObject;
class ScriptedInput;
}

namespace match {
}

namespace match {
class InGameState_Script;
class Sphere;
}

namespace app {

class Autoplay {
public:
	explicit			Autoplay(uint32_t seed);

	// Decides the controls for the coming frame; dt is the frame time about to be played.
	void				Think(engine::ScriptedInput &input, float dt);

	int					Passes() const { return passes; }
	int					Shots() const { return shots; }

private:
	void				OpenPlay(engine::ScriptedInput &input, match::InGameState_Script &match, match::Sphere &ball, float dt);
	void				TakeRestart(engine::ScriptedInput &input, match::InGameState_Script &match, match::Sphere &ball, float dt);
	void				Dribble(engine::ScriptedInput &input, const match::Sphere &ball, engine::GameObject &carrier, float dt);
	// Points the joystick along a world direction, seen from the match camera.
	void				Steer(engine::ScriptedInput &input, const match::InGameState_Script &match, const engine::Vec3 &direction,
						  float maxTurnDegrees);
	void				Release(engine::ScriptedInput &input);
	void				PressOnThroughScreens(float dt);
	float				Uniform(float lo, float hi);

	std::mt19937		rng;
	engine::Vec3		stick = engine::Vec3(0.0f);	// last world direction steered
	float				passCooldown = 0.0f;
	float				shootCooldown = 0.0f;
	float				tackleCooldown = 0.0f;
	float				onBall = 0.0f;			// seconds the selected player has dribbled
	float				passAfter = 3.0f;		// dribbling this long invites a pass
	float				restartWait = 0.0f;
	float				lane = 0.0f;			// x of the lane the current attack takes
	float				readingScreen = 0.0f;	// real seconds a frozen screen has been up
	int					passes = 0;
	int					shots = 0;
};

} // namespace app
