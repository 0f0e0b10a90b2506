#pragma once
// The match's other follow cameras and the switch between them:
//   PlayerCamera   follows the ball's candidate player from a fixed offset;
//   SmoothFollow   chases the user's player from behind while he has the ball, else the ball;
//   CamerControler switches between the main follow camera and SmoothFollow.
// Each picks up its player 3 s after the scene starts (the ball has chosen one by then) and runs
// after all frame updates.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace match {

class Camera_Script;
class InGameState_Script;
class Sphere;

using engine::Vec3;

// A camera that takes the ball's candidate player once the ball has chosen one.
class PlayerPickingCamera : public engine::Component {
public:
	static constexpr float	kPickDelay = 3.0f;

	Sphere *				footballScript = nullptr;	// scene: the ball
	Vec3					targetOffsetPos = Vec3(0.0f);	// scene
	Vec3					oldPos = Vec3(0.0f);

	void					getPlayer();

protected:
	void					Start() override;
	engine::Transform *		CandidateTransform() const;

	engine::Transform *		picked = nullptr;
};

class PlayerCamera : public PlayerPickingCamera {
public:
	static constexpr float	kFollowFactor = 0.05f;

	int						speed = 5;					// turning rate

	engine::Transform *		SelectedPlayer() const { return picked; }

protected:
	void					LateUpdate() override;
};

class SmoothFollow : public PlayerPickingCamera {
public:
	static constexpr float	kFollowFactor = 0.01f;
	static constexpr float	kCornerBack = 15.0f;
	static constexpr float	kCornerUp = 3.0f;

	float					distance = 10.0f;			// behind the target
	float					height = 1.0f;
	float					heightDamping = 2.0f;
	float					rotationDamping = 3.0f;

	engine::Transform *		Target() const { return picked; }

protected:
	void					Awake() override;
	void					LateUpdate() override;

private:
	void					ChasePlayer(engine::Transform &target);
	void					BehindCornerTaker();
	void					WatchBall();

	InGameState_Script *	inGame = nullptr;
};

class CamerControler : public engine::Component {
public:
	Camera_Script *			camera_a = nullptr;			// the main follow camera
	SmoothFollow *			camera_b = nullptr;			// the alternative chase camera
	bool					enabled = false;			// true while camera_b is the active one

	// Bound to the camera button.
	void					ToggleCamera();
};

} // namespace match
