#include "penalty/keeper/GoalKeeper.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Shoot.h"
#include "penalty/Switches.h"
#include "penalty/keeper/BallTarget.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"

namespace penalty {

using engine::Vec3;
using engine::math::Clamp;

namespace {

bool Standing(const engine::Animator &a) { return a.IsName("idle") || a.IsName("move left") || a.IsName("move right"); }
bool Saving(const engine::Animator &a) { return a.IsName("save") || a.IsName("save center"); }

Vec3 Ground(const Vec3 &v) { return Vec3(v.x, 0.0f, v.z); }

} // namespace

void GoalKeeper::Awake() {
	share = this;
	_cachedTrans = &GetTransform();
}

void GoalKeeper::Start() {
	if (!_ball && Shoot::share) {
		_ball = &Shoot::share->Object();
	}
	if (!_ballTarget && BallTarget::share) {
		_ballTarget = &BallTarget::share->Object();
	}
	shootSubscription = Shoot::EventShoot.Subscribe([this] { eventShootBegin(); });
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool isGoal, Area area) { eventShootFinish(isGoal, area); });
}

void GoalKeeper::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
	if (share == this) {
		share = nullptr;
	}
}

void GoalKeeper::eventShootBegin() {
	_isJumped = false;
	_isShootEnd = false;
	_userDive.Kick(GKHorizontalFlyDebug::HeldSide());
}

bool GoalKeeper::UserKeeps() const { return GoalKeeperHorizontalFly::share && !GoalKeeperHorizontalFly::share->IsAIControl(); }

// The user's keeper never reads the ball's side, only how high it comes, which no button asks.
// A picked side he goes for all the way, the save at its longest and the whole slide of his level,
// but never beyond a post: a keeper at a post who picks the outside stays in his goal.
Vec3 GoalKeeper::DivePoint() {
	const Vec3 marker = _ballTarget ? _ballTarget->GetTransform().Position() : Vec3(0.0f);
	if (!UserKeeps()) {
		return marker;
	}
	const GoalKeeperHorizontalFly &fly = *GoalKeeperHorizontalFly::share;
	const float reach = GoalKeeperHorizontalFly::NaturalReach(1.0f) + fly._deltaDistance;
	const float x = Clamp(_userDive.DiveX(_cachedTrans->Position().x, reach), -fly.mouthHalfWidth, fly.mouthHalfWidth);
	return Vec3(x, marker.y, marker.z);
}

void GoalKeeper::eventShootFinish(bool, Area) { _isShootEnd = true; }

Vec3 GoalKeeper::PlaceFor(const Vec3 &ballAt, const Vec3 &leftAt, const Vec3 &rightAt) const {
	const Vec3 p = Ground(ballAt), l = Ground(leftAt), r = Ground(rightAt);
	const float dL = glm::length(l - p);
	const float dR = glm::length(r - p);
	const float ratio = dL > 0.0f ? dR / dL : 1.0f;
	// Where the bisector of the angle the posts make at the ball meets the goal line.
	const Vec3 d = (r + ratio * l) / (ratio + 1.0f);
	const float t = d.z != p.z ? engine::math::Clamp01((_goalKeeperZ - p.z) / (d.z - p.z)) : 0.0f;
	const Vec3 at = p + (d - p) * t;
	return Vec3(at.x, 0.0f, at.z);
}

void GoalKeeper::reset() {
	if (!_ball && Shoot::share) {
		_ball = &Shoot::share->Object();	// asked before this keeper's own start
	}
	_isTouchedTheBall = 1;
	_isJumped = true;
	_userDive.Reset();
	if (_animator) {
		_animator->Play("idle", 0, 0.0f);
		_animator->SetInt("move", 0);
	}
	if (_ball && _poleLeft && _poleRight) {
		_cachedTrans->SetPosition(PlaceFor(_ball->GetTransform().Position(), _poleLeft->GetTransform().Position(),
										   _poleRight->GetTransform().Position()));
	}
}

void GoalKeeper::BallTouched(const engine::Contact &contact) {
	if (engine::Rigidbody *ball = contact.other ? contact.other->GetComponent<engine::Rigidbody>() : nullptr) {
		ball->SetVelocity(ball->Velocity() * GoalKeeperReach::kGloveGrip);
	}
	_isTouchedTheBall = 0;
	if (!_isShootEnd) {
		EventBallHitGK.Raise();
	}
}

void GoalKeeper::OnCollisionEnter(const engine::Contact &contact) {
	if (contact.other && contact.other->CompareTag("Ball")) {
		BallTouched(contact);
	}
}

// ---- the frame ----

void GoalKeeper::Update() {
	if (!_animator) {
		return;
	}
	if (Standing(*_animator)) {
		updateParams = true;
		_updateDirection = true;
	} else if (Saving(*_animator)) {
		isShot = false;
		updateParams = true;
		_updateDirection = false;
	} else {
		updateParams = false;
		_updateDirection = false;
	}
}

void GoalKeeper::FixedUpdate() {
	if (_isShootEnd) {
		return;
	}
	updateFrame = true;
	if (UserKeeps()) {
		_userDive.Hear(GKHorizontalFlyDebug::HeldSide());
	}
	if (isEvaluateTarget) {
		EvaluateTarget();
	}
	FeedParameters();
	if (!_isJumped) {
		CheckDive();
	}
}

void GoalKeeper::EvaluateTarget() {
	if (!_ballTarget) {
		return;
	}
	const Vec3 marker = DivePoint();
	const float dx = marker.x - _cachedTrans->Position().x;
	_direction = (Clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2.0f * _minDistance);
	_distance = (Clamp(std::fabs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
	_height = (Clamp(marker.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::SetOnBoth(const char *name, float value) {
	for (engine::Animator *a : { _animator, _animatorSave }) {
		if (a) {
			a->SetFloat(name, value);
		}
	}
}

void GoalKeeper::FeedParameters() {
	if (!updateParams || !_ball || !_animator || !_animator->IsActiveAndEnabled() || !(_ball->GetTransform().Position().z < 0.0f)) {
		return;
	}
	if (_updateDirection) {
		SetOnBoth("direction", _direction);
	}
	SetOnBoth("distance", _distance);
	if (_isTouchedTheBall == 1) {
		SetOnBoth("height", _height);
	}
}

void GoalKeeper::CheckDive() {
	const engine::Rigidbody *body = _ball ? _ball->GetComponent<engine::Rigidbody>() : nullptr;
	if (!body || !_ballTarget || !_animator) {
		return;
	}
	_jumpDuration = _saveLead * _delayFactor;
	_speedBall = body->Velocity().z;
	if (!(_speedBall > 0.0f)) {
		return;		// a ball going away never draws a dive
	}
	const float t = (_ballTarget->GetTransform().Position().z - _ball->GetTransform().Position().z) / _speedBall;
	_timeLeftForBallToReachEndPoint = t;
	if (t < 0.0f) {
		return;
	}
	if (UserKeeps()) {
		CheckUserDive(t);
	} else if (t <= _jumpDuration) {
		Dive(_distance < 0.1f, (_jumpDuration - t) * _predictFactor);
	}
}

void GoalKeeper::CheckUserDive(float timeLeft) {
	switch (_userDive.Decide(timeLeft, _jumpDuration)) {
	case GoalKeeperUserDive::Move::DiveOnTime: Dive(false, (_jumpDuration - timeLeft) * _predictFactor); break;
	case GoalKeeperUserDive::Move::DiveLate: Dive(false, 0.0f); break;
	case GoalKeeperUserDive::Move::Block: Dive(true, 0.0f); break;
	case GoalKeeperUserDive::Move::Wait: break;
	}
}

void GoalKeeper::Dive(bool center, float startTime) {
	_isJumped = true;
	// The slide is planned for this dive now, whatever the frame steps did before it.
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->calculateFlyingDistance();
	}
	_startTime = startTime;
	_animator->Play(center ? "save center" : "save", 0, _startTime);
	isShot = true;
}

// ---- the hands reaching ----

float GoalKeeper::ReachWeight() const {
	if (!_animator || !Saving(*_animator) || !_ballTarget || !_ball) {
		return 0.0f;
	}
	const Vec3 marker = _ballTarget->GetTransform().Position();
	if (!(marker.y < 2.5f)) {
		return 0.0f;
	}
	const float along = std::fabs(marker.z - _ball->GetTransform().Position().z);
	return reachCurve.Evaluate(_animator->NormalizedTime()) * static_cast<float>(_isTouchedTheBall) * distanceWeight.Evaluate(along);
}

// Both hands go for the predicted point, the one on the ball's side the more.
void GoalKeeper::ReachForTheBall() {
	if (!_rig || !_ballTarget) {
		return;
	}
	hitWeight = ReachWeight();
	const Vec3 marker = _ballTarget->GetTransform().Position();
	// Facing the kick, the keeper's own left hand is on the +x side.
	_rig->SetHandGoal(engine::Side::Left, marker, engine::math::Clamp01(_weight * hitWeight * 2.0f * _direction));
	_rig->SetHandGoal(engine::Side::Right, marker, engine::math::Clamp01(_weight * hitWeight * 2.0f * (1.0f - _direction)));
}

void GoalKeeper::LateUpdate() {
	if (updateFrame) {
		updateFrame = false;
		ReachForTheBall();
	} else if (_rig && hitWeight > 0.0f && (!_animator || !Saving(*_animator))) {
		hitWeight = 0.0f;
		_rig->ClearHandGoals();
	}
}

// ---- hands ----

// The hands follow the bones at a hand's speed at most: a pose that jumps (a dive started part way
// through, the keeper put back on his line) must not strike the ball like a bat.
void GoalKeeperReach::FixedUpdate() {
	if (!bone) {
		return;
	}
	const Vec3 at = otherBone ? (bone->Position() + otherBone->Position()) * 0.5f : bone->Position();
	const Vec3 from = GetTransform().Position();
	const Vec3 step = at - from;
	const float far = glm::length(step);
	engine::Rigidbody *body = Object().GetComponent<engine::Rigidbody>();
	if (!body || far > engine::Rigidbody::kTeleportDistance) {
		GetTransform().SetPosition(at);		// a jump: nothing is pushed on the way
		return;
	}
	body->MovePosition(from + engine::math::ClampMagnitude(step, kHandSpeed * engine::Time::FixedDelta()));
}

void GoalKeeperReach::OnCollisionEnter(const engine::Contact &contact) {
	if (contact.other && contact.other->CompareTag("Ball") && GoalKeeper::share) {
		GoalKeeper::share->BallTouched(contact);
	}
}

} // namespace penalty
