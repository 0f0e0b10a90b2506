#pragma once
// ShootAI: the ball controller that also takes the computer's penalty. The kick is a curved path
// from the spot to a point on the goal line drawn at random (side, height, curve) within ranges
// set by the distance, a difficulty (how close to the post) and a curve level (how much it must
// bend); it is sampled as an eased Bezier curve and the ball is steered along the samples every
// frame at the kick's constant forward speed. While the user shoots, the swipe goes to Shoot.
//
// Every draw comes from the engine's seeded generator, so a seed replays a shoot-out. A path
// that comes out empty (the control limit reaching the spot) is flown straight to its end point.
// The strike may come off the foot a little off the drawn path (_mishit), so a taker sometimes
// hits the post or puts it wide or over.

#include "engine/anim/KeyframeCurve.h"
#include "penalty/Interpolate.h"
#include "penalty/Shoot.h"

#include <array>
#include <vector>

namespace penalty {

class ShootAI : public Shoot {
public:
	// One distance band of the heights a computer kick may take.
	struct DataShootAI {
		float				_distance;
		float				_yMid_Min;
		float				_yEnd_Min_When_Mid_Min;
		float				_yEnd_Max_When_Mid_Min;
		float				_yMid_Max;
		float				_yEnd_Min_When_Mid_Max;
		float				_yEnd_Max_When_Mid_Max;
	};
	// The heights of a kick from a distance: the bands blended.
	static DataShootAI	HeightsAt(const std::array<DataShootAI, 6> &table, float distance);

	static inline ShootAI *shareAI = nullptr;
	static inline engine::Event<float> EventChangeCurveRange;

	std::vector<engine::Vec3> _ballPath;
	int					_index = 0;
	bool				_isShootByAI = false;
	float				_remainTimeToNextPointZ = 0.0f;
	float				yVelocityTarget = 0.0f;
	float				angleZY = 0.0f;
	float				_maxLeft = -3.5f;
	float				_maxRight = 3.5f;
	float				_curveLevel = 0.2f;					// scene
	float				_difficulty = 0.5f;					// scene
	// How far off the drawn point a strike may end (metres at the goal, either way): no taker
	// hits the ball exactly where he meant to. 0 strikes true.
	float				_mishit = 0.0f;						// scene
	bool				willBeShootByUser = true;
	Direction			_shootDirection = Direction::Both;
	std::vector<engine::Vec3> _debugPath;
	Interpolate::EaseType easeType = Interpolate::EaseType::EaseInOutCubic;
	engine::KeyframeCurve _animationCurve;					// scene: the largest bend by distance
	std::array<DataShootAI, 6> dataShootAI = { {
		{ 16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f },
		{ 19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f },
		{ 21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f },
		{ 23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f },
		{ 27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f },
		{ 35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f },
	} };

	void				shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
	void				shoot(Direction shootDirection, float curveLevel, float difficulty);
	std::vector<engine::Vec3> createPath(Direction direction, float curveLevel, float difficulty, const engine::Vec3 &ballPosition);
	engine::Vec3		findPointInPathAtZ(const Interpolate::Function &ease, const std::vector<engine::Vec3> &points, int slide, float z) const;

	void				goalEvent(bool isGoal, Area area) override;
	void				reset() override;
	void				reset(float x, float z) override;

	// The end point of the last path drawn (where the kick was aimed).
	const engine::Vec3 &AimedAt() const { return aimedAt; }

protected:
	void				Awake() override;
	void				Start() override;
	void				Update() override;
	void				OnDestroy() override;

private:
	void				Steer();
	// The strike as it comes off the foot: the path bent off by up to _mishit at the goal end,
	// nothing at the ball.
	void				Mishit(const engine::Vec3 &ballPosition);

	engine::Vec3		aimedAt = engine::Vec3(0.0f);
};

} // namespace penalty
