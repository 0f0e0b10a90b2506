#pragma once
// CameraManager: places the shoot-out's two cameras for each kick: the front camera 5 behind the
// ball looking at the goal, the back camera 10 behind the goal on the shot line looking at the
// ball; at a kick the front camera flies up and towards the goal over 3 s, watching the ball.
// SmoothLookAt turns a camera towards its target after the frame's steps.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
}

namespace penalty {

class SmoothLookAt : public engine::Component {
public:
	engine::Transform *		target = nullptr;
	float					damping = 6.0f;
	bool					smooth = true;

protected:
	void					LateUpdate() override;
};

class CameraManager : public engine::Component {
public:
	static inline CameraManager *share = nullptr;
	static inline engine::Event<> EventReset;
	static inline engine::Event<> EventBeginIntroMovement;
	static inline engine::Event<> EventEndIntroMovement;

	engine::GameObject *	_cameraMain = nullptr;		// scene: the front camera, with a SmoothLookAt
	engine::GameObject *	_cameraBack = nullptr;		// scene: behind the goal
	std::vector<engine::Camera *> _camerasMain;			// scene: whose field of view follows the screen
	int						_FOVportrait = 40;
	int						_FOVlandscape = 30;
	bool					isPortrait = true;
	engine::Camera *		_cameraMainComponent = nullptr;
	float					yBackCamera = 1.0f;
	float					cameraMainDistanceToBall = -5.0f;
	float					cameraMainY = 1.7f;
	bool					_isCameraMoving = false;
	engine::TweenId			_tweenCamera = engine::kNoTween;
	float					testXZ = 0.8f;
	float					testY = 5.0f;
	float					_currentFOV = 30.0f;

	engine::Camera *		MainCamera() const { return _cameraMainComponent; }

	void					reset();
	void					updateCameraFOV();
	void					MoveCameraWhenShoot();
	void					turnOn();
	void					turnOff();
	void					cameraFinishMoving() {}

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;

private:
	void					PlaceCameras();
	engine::Vec3			BallPosition() const;

	int						shootSubscription = 0;
};

} // namespace penalty
