#pragma once
// Shoot: the ball of the shoot-out: turns the user's swipe into a kick, bends the ball with a
// continued swipe (after-touch), keeps its forward speed constant in flight, puts it back on the
// spot for each turn and tells the scene through its static events.
//
// The swipe: a finger (or the mouse) that moves up the screen from where it touched by at least
// minDistance kicks at once, towards the point of the pitch under the finger, rising with the
// upward travel. The ball's parent is the aiming frame, turned at each reset so its forward axis
// points from the spot to the goal centre (the origin; kicks travel towards +z).
//
// Guards the game needs beyond the plain rules: a swipe is read only while time runs and never
// one that began on a UI element; the aimed point must lie in front of the ball, and the sideways
// ratio is held to a goal's width either side of the centre; with no screen (minimised, under
// kSmallestScreen pixels) no factor
// is recomputed and no swipe read; the after-touch adds at most kAfterTouchLift up and
// kAfterTouchSide sideways per kick.
//
// The scene holds exactly one ball controller, a ShootAI (the computer's kick).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "penalty/PenaltyTypes.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
class TrailRenderer;
class Transform;
}

namespace penalty {

class PaneltyGamePlay;

class Shoot : public engine::Component {
public:
	static constexpr float	kAfterTouchLift = 4.0f;		// m/s the after-touch may add upwards in one kick
	static constexpr float	kAfterTouchSide = 6.0f;		// m/s it may add sideways either way
	static constexpr float	kRayLength = 100.0f;
	static constexpr int	kSmallestScreen = 16;		// pixels; a minimised window reports less (or 0)

	static inline Shoot *	share = nullptr;
	static inline engine::Event<> EventShoot;
	static inline engine::Event<float> EventChangeSpeedZ;
	static inline engine::Event<float> EventChangeBallZ;
	static inline engine::Event<float> EventChangeBallX;
	static inline engine::Event<float> EventChangeBallLimit;
	static inline engine::Event<const engine::Contact &> EventOnCollisionEnter;
	static inline engine::Event<> EventDidPrepareNewTurn;

	PaneltyGamePlay *		paneltyGamePlay = nullptr;	// scene
	float					_ballControlLimit = 4.0f;	// scene: after-touch ends once the ball passes z = -limit
	engine::GameObject *	_ballTarget = nullptr;		// scene: the aim marker
	engine::Vec2			beginPos = engine::Vec2(0.0f);
	bool					_isShoot = false;
	float					minDistance = 100.0f;
	engine::Rigidbody *		_ball = nullptr;			// scene
	float					factorUp = 0.012f;
	float					factorDown = 0.003f;
	float					factorLeftRight = 0.025f;
	float					factorLeftRightMultiply = 0.8f;
	float					_zVelocity = 24.0f;
	engine::Camera *		_mainCam = nullptr;
	float					factorUpConstant = 16.32f;
	float					factorDownConstant = 5.76f;
	float					factorLeftRightConstant = 15.04f;
	engine::GameObject *	_ballShadow = nullptr;		// scene
	float					_speedMin = 18.0f;
	float					_speedMax = 30.0f;
	float					_distanceMinZ = 16.5f;
	float					_distanceMaxZ = 35.0f;
	float					_distanceMinX = -25.0f;
	float					_distanceMaxX = 25.0f;
	bool					_isShooting = true;
	bool					_canControlBall = true;
	engine::GameObject *	_cachedTrans = nullptr;
	bool					_enableTouch = true;		// scene
	float					screenWidth = 0.0f;
	float					screenHeight = 0.0f;
	engine::Vec2			_prePos = engine::Vec2(0.0f);
	engine::Vec2			_curPos = engine::Vec2(0.0f);
	engine::Transform *		_ballParent = nullptr;
	bool					_isInTutorial = false;
	engine::Vec3			ballVelocity = engine::Vec3(0.0f);
	float					_ballPostitionZ = -22.0f;
	float					_ballPostitionX = 0.0f;
	engine::TrailRenderer *	_effect = nullptr;			// scene
	float					goalHalfWidth = 3.65f;		// scene: bounds the sideways aim

	float					BallPositionZ() const { return _ballPostitionZ; }
	float					BallPositionX() const { return _ballPostitionX; }

	void					calculateFactors();
	virtual void			goalEvent(bool isGoal, Area area);
	virtual void			reset();
	virtual void			reset(float x, float z);
	void					mouseBegin(const engine::Vec2 &position);
	void					mouseMove(const engine::Vec2 &position);
	void					mouseEnd() {}
	void					enableTouch() { _enableTouch = true; }
	void					disableTouch();
	void					enableEffect();

	// The ball's velocity seen in the aiming frame, and set from it.
	engine::Vec3			LocalVelocity() const;
	void					SetLocalVelocity(const engine::Vec3 &v);
	// The sideways ratio of a kick at a point of the pitch, in the ball's frame; false when the
	// point does not lie in front of the ball.
	bool					AimRatio(const engine::Vec3 &worldPoint, float &ratio) const;

	void					OnCollisionEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;
	void					FixedUpdate() override;
	void					LateUpdate() override;
	void					OnDestroy() override;

	// The user's swipe and the steady flight: the frame step of the plain ball controller.
	void					SwipeAndFly();

private:
	void					Kick(const engine::Vec2 &swipe);
	void					AfterTouch();
	bool					SwipeAllowed() const;

	int						finishSubscription = 0;
	int						fingerAtBegin = -1;			// the finger of the current touch
	bool					touchOnUi = false;			// the current touch began on a UI element
	engine::Vec2			afterTouchAdded = engine::Vec2(0.0f);	// sideways and upwards so far
};

} // namespace penalty
