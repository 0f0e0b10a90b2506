#pragma once
// KeepScreenAwake: keeps the screen from dimming or locking while its object is on (a scene that
// is played rather than read: the player's hands are on the controls, not on the screen's edge).

#include "engine/core/Component.h"

namespace engine {

class KeepScreenAwake : public Component {
protected:
	void				OnEnable() override;
	void				OnDisable() override;
};

} // namespace engine
