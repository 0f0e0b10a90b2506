#pragma once
// MatchFlowRig: puts the match's flow screens into the match scene: the head-up display, the pause
// window, the half-time and full-time panels, the tutorial, the loading screen and the scene's
// sound manager with the match's sound cues.
//
// The match scene builder calls BuildMatchFlow once, after it made the match canvas, the display's
// parent ("GameUI", which the replay hides) and the two result panels (off), and wires the result
// panels into InGameState_Script (nexthalf, gameover) itself. The rig adds, under the canvas:
//   GameUI/HudBar, HudLeftFlag, HudLeftName, HudLeftScore, HudClock, HudRightScore, HudRightName,
//     HudRightFlag                                 the display (PauseScript on "MatchFlow")
//   CameraButton                                   switches the main and the chase camera
//   PausePanel (off): ResumeButton, RestartButton, MenuButton
//   NextHalfPanel: SecondHalfButton                (Next_half)
//   GameOverPanel: ResultText, RewardText, WinEffect, FailEffect, ReplayButton (off), NextButton,
//     ContinueButton (back to the menu)             (Next_half)
//   TutorialScreens (off): TutorialScreen0..2, each with CloseButton  (Tutorial on "Tutorial")
//   LoadingScreen (off)
// and, at the scene's root, "SoundManager" (Sound_Manager with the crowd bed, MatchSoundCues).
// The pause button of the on-screen controls (input button "pause") and the back key pause.

#include <vector>

namespace engine {
class GameObject;
class Scene;
}

namespace match {
struct MatchCameraRefs;
}

namespace flow {
class Next_half;
class PauseScript;
class Tutorial;
}

namespace match {
}

namespace sound {
class Sound_Manager;
}

namespace flow {

struct MatchFlowRefs {
	engine::GameObject *	canvas = nullptr;		// the match canvas's object
	engine::GameObject *	gameUI = nullptr;		// the display's parent (hidden during replays)
	engine::GameObject *	nexthalf = nullptr;		// the half-time panel, off
	engine::GameObject *	gameover = nullptr;		// the full-time panel, off
};

struct MatchFlow {
	flow::PauseScript *		pause = nullptr;
	flow::Next_half *		halfTime = nullptr;
	flow::Next_half *		fullTime = nullptr;
	flow::Tutorial *		tutorial = nullptr;
	sound::Sound_Manager *	sound = nullptr;
	engine::GameObject *	pausePanel = nullptr;
	engine::GameObject *	loadingScreen = nullptr;
	engine::GameObject *	tutorialScreens = nullptr;
};

MatchFlow				BuildMatchFlow(engine::Scene &scene, const MatchFlowRefs &refs);

// The references as the match builder names its objects ("MatchCanvas", "GameUI", "NextHalfPanel",
// "GameOverPanel"; the main camera by its tag, the keeper-save cameras "GoalKeeperCamera_User" and
// "GoalKeeperCamera_Oponent" with their "_Move<i>", "_Look<i>" and "_LookTarget" children).
MatchFlowRefs			FindMatchFlowRefs(engine::Scene &scene);
match::MatchCameraRefs	FindMatchCameraRefs(engine::Scene &scene);

// Adds the flow screens and the cameras to a built match scene that has none yet (used where the
// scene builder does not call the rigs itself); does nothing to a scene that has them.
void					EnsureMatchFlow(engine::Scene &scene);

} // namespace flow
