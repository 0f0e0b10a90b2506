#pragma once
// AutoDisable: hides, removes, or hides and then removes its element a fixed time after each
// showing (notices, effects). The time is game time, as the scene's other timed calls.

#include "engine/core/Component.h"

namespace ui {

class AutoDisable : public engine::Component {
public:
	bool					IsDisable = true;
	bool					IsDestroy = false;
	float					TimeRequired = 2.0f;

protected:
	void					OnEnable() override;

private:
	void					TimeUp();
};

} // namespace ui
