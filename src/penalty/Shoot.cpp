/*
 * Runs one ball through repeated turns. reset(x, z) places and paces it, SwipeAndFly feeds the
 * pointer to mouseBegin and mouseMove, and the first swipe that is long enough goes to Kick. After
 * that _isShoot turns the same finger's movement into after-touch while the forward speed is
 * rewritten each frame. A judged kick or a hit on a tagged object clears _isShooting, which stops
 * both until the next reset(x, z).
 */
#include "penalty/Shoot.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiEventSystem.h"
#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/keeper/GoalKeeper.h"

#include <cmath>

namespace penalty {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kTrailSeconds = 1.0f;

// The routine keeps a reference to the flag, so the flag's owner must outlive the wait.
engine::Routine ClearAtEndOfFrame(bool &flag) {
	co_await engine::WaitEndOfFrame();
	flag = false;
}

} // namespace

void Shoot::Awake() {
	share = this;
	_cachedTrans = &Object();
	_isShooting = true;
	_ballParent = GetTransform().Parent();
	// These replace whatever the fields held before, so a value set earlier does not survive
	// Awake. The 30 is the far end of the speed range used in reset(x, z).
	_distanceMaxX = 15.0f;
	_distanceMaxZ = 30.0f;
	_distanceMinX = -15.0f;
}

void Shoot::Start() {
	_mainCam = CameraManager::share ? CameraManager::share->MainCamera() : engine::Camera::Main();
	// The shoot-out's physics step (0.008 s) and frame step bound are the scene's own (see its
	// registration), so they end with the scene.
	calculateFactors();
	EventChangeBallLimit.Raise(_ballControlLimit);
	reset();
	if (CameraManager::share) {
		CameraManager::share->reset();
	}
	if (GoalKeeper::share) {
		GoalKeeper::share->reset();
	}
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool isGoal, Area area) { goalEvent(isGoal, area); });
}

void Shoot::OnDestroy() {
	// The subscribed lambda holds this ball's pointer, so it must be gone before the ball is.
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
	// Another ball may have taken over share in its own Awake; only the current holder clears it.
	if (share == this) {
		share = nullptr;
	}
}

// Dividing by the screen size makes a swipe over the same fraction of the screen count alike. With
// factorUpConstant 16.32, half of a 960 pixel screen gives 480 * 0.017 = 8.16 upwards, and half of
// a 1920 pixel one gives 960 * 0.0085, the same.
void Shoot::calculateFactors() {
	const float width = static_cast<float>(engine::Screen::Width());
	const float height = static_cast<float>(engine::Screen::Height());
	if (width < kSmallestScreen || height < kSmallestScreen) {
		return;		// minimised: keep the factors of the last real screen
	}
	screenWidth = width;
	screenHeight = height;
	factorUp = factorUpConstant / height;
	factorDown = factorDownConstant / height;
	factorLeftRight = factorLeftRightConstant / width;
	minDistance = height * 100.0f / 960.0f;
}

void Shoot::goalEvent(bool, Area) {
	_isShooting = false;
	_canControlBall = false;
}

void Shoot::reset() {}

void Shoot::disableTouch() { StartRoutine(ClearAtEndOfFrame(_enableTouch)); }

void Shoot::enableEffect() {
	if (_effect) {
		_effect->time = kTrailSeconds;
	}
}

Vec3 Shoot::LocalVelocity() const {
	const Vec3 v = _ball ? _ball->Velocity() : Vec3(0.0f);
	return _ballParent ? _ballParent->InverseTransformDirection(v) : v;
}

void Shoot::SetLocalVelocity(const Vec3 &v) {
	if (_ball) {
		_ball->SetVelocity(_ballParent ? _ballParent->TransformDirection(v) : v);
	}
}

// ---- the turn ----

void Shoot::reset(float x, float z) {
	// The trail is emptied before the ball jumps to its new spot, and gets its length back 0.1 s
	// later, so that it does not draw a streak between the two places.
	if (_effect) {
		_effect->time = 0.0f;
		_effect->Clear();
	}
	Invoke("enableEffect", 0.1f, [this] { enableEffect(); });
	_ballPostitionX = x;
	EventChangeBallX.Raise(x);
	_ballPostitionZ = z;
	EventChangeBallZ.Raise(z);
	_isShoot = false;
	_canControlBall = true;
	_isShooting = true;
	afterTouchAdded = Vec2(0.0f);
	if (_ball) {
		_ball->SetVelocity(Vec3(0.0f));
		_ball->SetAngularVelocity(Vec3(0.0f));
	}
	GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
	// The aiming frame looks from the spot at the goal centre.
	const Vec3 v = engine::math::Normalized(-Vec3(x, 0.0f, z));
	// A ball at x 0, z -22 gives 90 degrees and a yaw of 0; at x 5, z -20 the angle is about 104
	// and the yaw about -14.
	const float a = std::atan2(v.z, v.x);
	if (_ballParent) {
		_ballParent->SetLocalEulerAngles(Vec3(0.0f, a * -engine::math::kRad2Deg + 90.0f, 0.0f));
	}
	// The world position is set after the parent's turn, because turning the parent would carry
	// the ball along with it.
	GetTransform().SetPosition(Vec3(x, 0.16f, z));
	if (_ball) {
		_ball->SetPosition(Vec3(x, 0.16f, z));
	}
	if (_ballTarget) {
		Vec3 p = _ballTarget->GetTransform().Position();
		_ballTarget->GetTransform().SetPosition(Vec3(0.0f, p.y, p.z));
	}
	// Read only after the frame is turned and the ball placed, since both change the local z. With
	// speeds 18 and 30 and Awake's far end of 30, a local z of 22 gives (22 - 16.5) / 13.5 = 0.41,
	// so about 22.9.
	const float localZ = std::fabs(GetTransform().LocalPosition().z);
	_zVelocity = engine::math::Lerp(_speedMin, _speedMax, (localZ - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ));
	EventChangeSpeedZ.Raise(_zVelocity);
	// Raised last, so listeners find the ball already placed and paced.
	EventDidPrepareNewTurn.Raise();
}

// ---- the frame ----

void Shoot::Update() { SwipeAndFly(); }

void Shoot::SwipeAndFly() {
	if (!_isShooting) {
		return;
	}
	if (_enableTouch && !_isInTutorial) {
		if (engine::Input::GetMouseButtonDown(0)) {
			const Vec2 at = engine::Input::MousePosition();
			// A finger that lands on a button, or while the game stands still, is no swipe.
			touchOnUi = !SwipeAllowed() || engine::UiEventSystem::Get().IsOverUi(at);
			if (!touchOnUi) {
				mouseBegin(at);
			}
		} else if (engine::Input::GetMouseButton(0) && !touchOnUi && SwipeAllowed()) {
			mouseMove(engine::Input::MousePosition());
		}
	}
	// Only the forward part is rewritten; the sideways and upward speeds stay as physics and
	// after-touch left them.
	if (_isShoot) {
		Vec3 v = LocalVelocity();
		v.z = _zVelocity;
		SetLocalVelocity(v);
	}
}

bool Shoot::SwipeAllowed() const {
	return engine::Time::Scale() > 0.0f && engine::Screen::Width() >= kSmallestScreen && engine::Screen::Height() >= kSmallestScreen;
}

void Shoot::mouseBegin(const Vec2 &position) {
	beginPos = position;
	_prePos = position;
	_curPos = position;
}

void Shoot::mouseMove(const Vec2 &position) {
	if (position == _curPos) {
		return;
	}
	_prePos = _curPos;
	_curPos = position;
	const Vec2 swipe = position - beginPos;
	// beginPos stays fixed for the whole touch, while the after-touch works on the step from
	// _prePos to _curPos.
	if (_isShoot) {
		AfterTouch();
		return;
	}
	// The length counts sideways travel too: with a minDistance of 100, a swipe of 99 across and
	// 20 up kicks, with little lift.
	if (swipe.y > 0.0f && glm::length(swipe) >= minDistance) {
		Kick(swipe);
	}
}

// Nothing changes until both the ray and AimRatio have succeeded, so a failed try leaves _isShoot
// false and the next movement of the finger tries again.
void Shoot::Kick(const Vec2 &swipe) {
	engine::PhysicsWorld *world = engine::PhysicsWorld::Current();
	if (!world || !_mainCam) {
		return;
	}
	const auto hit = world->RaycastFromCamera(*_mainCam, _curPos, kRayLength);
	if (!hit || !hit->object || hit->object->CompareTag("Ball")) {
		return;		// the finger may still move on to a point that counts
	}
	float r = 0.0f;
	if (!AimRatio(hit->point, r)) {
		return;
	}
	_isShoot = true;
	if (paneltyGamePlay) {
		paneltyGamePlay->ResumeAnimator();
	}
	// The ratio is sideways over forward speed: 0.1 at a forward speed of 24 gives 2.4 sideways.
	SetLocalVelocity(Vec3(_zVelocity * r, swipe.y * factorUp, _zVelocity));
	if (_ball) {
		_ball->SetAngularVelocity(Vec3(0.0f, _zVelocity * r, 0.0f));
	}
	EventShoot.Raise();
}

bool Shoot::AimRatio(const Vec3 &worldPoint, float &ratio) const {
	const Vec3 ball = GetTransform().Position();
	const Vec3 flat(worldPoint.x, 0.0f, worldPoint.z);
	Vec3 local = flat - ball;
	if (_ballParent) {
		local = _ballParent->InverseTransformDirection(local);
	}
	const Vec3 d = engine::math::Normalized(local);
	// tan(90 deg - a) grows without bound as the point comes level with the ball.
	if (d.z < 0.05f) {
		return false;
	}
	// The tangent comes to local x over local z, so a point 2 to the side and 20 ahead gives 0.1.
	const float a = std::atan2(d.z, d.x);
	ratio = std::tan((a * -engine::math::kRad2Deg + 90.0f) * engine::math::kDeg2Rad);
	// The floor of 1 keeps the division finite close to the goal line. From 22 away with a half
	// width of 3.65 the limit is 7.3 / 22, about 0.33.
	const float toLine = std::max(1.0f, std::fabs(GetTransform().LocalPosition().z));
	const float limit = 2.0f * goalHalfWidth / toLine;
	ratio = engine::math::Clamp(ratio, -limit, limit);
	return std::isfinite(ratio);
}

void Shoot::AfterTouch() {
	if (!_canControlBall) {
		return;
	}
	// Once the ball has passed the limit, control stays off until the next reset(x, z). The
	// negated test also ends it for a position that is not a number.
	if (!(GetTransform().Position().z < -_ballControlLimit)) {
		_canControlBall = false;
		return;
	}
	const Vec2 step = _curPos - _prePos;
	// Each wiggle adds a little; together they stay within the kick's bounds.
	const Vec2 want = afterTouchAdded + Vec2(step.x * factorLeftRight * factorLeftRightMultiply,
											 step.y * (step.y > 0.0f ? factorUp : factorDown));
	const Vec2 bounded(engine::math::Clamp(want.x, -kAfterTouchSide, kAfterTouchSide),
					   std::min(want.y, kAfterTouchLift));
	// Only the part that still fits is applied: with 5.5 already added sideways, a step worth 1 is
	// held at 6 and adds 0.5.
	const Vec2 add = bounded - afterTouchAdded;
	afterTouchAdded = bounded;
	Vec3 v = LocalVelocity();
	v.x += add.x;
	v.y += add.y;
	SetLocalVelocity(v);
	if (_ball) {
		Vec3 w = _ball->AngularVelocity();
		w.y += step.x * factorLeftRight;
		_ball->SetAngularVelocity(w);
	}
}

// ---- physics ----

void Shoot::FixedUpdate() {
	if (_ball) {
		ballVelocity = _ball->Velocity();
	}
	if (_ballShadow) {
		const Vec3 p = GetTransform().Position();
		_ballShadow->GetTransform().SetPosition(Vec3(p.x, 0.015f, p.z));
	}
}

void Shoot::LateUpdate() {
	// The device was turned (or the window resized): the same fraction of the screen kicks alike.
	if (engine::Screen::Height() >= kSmallestScreen && static_cast<float>(engine::Screen::Height()) != screenHeight) {
		calculateFactors();
		if (CameraManager::share) {
			CameraManager::share->reset();
		}
	}
}

void Shoot::OnCollisionEnter(const engine::Contact &contact) {
	if (contact.other) {
		const engine::GameObject &o = *contact.other;
		if (o.CompareTag("Player") || o.CompareTag("Obstacle") || o.CompareTag("Net") || o.CompareTag("Wall")) {
			// Ending the flight here stops SwipeAndFly from rewriting the forward speed, which
			// would otherwise drive the ball on against what it hit.
			_isShooting = false;
		}
		if (o.CompareTag("Net") && _ball) {
			_ball->SetVelocity(_ball->Velocity() / 3.0f);
		}
	}
	// Raised for untagged contacts too, and after the net has cut the speed to a third.
	EventOnCollisionEnter.Raise(contact);
}

} // namespace penalty
