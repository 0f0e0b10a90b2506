#pragma once
// Effects: how the shoot-out's shown effects go away again: each hides its own object a while
// after it was shown (game time, so a pause holds it on screen).

#include "engine/core/Component.h"

namespace penalty {

class HideAfter : public engine::Component {
public:
	float					seconds = 1.5f;			// scene; 0 keeps the object up

protected:
	void					OnEnable() override;
};

} // namespace penalty
