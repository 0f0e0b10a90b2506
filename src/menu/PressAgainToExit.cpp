/*
 * Times the two presses that leave the game.
 */
#include "menu/PressAgainToExit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"

namespace menu {

bool PressAgainToExit::NoticeShown() const { return newTime >= 0.0f && engine::Time::UnscaledNow() < newTime; }

bool PressAgainToExit::BackPressed() {
	if (NoticeShown()) {
		engine::Engine::Get().Quit();
		return true;
	}
	// With requiredTime 3, a press at 10.0 sets 13.0: another at 12.9 quits, while one at 13.0
	// starts a new notice.
	newTime = engine::Time::UnscaledNow() + requiredTime;
	if (toastObj) {
		toastObj->showSeconds = requiredTime;
		toastObj->Object().SetActive(true);
		toastObj->Show("toast.press_again");
	}
	return false;
}

} // namespace menu
