#pragma once
// ReplayRig: builds the goal replay into the match scene and wires it to the match's objects.
//
// The match scene builder calls BuildReplayRig once, after it created the ball, the players, the
// keepers, the main camera (with InGameState_Script), the match display and the on-screen controls.
// The rig then adds, all wired:
//   - the replay player object "ReplayPlayer" (ReplayPlayer, on at the start);
//   - one recording volume (Recorder, trigger box) over each goal's end, covering the goal mouth and
//     the area in front of it, so every path of the ball into a goal crosses one; the one at the
//     user's goal is recorder1, the one at the computer's goal recorder2;
//   - a ReplayRecord on the ball (registered first, so it paces the replay), on every player and on
//     both keepers, and sets the figures' replayRecord, recorder1 and recorder2;
//   - three replay cameras at each goal (O_Camera at the computer's goal, P_Camera at the user's);
//   - the replay overlay (a canvas with the title "REPLAY", a skip button bound to SkipReplay and
//     pause, play and restart buttons bound to Pause, Exit and Replay) and the screen transition
//     shown when a replay ends;
//   - one keeper-save camera object per goal ("GoalKeeperCamera_User", "GoalKeeperCamera_Oponent"):
//     an engine::Camera, off, with the flight's move and look paths as child transforms. The scene
//     builder adds the FlythroughCameraController to it (the paths are in the result) and sets it
//     as camera_goalkeeper of that goal's dive zones.
// The goal mouths' replayPlayer is the result's player (as ReplayHost).

#include "engine/core/MathUtil.h"

#include <array>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Scene;
class Transform;
}

namespace match {
class GoalKeeper_Script;
class InGameState_Script;
class Player_Script;
class Recorder;
class Sphere;
}

namespace replay {

class ReplayPlayer;

using engine::Vec3;

// What the rig needs of the match scene; a reference left unset is simply not wired.
struct ReplayRigRefs {
	match::InGameState_Script *inGame = nullptr;
	match::Sphere *		ball = nullptr;
	match::GoalKeeper_Script *	userKeeper = nullptr;		// tagged "GoalKeeper"
	match::GoalKeeper_Script *	computerKeeper = nullptr;	// tagged "GoalKeeper_Oponent"
	std::vector<match::Player_Script *> players;	// both teams
	engine::Camera *	mainCamera = nullptr;
	engine::GameObject *gameUI = nullptr;			// the match display
	std::vector<engine::GameObject *> controlButtons;	// the on-screen controls
	Vec3				userGoal = Vec3(0.0f, 0.0f, -48.0f);		// centre of the user's goal line
	Vec3				computerGoal = Vec3(0.0f, 0.0f, 48.0f);	// centre of the computer's goal line
	float				pitchHalfWidth = 26.0f;
};

// The keeper-save camera of one goal and the points its flight follows.
struct KeeperSaveRig {
	engine::GameObject *object = nullptr;			// carries the (disabled) engine::Camera
	std::vector<engine::Transform *> movePath;
	std::vector<engine::Transform *> lookPath;
	engine::Transform *	lookTarget = nullptr;
};

// What the rig built, for the scene builder to wire into the goal mouths and the dive zones.
struct ReplayRig {
	ReplayPlayer *		player = nullptr;
	match::Recorder *	userGoalRecorder = nullptr;		// recorder1
	match::Recorder *	computerGoalRecorder = nullptr;	// recorder2
	KeeperSaveRig		userGoalSaveCamera;
	KeeperSaveRig		computerGoalSaveCamera;
	engine::GameObject *overlay = nullptr;
	engine::GameObject *screenTransition = nullptr;
};

ReplayRig				BuildReplayRig(engine::Scene &scene, const ReplayRigRefs &refs);

} // namespace replay
