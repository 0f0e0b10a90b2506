#pragma once
// Goal_Script: the goal mouth: counts a goal when the ball enters it in open play.
//
// Scene: goalKeeper (the keeper defending this goal), ingame, Goal (shown 1.3 s after a goal until
// play restarts),
// replayPlayer (the goal replay; a goal with none kicks off by itself).

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace match {

class ReplayHost;
class InGameState_Script;
class Sphere;

class Goal_Script : public engine::Component {
public:
	Sphere *				sphere = nullptr;			// found at creation
	engine::GameObject *	goalKeeper = nullptr;		// scene
	InGameState_Script *	ingame = nullptr;			// scene
	engine::GameObject *	Goal = nullptr;				// scene: the goal display
	ReplayHost *			replayPlayer = nullptr;		// scene
	bool					isplayergoal = false;		// the last goal here was the user's

	void					LoadReplay();
	void					transation();

	void					OnTriggerEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
	// The goal display goes once play has restarted.
	void					Update() override;
};

} // namespace match
