#pragma once
// MatchCameraRig: puts the match's cameras and shadows into the match scene and wires them.
//
// The match scene builder calls BuildMatchCameras once, after it made the main camera object (with
// its engine::Camera and InGameState_Script), the ball, the figures and the keeper-save cameras.
// The rig adds:
//   - on the main camera object: Camera_Script (following the ball), SmoothFollow (off until the
//     camera button switches to it) and CamerControler (the switch; bind its ToggleCamera);
//   - "PlayerCamera": a camera object (its camera off) with PlayerCamera on the ball's candidate;
//   - a FlythroughCameraController on every keeper-save camera object, with its paths;
//   - one shadow object "Shadow_<figure>" per figure (followShadow + Sombra_Script); the scene
//     gives them their look through dressShadow (e.g. an engine::BlobShadow with flatOnGround off).
// It must run before the first frame: the state machine writes the follow offset in its Awake.

#include "engine/core/MathUtil.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
}

namespace match {

class Camera_Script;
class CamerControler;
class FlythroughCameraController;
class PlayerCamera;
class SmoothFollow;
class Sphere;

// One keeper-save camera: its object (with a disabled engine::Camera) and its flight's points.
struct SaveCameraRefs {
	engine::GameObject *	object = nullptr;
	std::vector<engine::Transform *> movePath;
	std::vector<engine::Transform *> lookPath;
	engine::Transform *		lookTarget = nullptr;
};

struct MatchCameraRefs {
	engine::GameObject *	mainCamera = nullptr;		// tagged "MainCamera", with InGameState_Script
	Sphere *				ball = nullptr;
	std::vector<SaveCameraRefs> saveCameras;
	std::vector<engine::GameObject *> figures;			// players and keepers that cast a shadow
	std::function<void(engine::GameObject &shadow)> dressShadow;	// optional: the shadow's look
	engine::Vec3			chaseOffset = engine::Vec3(0.0f, 8.0f, -14.0f);	// SmoothFollow on the ball
	engine::Vec3			playerCameraOffset = engine::Vec3(0.0f, 6.0f, -10.0f);
	float					sideLimit = 1000.0f;		// |x| and |z| the main camera keeps within
	float					endLimit = 1000.0f;
};

struct MatchCameras {
	Camera_Script *			main = nullptr;
	SmoothFollow *			chase = nullptr;
	CamerControler *		switcher = nullptr;
	PlayerCamera *			player = nullptr;
	std::vector<FlythroughCameraController *> saves;
	std::vector<engine::GameObject *> shadows;
};

MatchCameras			BuildMatchCameras(engine::Scene &scene, const MatchCameraRefs &refs);

} // namespace match
