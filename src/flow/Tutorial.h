#pragma once
// Tutorial: the first-match (and first shoot-out) tutorial: a short run of screens over the game,
// each freezing it until its close button is pressed.
//
// The first screen comes 2 s after the scene starts, each next one 3 s of play after the last was
// closed. Once the component goes away (the scene is left or its object switched off) both
// tutorials are marked seen for good, so one interrupted halfway is not shown again. The screens
// share a parent object that is not this component's own object (switching the screens off must
// not switch the tutorial off).

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace flow {

class Tutorial : public engine::Component {
public:
	static constexpr float	kFirstDelay = 2.0f;
	static constexpr float	kNextDelay = 3.0f;

	std::vector<engine::GameObject *> TutorialScreens;	// scene: in showing order, one parent
	bool					PaneltyTutorial = false;	// scene: the penalty scene's tutorial
	bool					MatchTutorial = false;		// scene: the match scene's tutorial
	int						currentScreen = 0;

	void					ActivateScreen();
	void					Close();					// bound to every screen's close button
	bool					ScreenShown() const;

protected:
	void					Start() override;
	void					OnDisable() override;

private:
	static bool				StillToShow();
	engine::GameObject *	ParentOf(int screen) const;
	void					HideAll();
};

} // namespace flow
