#pragma once
// Banda_Script: a touch line: the ball over it starts a throw-in; a player over it is sent back.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace match {

class InGameState_Script;
class Sphere;

class Banda_Script : public engine::Component {
public:
	Sphere *				sphere = nullptr;			// found at creation
	InGameState_Script *	inGame = nullptr;			// found at creation on the main camera

	void					OnTriggerEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
};

// Sends an outfield player back to his spot, unselectable for `seconds` (touch and goal lines).
void						SendPlayerBack(engine::GameObject &player, float seconds);

} // namespace match
