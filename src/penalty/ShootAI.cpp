/*
 * Plays the computer's kick on top of the plain ball controller. shoot draws an end point and a
 * curved path to it, and Steer then bends the velocity towards one path point after another. The
 * path is stored from the goal back to the ball, so _index starts at the last entry and counts
 * down. While the computer keeps goal and the user is to shoot, Update runs the inherited swipe
 * handling instead.
 */
#include "penalty/ShootAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"

#include <cmath>

namespace penalty {

using engine::Random;
using engine::Vec3;
using engine::math::Lerp;

namespace {

constexpr float kPostX = 3.45f;			// the farthest a kick is aimed from the centre
constexpr float kMaxCurve = 3.5f;
constexpr int	kSlices = 10;
constexpr float kPathStartZ = -3.0f;	// steering ends where the curve passes this z

} // namespace

void ShootAI::Awake() {
	Shoot::Awake();
	shareAI = this;
	_ballPath.clear();
	_shootDirection = Direction::Both;
}

void ShootAI::Start() {
	Shoot::Start();
	_isShootByAI = false;
	// The first kick leaves the scene's spot aimed and paced like every later one.
	reset(_ballPostitionX, _ballPostitionZ);
}

void ShootAI::OnDestroy() {
	Shoot::OnDestroy();
	if (shareAI == this) {
		shareAI = nullptr;
	}
}

// _isShootByAI may stay set, but Update steers only while _isShooting is set too.
void ShootAI::goalEvent(bool, Area) {
	_isShooting = false;
	_canControlBall = false;
}

void ShootAI::reset() { _isShootByAI = false; }

void ShootAI::reset(float x, float z) {
	Shoot::reset(x, z);
	_isShootByAI = false;
}

void ShootAI::Update() {
	// With no keeper instance the computer counts as keeping, so the user can still shoot.
	const bool computerKeeps = !GoalKeeperHorizontalFly::share || GoalKeeperHorizontalFly::share->IsAIControl();
	if (computerKeeps && willBeShootByUser) {
		SwipeAndFly();
		return;
	}
	if (_isShooting && _isShootByAI) {
		Steer();
	}
}

void ShootAI::Steer() {
	const float ballZ = GetTransform().Position().z;
	// A long frame can carry the ball past several points, so all those behind it are skipped at
	// once. The loop stops at 0, which leaves the test below true only when the last point is
	// passed too.
	while (_index > 0 && ballZ > _ballPath[static_cast<size_t>(_index)].z) {
		--_index;
	}
	if (ballZ > _ballPath[static_cast<size_t>(_index)].z && --_index < 0) {
		_isShootByAI = false;		// the path is used up: the ball flies on by itself
		return;
	}
	const Vec3 target = _ballPath[static_cast<size_t>(_index)];
	const Vec3 targetLocal = _ballParent ? _ballParent->InverseTransformPoint(target) : target;
	// Both positions are in the parent's space, so the angles below are relative to the aiming
	// frame.
	const Vec3 d = engine::math::Normalized(targetLocal - GetTransform().LocalPosition());
	const float ax = std::atan2(d.x, d.z);
	const float az = std::atan2(d.y, d.z);
	// The upward speed of a straight line to the point: 1 up over 10 forward at a speed of 24
	// needs 2.4.
	const float vyT = _zVelocity * std::tan(az);
	yVelocityTarget = vyT;
	angleZY = az * engine::math::kRad2Deg;
	Vec3 v = LocalVelocity();
	// Still at the spot the ball has no forward speed: it leaves pointing at the first point.
	float f = std::fabs(target.z - GetTransform().Position().z) / v.z;
	if (!std::isfinite(f)) {
		f = 1.0f;
	}
	_remainTimeToNextPointZ = f;
	// The seconds left to the point serve as the blend weight: 2.4 away at a speed of 24 gives
	// 0.1, so this frame makes a tenth of the correction.
	v = Vec3(Lerp(v.x, _zVelocity * std::tan(ax), f), Lerp(v.y, vyT, f), _zVelocity);
	SetLocalVelocity(v);
}

// ---- the kick ----

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
	EventShoot.Raise();
	_isShootByAI = true;
	_ballPath.clear();
	_ballPath = createPath(shootDirection, curveLevel, difficulty, GetTransform().Position());
	if (_ballPath.empty()) {
		_ballPath.push_back(aimedAt);	// nothing to steer along: straight at the end point
	}
	Mishit(GetTransform().Position());
	_index = static_cast<int>(_ballPath.size()) - 1;
}

// The error grows along the path, from nothing at the ball to its full size at the goal line. With
// the ball at z -22, a point at z -11 gets half. The early return also keeps the division by
// -ball.z away from zero.
void ShootAI::Mishit(const Vec3 &ball) {
	if (_mishit <= 0.0f || ball.z >= 0.0f) {
		return;
	}
	const Vec3 off(Random::Range(-_mishit, _mishit), Random::Range(-_mishit, _mishit) * 0.6f, 0.0f);
	for (Vec3 &p : _ballPath) {
		p += off * engine::math::Clamp01((p.z - ball.z) / -ball.z);
	}
	aimedAt += off;
}

// Rows must be in strictly rising order of distance, or the division below fails. Past the last
// row its heights are used unchanged. The loop bound keeps i + 1 inside the table.
ShootAI::DataShootAI ShootAI::HeightsAt(const std::array<DataShootAI, 6> &table, float dist) {
	if (dist > table.back()._distance) {
		return table.back();
	}
	size_t i = 0;
	while (i + 2 < table.size() && dist > table[i + 1]._distance) {
		++i;
	}
	const DataShootAI &a = table[i];
	const DataShootAI &b = table[i + 1];
	const float u = (dist - a._distance) / (b._distance - a._distance);
	return { Lerp(a._distance, b._distance, u),
			 Lerp(a._yMid_Min, b._yMid_Min, u),
			 Lerp(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min, u),
			 Lerp(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min, u),
			 Lerp(a._yMid_Max, b._yMid_Max, u),
			 Lerp(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max, u),
			 Lerp(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max, u) };
}

std::vector<Vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty, const Vec3 &p) {
	const float dist = glm::length(engine::Vec2(std::fabs(p.x), std::fabs(p.z)));
	const int side = direction == Direction::Both ? Random::Range(0, 2) : static_cast<int>(direction);

	// A higher arc in the middle goes with a lower finish.
	const DataShootAI h = HeightsAt(dataShootAI, dist);
	const float yMid = Random::Range(h._yMid_Min, h._yMid_Max);
	// The drawn height's place in its range: 3 between 2 and 4 gives 0.5, so the finish is drawn
	// between bounds halfway between the low-arc and high-arc ones. The two middle heights must
	// differ.
	const float w = std::fabs(yMid - h._yMid_Min) / std::fabs(h._yMid_Max - h._yMid_Min);
	const float lo = Lerp(h._yEnd_Min_When_Mid_Min, h._yEnd_Min_When_Mid_Max, w);
	const float hi = Lerp(h._yEnd_Max_When_Mid_Min, h._yEnd_Max_When_Mid_Max, w);
	const float yEnd = Random::Range(lo, hi);

	// A higher difficulty pushes the kick towards the post.
	const float m = Lerp(0.0f, 3.3f, difficulty);
	// Difficulty 0 allows anything from the centre to 3.45 on the chosen side, 0.5 starts at 1.65,
	// and 1 leaves only 3.3 to 3.45.
	const float xEnd = side == 1 ? Random::Range(m, kPostX) : Random::Range(-kPostX, -m);
	const Vec3 end(xEnd, yEnd, 0.0f);
	aimedAt = end;

	// A kick aimed near one post may bend only a little further towards it.
	const float pz = std::fabs(p.z);
	if (pz > 32.0f) {
		_maxLeft = -kMaxCurve;
		_maxRight = kMaxCurve;
	} else {
		// Maps a distance of 16.5 to 0 and 32 to 1 on the curve.
		const float c = _animationCurve.Evaluate((pz - 16.5f) / 15.5f);
		const float mc = Lerp(0.0f, kMaxCurve, c);
		_maxRight = Lerp(kMaxCurve, mc, xEnd / 3.4f);
		_maxLeft = Lerp(-kMaxCurve, -mc, xEnd / -3.4f);
	}
	// curveLevel 0 draws a bend between none and the bound; 1 draws it from the outer twentieth.
	const float k = Lerp(0.0f, 0.95f, curveLevel);
	const float a = Random::Range(_maxLeft, k * _maxLeft);
	const float b = Random::Range(k * _maxRight, _maxRight);
	const float offset = Random::Range(0, 2) == 0 ? a : b;
	EventChangeCurveRange.Raise(offset);

	// The bend sits 11 ahead of a far ball and halfway to the goal for a nearer one; at z -22 both
	// give -11.
	const float zMid = p.z < -22.0f ? p.z + 11.0f : (p.z + 0.0f) * 0.5f;
	const std::vector<Vec3> control = { end, Vec3((p.x + xEnd) * 0.5f + offset, yMid, zMid), p };
	const Interpolate::Function ease = Interpolate::Ease(easeType);
	const Vec3 q = findPointInPathAtZ(ease, control, kSlices, kPathStartZ);

	const std::vector<Vec3> samples = Interpolate::NewBezier(ease, control, kSlices);
	_debugPath.clear();
	_debugPath.push_back(Vec3(0.0f));
	_debugPath.insert(_debugPath.end(), samples.begin(), samples.end());
	std::vector<Vec3> path;
	for (const Vec3 &s : samples) {
		if (s.z < -_ballControlLimit) {
			path.push_back(s);
		}
	}
	// Samples at or beyond the control limit were left out, so this one point closes the path at
	// the goal end.
	path.insert(path.begin(), q);
	// Drops the sample nearest the ball's start. If the closing point was alone, the path comes
	// back empty and shoot aims straight at aimedAt.
	path.pop_back();
	return path;
}

// Samples run from the goal to the ball, so the first one below z and its predecessor enclose it.
// For z -3 between samples at -4 and -2 the result is their midpoint. If no sample lies below z,
// the origin is returned.
Vec3 ShootAI::findPointInPathAtZ(const Interpolate::Function &ease, const std::vector<Vec3> &points, int slide, float z) const {
	const std::vector<Vec3> s = Interpolate::NewBezier(ease, points, slide);
	for (size_t j = 0; j < s.size(); ++j) {
		if (s[j].z < z) {
			if (j == 0) {
				return s[0];
			}
			const Vec3 &a = s[j];
			const Vec3 &b = s[j - 1];
			return engine::math::Lerp(a, b, (z - a.z) / (b.z - a.z));
		}
	}
	return Vec3(0.0f);
}

} // namespace penalty
