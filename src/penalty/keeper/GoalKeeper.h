#pragma once
// GoalKeeper: the shoot-out keeper on its line: where it stands for each kick, the blend
// parameters its dive reads from the predicted crossing point (BallTarget), and the moment it
// dives: once per kick, as soon as the ball is within the save's lead of the goal plane (the lead
// shrinks with a low level's delay factor, so a weak keeper goes late). The computer's keeper dives
// for the predicted point; the user's for the side the user picks (GoalKeeperUserDive).
//
// It stands on the bisector of the angle the two posts make at the ball, _goalKeeperZ off the
// line. Its hands are kinematic colliders (GoalKeeperReach) that follow the figure's hand bones,
// so a dive that gets there turns the ball away.

#include "engine/anim/KeyframeCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "penalty/PenaltyTypes.h"
#include "penalty/keeper/GoalKeeperUserDive.h"

namespace engine {
class Animator;
class FigureRig;
class GameObject;
class Transform;
}

namespace penalty {

class GoalKeeper : public engine::Component {
public:
	static inline GoalKeeper *share = nullptr;
	static inline engine::Event<> EventBallHitGK;

	engine::GameObject *	_ball = nullptr;
	engine::GameObject *	_ballTarget = nullptr;
	float					_weight = 1.0f;
	engine::Animator *		_animator = nullptr;		// scene
	engine::Animator *		_animatorSave = nullptr;	// scene, optional: the measuring copy
	engine::FigureRig *		_rig = nullptr;				// scene: the figure whose hands reach
	engine::KeyframeCurve	reachCurve;					// scene: hand reach over the save's normalised time
	engine::KeyframeCurve	distanceWeight;				// scene: hand reach by the ball's distance from the goal plane
	bool					isShot = false;
	bool					isEvaluateTarget = true;
	bool					updateParams = true;
	float					hitWeight = 0.0f;
	float					_height = 0.0f;
	float					_distance = 0.0f;
	float					_direction = 0.5f;
	float					_minDistance = 0.4f;
	float					_maxDistance = 2.4f;
	float					_minHeight = 0.3f;
	float					_maxHeight = 1.8f;
	engine::Transform *		_cachedTrans = nullptr;
	float					_predictFactor = 2.0f;
	float					_startTime = 0.0f;
	float					_delayFactor = 1.0f;
	float					_goalKeeperZ = -0.5f;
	bool					updateFrame = false;
	float					_speedBall = 0.0f;
	float					_jumpDuration = 1.0f;
	float					_timeLeftForBallToReachEndPoint = 0.0f;
	bool					_isJumped = true;
	bool					_updateDirection = true;
	bool					_isShootEnd = true;
	int						_isTouchedTheBall = 1;
	// Seconds the save takes from its start to the middle of its full stretch: the lead a keeper
	// of delay factor 1 dives with.
	float					_saveLead = 0.46f;
	engine::GameObject *	_poleLeft = nullptr;		// scene: the posts the keeper stands between
	engine::GameObject *	_poleRight = nullptr;
	GoalKeeperUserDive		_userDive;

	void					reset();
	void					eventShootBegin();
	void					eventShootFinish(bool isGoal, Area area);
	void					onAnimEnd_Idle() { reset(); }
	// The ball touched the keeper (its body or its hands): the gloves and the body take most of
	// its speed, as a parry does.
	void					BallTouched(const engine::Contact &contact);
	// Where the keeper stands for a ball at `ball` between posts at `left` and `right` (ground plane).
	engine::Vec3			PlaceFor(const engine::Vec3 &ball, const engine::Vec3 &left, const engine::Vec3 &right) const;
	// The point the dive and its slide go for: the predicted crossing point in the computer's
	// hands; in the user's, the point on the side the user picked, at the height the ball comes.
	engine::Vec3			DivePoint();
	bool					UserKeeps() const;

	void					OnCollisionEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;
	void					FixedUpdate() override;
	void					LateUpdate() override;
	void					OnDestroy() override;

private:
	float					ReachWeight() const;
	void					ReachForTheBall();
	void					EvaluateTarget();
	void					FeedParameters();
	void					CheckDive();
	void					CheckUserDive(float timeLeft);
	void					Dive(bool center, float startTime);
	void					SetOnBoth(const char *name, float value);

	int						shootSubscription = 0;
	int						finishSubscription = 0;
};

// One of the keeper's hands as the ball meets it: a kinematic sphere kept on a bone of the figure.
class GoalKeeperReach : public engine::Component {
public:
	static constexpr float	kHandSpeed = 10.0f;			// m/s a hand may move at most
	static constexpr float	kGloveGrip = 0.45f;			// of its speed the ball keeps off the keeper
	engine::Transform *		bone = nullptr;				// scene
	engine::Transform *		otherBone = nullptr;		// scene, optional: then midway between the two

	void					OnCollisionEnter(const engine::Contact &contact) override;

protected:
	void					FixedUpdate() override;
};

} // namespace penalty
