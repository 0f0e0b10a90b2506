#pragma once
// Referee: the referee figure that trots after the ball and stands when it is near.
// RefereeTrigger: the zone the referee works in; the ball leaving it stops him.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {
class Animator;
class GameObject;
}

namespace match {

class Referee : public engine::Component {
public:
	engine::GameObject *	ball = nullptr;				// scene
	engine::Animator *		thisAnimator = nullptr;		// taken at creation
	engine::Vec3			initialTransform = engine::Vec3(0.0f);
	bool					movingState = true;			// running after the ball

	static constexpr float	kRunSpeed = 5.0f;
	static constexpr float	kStopDistance = 6.0f;		// stands closer than this
	static constexpr float	kStartDistance = 10.0f;		// runs again beyond this

	void					stopReferee();
	void					getBack();
	void					resetInvoke();

protected:
	void					Awake() override;
	void					FixedUpdate() override;
	void					LateUpdate() override;

private:
	void					Play(const char *stateName);
	bool					IsPlaying(const char *stateName) const;
};

class RefereeTrigger : public engine::Component {
public:
	Referee *				_ref = nullptr;				// scene, or the object named "Referee"

	void					OnTriggerEnter(const engine::Contact &contact) override;
	void					OnTriggerExit(const engine::Contact &contact) override;

protected:
	void					Awake() override;
};

} // namespace match
