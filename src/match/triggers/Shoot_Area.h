#pragma once
// Shoot_Area: the attacking area in front of a goal, inside which a team's shots are counted.

#include "engine/core/Component.h"

namespace match {

class Shoot_Area : public engine::Component {
public:
	bool					is_player_triger = true;	// the user-team test is on (the scene may clear it)

	void					OnTriggerEnter(const engine::Contact &contact) override;
	void					OnTriggerExit(const engine::Contact &contact) override;
};

} // namespace match
