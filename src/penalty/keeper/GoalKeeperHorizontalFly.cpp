/*
 * Moves the keeper along x through one kick. While it stands after the shot, Update plans a slide
 * again each frame; once the animator enters a save, the curve carries the figure from beginX to
 * endX, and a short drift may follow. The shot and finish events open and close the kick through
 * _isShoot, which gates both planning and sliding. Control changes also pass through here: they
 * switch the level, which in turn sets the fly distance used by the plan.
 */
#include "penalty/keeper/GoalKeeperHorizontalFly.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Shoot.h"
#include "penalty/Switches.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperClone.h"
#include "penalty/keeper/GoalKeeperLevel.h"

#include <cmath>

namespace penalty {

namespace {

// Waiting for the end of the frame gives other components the chance to run Start and subscribe
// before the level and control events are raised.
engine::Routine TakeControlAfterFirstFrame(GoalKeeperHorizontalFly &fly) {
	co_await engine::WaitEndOfFrame();
	fly.TakeControlAtStart();
}

bool Standing(const engine::Animator &a) { return a.IsName("idle") || a.IsName("move left") || a.IsName("move right"); }

} // namespace

void GoalKeeperHorizontalFly::Awake() { share = this; }

void GoalKeeperHorizontalFly::Start() {
	shootSubscription = Shoot::EventShoot.Subscribe([this] { eventShoot(); });
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool isGoal, Area area) { finishShoot(isGoal, area); });
	// A starting value only: taking control sets a level, and the level's own fly distance
	// replaces it.
	setFlyDistance(0.5f);
	StartRoutine(TakeControlAfterFirstFrame(*this));
}

void GoalKeeperHorizontalFly::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
	if (share == this) {
		share = nullptr;
	}
}

void GoalKeeperHorizontalFly::TakeControlAtStart() {
	if (controlTaken) {
		return;
	}
	controlTaken = true;
	SetIsAIControl(true);
}

// The flag changes before any event goes out, so listeners to the level change already see the new
// controller. Handing a level 5 keeper to the user remembers 5 and sets 13; handing it back sets 5
// again.
void GoalKeeperHorizontalFly::SetIsAIControl(bool on) {
	_isAIControl = on;
	if (GoalKeeperLevel *levels = GoalKeeperLevel::share) {
		levels->setLevel(on ? levels->_previousLevel : GoalKeeperLevel::kUserLevel);
	}
	EventChangeIsAIControl.Raise(on);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
	if (_animator) {
		_animator->SetInt("move", -1);
	}
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
	if (_animator) {
		_animator->SetInt("move", 1);
	}
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
	_deltaDistance = distance;
	EventChangeFlyDistance.Raise(distance);
}

void GoalKeeperHorizontalFly::reset() {
	_postSaveMoveDurationDeltaTime = 0.0f;
	justFinishSaving = false;
	_isShoot = false;
	isSaving = previousIsSaving = false;
	// No slide left over from the last kick.
	const float x = _goalKeeper ? _goalKeeper->GetTransform().Position().x : 0.0f;
	beginX = endX = valX = x;
	deltaX = 0.0f;
}

// Grows by 2 for each unit of the blend value until the cap: 0 gives 0.4, 0.5 gives 1.4, and from
// 0.6 upwards the result stays at 1.6.
float GoalKeeperHorizontalFly::NaturalReach(float distance) {
	// The save stretches trunk and arms from hips set 0.2-0.5 aside; 1.6 is its longest line.
	return std::min(0.4f + 2.0f * engine::math::Clamp01(distance), 1.6f);
}

// Keys and a stick hold the keeper as a finger on a button does.
bool GoalKeeperHorizontalFly::UserHoldsKeeper() const {
	return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0) || GKHorizontalFlyDebug::HeldSide() != 0;
}

void GoalKeeperHorizontalFly::Update() {
	if (!_animator || !_goalKeeper) {
		return;
	}
	engine::Transform &t = _goalKeeper->GetTransform();
	const bool standing = Standing(*_animator);
	if (!_isShoot) {
		// With no kick running the computer's keeper must not step, so a step left over from the
		// last plan is cancelled here.
		if (_isAIControl && _animator->IsActiveAndEnabled()) {
			_animator->SetInt("move", 0);
		}
	} else if (standing) {
		// Stepping shifts the keeper, so the plan is renewed every standing frame; the last one
		// before the save fixes where the slide starts.
		calculateFlyingDistance();
	} else if (_animator->IsName("save") || _animator->IsName("save center")) {
		const float n = _animator->NormalizedTime();
		if (n < 0.5f && _superGoalKeeper) {
			calculateFlyingDistance();
		}
		normalizedTime = n;
		// The clamp keeps the figure between beginX and endX even if the curve overshoots. Only x
		// is written back, so height and depth stay as they were.
		const float x = beginX + (endX - beginX) * engine::math::Clamp01(_curve.Evaluate(n));
		engine::Vec3 p = t.Position();
		p.x = x;
		t.SetPosition(p);
		valX = x;
		isSaving = true;
		justFinishSaving = false;
	} else {
		isSaving = false;
	}
	if (previousIsSaving && !isSaving) {
		justFinishSaving = true;
	}
	previousIsSaving = isSaving;
	// The drift runs on after the save at the speed planned with the slide. When its duration is
	// over it also clears _isShoot, which ends planning for this kick.
	if (justFinishSaving) {
		const float dt = engine::Time::Delta();
		_postSaveMoveDurationDeltaTime += dt;
		if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
			_postSaveMoveDurationDeltaTime = 0.0f;
			justFinishSaving = false;
			_isShoot = false;
		}
		engine::Vec3 p = t.Position();
		p.x += dt * _postSaveMoveSpeed * _sign;
		t.SetPosition(p);
	}
	// Buttons only ever set a step, so letting go has to be noticed here; otherwise the user's
	// keeper would go on walking.
	if (!_isAIControl && standing && !UserHoldsKeeper() && _animator->IsActiveAndEnabled()) {
		_animator->SetInt("move", 0);
	}
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
	if (!_goalKeeper || !_goalKeeper->_ballTarget) {
		return;
	}
	const float keeperX = _goalKeeper->GetTransform().Position().x;
	const float diveX = _goalKeeper->DivePoint().x;
	_sign = diveX - keeperX >= 0.0f ? 1.0f : -1.0f;
	// What the dive reaches by itself: measured on the clone, which holds the stretch.
	const GoalKeeperClone *clone = GoalKeeperClone::share;
	const float near = clone ? (_goalKeeper->_direction != 0.0f ? clone->nearDistanceLeft : clone->nearDistanceRight)
							 : NaturalReach(_goalKeeper->_distance);
	const float gap = std::fabs(diveX - keeperX);
	const float reach = near + _deltaDistance;
	if (_isAIControl && _animator) {
		// Step towards the ball's side first when the dive alone would not get there.
		_animator->SetInt("move", gap > near + 0.3f * _deltaDistance ? static_cast<int>(-_sign) : 0);
	}
	// Never away from the ball: what the dive reaches by itself needs no slide.
	deltaX = std::max(0.0f, engine::math::Clamp(gap, 0.0f, reach) - near);
	beginX = keeperX;
	endX = beginX + deltaX * _sign;
	// A dive that needs no slide gets no drift either; a slide of 0.5 gives a drift speed of 1.0.
	_postSaveMoveSpeed = 2.0f * deltaX;
}

} // namespace penalty
