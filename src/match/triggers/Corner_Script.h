#pragma once
// Corner_Script: the goal line beside a goal: the ball over it starts a corner or a goal kick.
//
// The goal line of the computer's goal is tagged "Corner_Oponent". Scene: downPosition and
// upPosition (the corner spots at the two ends of this line), area, punto_saque_puerta, goalKeeper.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}

namespace match {

class InGameState_Script;
class Sphere;

class Corner_Script : public engine::Component {
public:
	engine::Transform *		downPosition = nullptr;
	engine::Transform *		upPosition = nullptr;
	engine::GameObject *	area = nullptr;				// the corner area of this end
	engine::Transform *		punto_saque_puerta = nullptr;	// goal-kick spot of this end
	engine::GameObject *	goalKeeper = nullptr;		// keeper of this end
	Sphere *				sphere = nullptr;			// found at creation
	InGameState_Script *	inGame = nullptr;			// found at creation on the main camera

	void					OnTriggerEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
};

} // namespace match
