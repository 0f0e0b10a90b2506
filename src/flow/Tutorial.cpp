/*
 * Shows the screens as a chain of delayed calls. ActivateScreen shows the current screen and
 * freezes time; Close moves the index on, schedules the next call and lets the game run if nothing
 * else holds it. Clearing both flags in OnDisable makes a later ActivateScreen do nothing.
 */
#include "flow/Tutorial.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "flow/PauseScript.h"

namespace flow {

using career::GameValues;

bool Tutorial::StillToShow() { return GameValues::MatchTutorial == 1 || GameValues::PaneltyTutorial == 1; }

void Tutorial::Start() {
	engine::CheckWiring(*this, "Tutorial", { { "TutorialScreens", TutorialScreens } });
	// Each scene's flag is tested against the other tutorial's value; the two always move together.
	if (PaneltyTutorial && GameValues::MatchTutorial == 1) {
		Invoke("ActivateScreen", kFirstDelay, [this] { ActivateScreen(); });
	}
	if (MatchTutorial && GameValues::PaneltyTutorial == 1) {
		Invoke("ActivateScreen", kFirstDelay, [this] { ActivateScreen(); });
	}
}

engine::GameObject *Tutorial::ParentOf(int screen) const {
	if (screen < 0 || screen >= static_cast<int>(TutorialScreens.size()) || !TutorialScreens[screen]) {
		return nullptr;
	}
	engine::Transform *parent = TutorialScreens[screen]->GetTransform().Parent();
	return parent ? &parent->Object() : nullptr;
}

void Tutorial::HideAll() {
	for (engine::GameObject *screen : TutorialScreens) {
		if (screen) {
			screen->SetActive(false);
		}
	}
}

void Tutorial::ActivateScreen() {
	// An empty list returns here (0 >= 0), before time is frozen.
	if (!StillToShow() || currentScreen >= static_cast<int>(TutorialScreens.size())) {
		return;
	}
	HideAll();
	// Close switched the parent off, and a screen under an inactive parent would stay hidden.
	if (engine::GameObject *parent = ParentOf(currentScreen)) {
		parent->SetActive(true);
	}
	if (engine::GameObject *screen = TutorialScreens[currentScreen]) {
		screen->SetActive(true);
	}
	engine::Time::SetScale(0.0f);
}

bool Tutorial::ScreenShown() const {
	for (const engine::GameObject *screen : TutorialScreens) {
		if (screen && screen->ActiveInHierarchy()) {
			return true;
		}
	}
	return false;
}

void Tutorial::Close() {
	// With three screens the index goes 0, 1, 2; closing the last one schedules nothing.
	if (currentScreen < static_cast<int>(TutorialScreens.size()) - 1) {
		currentScreen += 1;
		Invoke("ActivateScreen", kNextDelay, [this] { ActivateScreen(); });
	}
	// The index may already be the next screen's; this still finds the right parent because the
	// screens share one.
	if (engine::GameObject *parent = ParentOf(currentScreen)) {
		parent->SetActive(false);
	}
	HideAll();
	// Must follow HideAll: ResumeUnlessHeld asks ScreenShown, and a screen still up would keep the
	// game frozen.
	ResumeUnlessHeld();		// not under the pause window
}

void Tutorial::OnDisable() {
	GameValues::MatchTutorial = 0;
	GameValues::PaneltyTutorial = 0;
	GameValues::Save();
	engine::Log::Info("disabled");
}

} // namespace flow
