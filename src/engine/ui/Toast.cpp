/*
 * Counts down in unscaled time from each show, fades the group's alpha near the end and
 * deactivates the object at zero.
 */
#include "engine/ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

CanvasGroup &Toast::Group() {
	CanvasGroup *g = Object().GetComponent<CanvasGroup>();
	if (!g) {
		g = &Object().AddComponent<CanvasGroup>();
		g->blocksRaycasts = false;		// a notice never stands in the way of a press
		g->interactable = false;
	}
	return *g;
}

void Toast::Restart() {
	remaining = showSeconds;
	Group().alpha = 1.0f;
}

void Toast::Show(std::string key, std::vector<std::string> args) {
	if (message) {
		message->SetKey(std::move(key), std::move(args));
	}
	Object().SetActive(true);
	// Restarts the time even if the object was already active and OnEnable does not run again.
	Restart();
}

void Toast::ShowText(std::string text) {
	if (message) {
		message->SetText(std::move(text));
	}
	Object().SetActive(true);
	Restart();
}

bool Toast::Showing() const { return Object().ActiveInHierarchy() && remaining > 0.0f; }

void Toast::OnEnable() { Restart(); }

void Toast::Update() {
	remaining -= Time::UnscaledDelta();
	if (remaining <= 0.0f) {
		remaining = 0.0f;
		Object().SetActive(false);
		return;
	}
	// Full until the last fadeSeconds: 0.15 left of 0.3 gives 0.5. A zero fade skips the division.
	Group().alpha = fadeSeconds > 0.0f ? std::min(1.0f, remaining / fadeSeconds) : 1.0f;
}

} // namespace engine
