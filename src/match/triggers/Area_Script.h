#pragma once
// Area_Script: a keeper's area: a keeper leaving it is sent back to his spot, whatever the state.

#include "engine/core/Component.h"

namespace match {

class Area_Script : public engine::Component {
public:
	void					OnTriggerExit(const engine::Contact &contact) override;
};

} // namespace match
