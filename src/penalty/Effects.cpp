/*
 * A timer armed on enabling deactivates the object; enabling again restarts the wait.
 */
#include "penalty/Effects.h"

#include "engine/core/GameObject.h"

namespace penalty {

void HideAfter::OnEnable() {
	if (seconds > 0.0f) {
		CancelInvoke("Hide");
		Invoke("Hide", seconds, [this] { Object().SetActive(false); });
	}
}

} // namespace penalty
