/*
 * Both camera poses come from the ball's position alone: reset() places the cameras for a kick,
 * and the shot event then gives the front one a straight flight and a SmoothLookAt target.
 * SmoothLookAt idles while its target is null, so the angles set by the placement stand until the
 * shot. _isCameraMoving admits one flight at a time and is cleared by reset(), which therefore has
 * to run between kicks.
 */
#include "penalty/CameraManager.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "penalty/Shoot.h"

#include <cmath>

namespace penalty {

using engine::Vec3;

void SmoothLookAt::LateUpdate() {
	if (!target) {
		return;
	}
	engine::Transform &t = GetTransform();
	const Vec3 to = target->Position() - t.Position();
	// A camera standing on its target has no direction to look in, so it keeps its rotation.
	if (glm::length(to) < 1e-4f) {
		return;
	}
	const engine::Quat look = engine::math::LookRotation(to);
	// A share of the remaining turn is made each frame: at damping 6 and 60 frames a second, 6 /
	// 60 = 0.1 of it. The clamp stops a frame longer than 1/6 s from turning past the target.
	t.SetRotation(smooth ? engine::math::Slerp(t.Rotation(), look, engine::math::Clamp01(engine::Time::Delta() * damping)) : look);
}

void CameraManager::Awake() {
	share = this;
	_cameraMainComponent = _cameraMain ? _cameraMain->GetComponent<engine::Camera>() : nullptr;
}

void CameraManager::Start() {
	updateCameraFOV();
	shootSubscription = Shoot::EventShoot.Subscribe([this] { MoveCameraWhenShoot(); });
}

void CameraManager::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	engine::Tweens::Kill(_tweenCamera);
	if (share == this) {
		share = nullptr;
	}
}

Vec3 CameraManager::BallPosition() const {
	return Shoot::share ? Shoot::share->GetTransform().Position() : Vec3(0.0f, 0.0f, -15.0f);
}

void CameraManager::updateCameraFOV() {
	isPortrait = engine::Screen::Height() > engine::Screen::Width();
	_currentFOV = static_cast<float>(isPortrait ? _FOVportrait : _FOVlandscape);
	for (engine::Camera *camera : _camerasMain) {
		if (camera) {
			camera->fieldOfView = _currentFOV;
		}
	}
}

void CameraManager::MoveCameraWhenShoot() {
	if (_isCameraMoving || !_cameraMain) {
		return;
	}
	_isCameraMoving = true;
	if (SmoothLookAt *look = _cameraMain->GetComponent<SmoothLookAt>()) {
		look->target = Shoot::share ? &Shoot::share->GetTransform() : nullptr;
	}
	const Vec3 ball = BallPosition();
	_tweenCamera = engine::Tweens::Move(_cameraMain->GetTransform(), Vec3(ball.x * testXZ, testY, ball.z * testXZ), 3.0f)
					   .SetEase(engine::Ease::Linear)
					   .Id();
	_currentFOV = static_cast<float>(_FOVportrait);
}

void CameraManager::reset() {
	// The flight is stopped before the cameras are placed, or it would pull the front one off its
	// new position.
	engine::Tweens::Kill(_tweenCamera);
	_tweenCamera = engine::kNoTween;
	if (_cameraMain) {
		if (SmoothLookAt *look = _cameraMain->GetComponent<SmoothLookAt>()) {
			look->target = nullptr;
		}
	}
	_isCameraMoving = false;
	updateCameraFOV();
	PlaceCameras();
	EventReset.Raise();
}

void CameraManager::PlaceCameras() {
	const Vec3 ball = BallPosition();
	// The heading runs from the ball to the world origin. A ball at (0, 0, -15) gives a = 0, so
	// the default distance of -5 puts the front camera at z -20, and the back one lands at z 10.
	const Vec3 d = engine::math::Normalized(-ball);
	const float a = std::atan2(d.x, d.z);
	if (_cameraMain) {
		engine::Transform &t = _cameraMain->GetTransform();
		t.SetPosition(Vec3(ball.x + cameraMainDistanceToBall * std::sin(a), cameraMainY, ball.z + cameraMainDistanceToBall * std::cos(a)));
		t.SetEulerAngles(Vec3(6.0f, a * engine::math::kRad2Deg, 0.0f));
	}
	if (_cameraBack) {
		engine::Transform &t = _cameraBack->GetTransform();
		t.SetPosition(Vec3(10.0f * std::sin(a), yBackCamera, 10.0f * std::cos(a)));
		t.LookAt(ball);
	}
}

void CameraManager::turnOn() {
	if (_cameraMain) {
		_cameraMain->SetActive(true);
	}
}

void CameraManager::turnOff() {
	if (_cameraMain) {
		_cameraMain->SetActive(false);
	}
}

} // namespace penalty
