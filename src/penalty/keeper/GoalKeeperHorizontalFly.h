#pragma once
// GoalKeeperHorizontalFly: the keeper's sideways moves: stepping along the line before the dive
// (the computer towards the predicted point, the user with the two buttons), the slide of the
// whole figure during the save so its reach covers the dive's point (the predicted point, or the
// user's pick; up to the level's fly distance beyond what the dive reaches by itself), the short
// slide after it, and who controls the keeper.

#include "engine/anim/KeyframeCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "penalty/PenaltyTypes.h"

namespace engine {
class Animator;
}

namespace penalty {

class GoalKeeper;

class GoalKeeperHorizontalFly : public engine::Component {
public:
	static inline GoalKeeperHorizontalFly *share = nullptr;
	static inline engine::Event<float> EventChangeFlyDistance;
	static inline engine::Event<bool> EventChangeIsAIControl;

	GoalKeeper *			_goalKeeper = nullptr;		// scene
	engine::Animator *		_animator = nullptr;		// scene
	float					_deltaDistance = 1.0f;
	bool					_superGoalKeeper = false;
	bool					_isShoot = false;
	engine::KeyframeCurve	_curve;						// scene: slide fraction over the save's time
	bool					_isAIControl = true;
	float					deltaX = 0.0f;
	float					beginX = 0.0f;
	float					endX = 0.0f;
	float					_postSaveMoveSpeed = 1.0f;
	float					_postSaveMoveDuration = 1.0f;
	float					_postSaveMoveDurationDeltaTime = 0.0f;
	float					_sign = 1.0f;
	bool					previousIsSaving = false;
	bool					isSaving = false;
	bool					justFinishSaving = false;
	float					normalizedTime = 0.0f;
	float					valX = 0.0f;
	float					mouthHalfWidth = 3.3f;		// scene: stepping stays inside the goal mouth

	bool					IsAIControl() const { return _isAIControl; }
	void					SetIsAIControl(bool on);
	void					MoveGKToLeft();
	void					MoveGKToRight();
	void					setFlyDistance(float distance);
	void					reset();
	void					eventShoot() { _isShoot = true; }
	void					finishShoot(bool, Area) { _isShoot = false; }
	// The computer takes the keeper at the start of the shoot-out; once, whoever asks first.
	void					TakeControlAtStart();
	// Plans the slide of the coming dive from where the keeper and the dive's point stand.
	void					calculateFlyingDistance();

	// How far the dive reaches sideways by itself for a "distance" blend value, where no clone
	// measures it.
	static float			NaturalReach(float distance);

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	bool					UserHoldsKeeper() const;

	int						shootSubscription = 0;
	int						finishSubscription = 0;
	bool					controlTaken = false;
};

} // namespace penalty
