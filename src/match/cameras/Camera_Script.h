#pragma once
// Camera_Script: the match's main camera: follows its target in open play and at goal kicks, and
// stands behind the taker at a corner.
//
// It sits on the main camera's object next to InGameState_Script, whose state it reads. The state
// machine sets targetOffsetPos x and y when the scene starts (watching from x = +25 in the first
// half, -25 in the second); the z offset is chosen every frame from where the target is, so near
// each goal the camera swings in front of or behind it. Runs after all frame updates.

#include "engine/core/Component.h"
#include "match/MatchHooks.h"

namespace engine {
class Transform;
}

namespace match {

class InGameState_Script;

using engine::Vec3;

class Camera_Script : public engine::Component, public MatchFollowCamera {
public:
	static constexpr float	kFollowFactor = 0.05f;		// share of the way moved each frame
	static constexpr float	kCornerBack = 12.0f;		// behind the corner taker
	static constexpr float	kCornerUp = 2.0f;

	engine::Transform *		target = nullptr;			// scene: the followed object (the ball)
	Vec3					targetOffsetPos = Vec3(0.0f);
	Vec3					oldPos = Vec3(0.0f);

	Vec3 &					FollowOffset() override { return targetOffsetPos; }

	// The z offset for a target standing at z: +-20 near the goal lines, 0 in midfield.
	static float			ZOffsetFor(float targetZ);

protected:
	void					Awake() override;
	void					LateUpdate() override;

private:
	void					Follow();
	void					BehindCornerTaker();

	InGameState_Script *	inGame = nullptr;
};

} // namespace match
