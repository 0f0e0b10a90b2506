#pragma once
// GoalDetermine: the judge of every kick: from the kick on it watches the ball and decides, once,
// goal (and in which zone) or no goal, raises EventFinishShoot, counts tries and goals into the
// flow, and shows where the ball went in: a growing, fading marker and the high-value zones
// flashing. Pole, on each post and the bar, tells it the ball touched the frame.
//
// A miss takes a timer running out: one second over the line outside the mouth, one second
// rolling back or standing, one second drifting wide. A goal is immediate. The ball is judged
// along its path from the last frame to this one, so a fast ball seen first behind the net at a
// low frame rate still counts when it crossed the line between the posts. A kick not judged
// within kMaxKickSeconds is a miss, so no turn can stall.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Colliders.h"
#include "penalty/PenaltyTypes.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}

namespace penalty {

class GoalDetermine : public engine::Component {
public:
	static constexpr float	kMissSeconds = 1.0f;
	static constexpr float	kMaxKickSeconds = 10.0f;
	static constexpr float	kScoreUpdateDelay = 1.5f;
	static constexpr float	kGoalEffectDelay = 1.5f;

	static inline GoalDetermine *share = nullptr;
	static inline GoalEvent	EventFinishShoot;

	engine::GameObject *	goalMarker = nullptr;		// scene: a flat disc with a tinted material
	bool					_goalCheck = false;
	engine::GameObject *	_ball = nullptr;
	engine::GameObject *	_pointLeft = nullptr;		// scene: inner x of the left post
	engine::GameObject *	_pointRight = nullptr;		// scene: inner x of the right post
	engine::GameObject *	_pointUp = nullptr;			// scene: y of the bar
	engine::GameObject *	_pointDown = nullptr;		// scene: z of the goal line
	engine::GameObject *	_pointBack = nullptr;		// scene: z of the back of the net
	engine::Bounds			_areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;	// scene
	engine::MeshRenderer *	_effectTop = nullptr;		// scene: the zones' highlight overlays
	engine::MeshRenderer *	_effectLeft = nullptr;
	engine::MeshRenderer *	_effectCornerLeft = nullptr;
	engine::MeshRenderer *	_effectCornerRight = nullptr;
	engine::MeshRenderer *	_effectRight = nullptr;
	engine::GameObject *	_poleLeft = nullptr;		// scene: the posts
	engine::GameObject *	_poleRight = nullptr;
	std::shared_ptr<engine::Material> _matCenter;		// scene: the marker's centre
	engine::Vec4			_centerNormal = engine::Vec4(1.0f, 1.0f, 1.0f, 1.0f);	// an ordinary goal
	engine::Vec4			_centerCritical = engine::Vec4(1.0f, 0.78f, 0.15f, 1.0f);	// a high-value zone
	Area					_poleArea = Area::None;
	engine::Vec3			_contactPointWithPole = engine::Vec3(0.0f);
	engine::Vec3			_posPrev = engine::Vec3(0.0f);
	engine::Vec3			_posCur = engine::Vec3(0.0f);
	float					_count1 = 0.0f;
	float					_count2 = 0.0f;
	float					_count3 = 0.0f;
	float					_distance = 0.0f;

	void					eventShoot();
	void					UpdateUI();
	void					reset();
	void					hitPole(Area poleArea, const engine::Vec3 &contactPoint);
	void					setGoalSuccesIcon(Area area, const engine::Vec3 &position);
	void					ShowGoalEffect();
	void					flashingHighScoreAreas();

	// Whether the kick being judged is the user's (it was when the ball left the foot).
	bool					KickByUser() const { return kickByUser; }
	// The zone a ball in the mouth is in (before any post it touched).
	Area					ZoneAt(const engine::Vec3 &position) const;
	// Where a ball moving from `from` to `to` entered the goal mouth; false when it did not.
	bool					EnteredMouth(const engine::Vec3 &from, const engine::Vec3 &to, engine::Vec3 &where) const;

protected:
	void					Awake() override;
	void					Start() override;
	void					OnEnable() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	void					Goal(const engine::Vec3 &where);
	void					NoGoal();
	void					WatchShortOfLine(float dt);
	void					SetTint(engine::MeshRenderer *overlay, float alpha);
	engine::Vec3			BallPosition() const;

	int						shootSubscription = 0;
	bool					kickByUser = true;
	float					watched = 0.0f;				// seconds of the current kick
};

// A post or the bar: reports the ball touching it.
class Pole : public engine::Component {
public:
	Area					_myPole = Area::None;		// scene

	void					OnCollisionEnter(const engine::Contact &contact) override;
};

} // namespace penalty
