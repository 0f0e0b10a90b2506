#pragma once
// PressAgainToExit: the back key on the home panel. The first press shows a notice that a second
// press leaves the game; a press while the notice stands (requiredTime seconds from the first,
// real time, so a paused clock does not stretch it) ends the application. The press that showed
// the notice is never taken as the second, and once the notice is gone a press only shows it again.

#include "engine/core/Component.h"

namespace engine {
class Toast;
}

namespace menu {

class PressAgainToExit : public engine::Component {
public:
	float					requiredTime = 3.0f;
	engine::Toast *			toastObj = nullptr;		// "Press back again to leave"

	// One press of the back key; true when it ends the application.
	bool					BackPressed();
	bool					NoticeShown() const;

private:
	float					newTime = -1.0f;		// the moment the notice stops taking the second press
};

} // namespace menu
