#pragma once
// Camera_Script: the match's main camera: follows its target in open play and at goal kicks, and
// stands behind the taker at a corner.
//
// It sits on the main camera's object next to InGameState_Script, whose state it reads. The state
// machine sets targetOffsetPos x and y when the scene starts (watching from x = +25 in the first
// half, -25 in the second); the z offset is chosen every frame from where the target is, so near
// each goal the camera swings in front of or behind it. Runs after all frame updates.
//
// The camera never stands out behind the boards (sideLimit, endLimit), where their backs and the
// floor behind them would fill the bottom of the screen: pulled in, it rises and looks further
// into the court, so play at the near touch line sits low on the screen with the court above it.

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
	static constexpr float	kCornerBack = 7.0f;			// behind the corner taker
	static constexpr float	kCornerUp = 6.0f;
	static constexpr float	kCornerLookIn = 12.0f;		// a corner is watched towards the box, not the ball
	static constexpr float	kRisePerMetre = 0.2f;		// height gained for every metre pulled in
	static constexpr float	kLookInPerMetre = 0.25f;		// and how much further into the court it looks

	engine::Transform *		target = nullptr;			// scene: the followed object (the ball)
	Vec3					targetOffsetPos = Vec3(0.0f);
	Vec3					oldPos = Vec3(0.0f);
	float					sideLimit = 1000.0f;		// scene: |x| the camera keeps within
	float					endLimit = 1000.0f;			// scene: |z| the camera keeps within

	Vec3 &					FollowOffset() override { return targetOffsetPos; }

	// The z offset for a target standing at z: +-20 near the goal lines, 0 in midfield.
	static float			ZOffsetFor(float targetZ);

protected:
	void					Awake() override;
	void					LateUpdate() override;

private:
	void					Follow();
	void					BehindCornerTaker();
	// Pulls a camera position inside the limits, raising it and moving the look point inwards.
	void					KeepInsideBoards(Vec3 &position, Vec3 &look) const;

	InGameState_Script *	inGame = nullptr;
};

} // namespace match
