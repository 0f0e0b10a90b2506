/*
 * Scalar, vector and rotation helpers that take and return angles in degrees and convert to
 * radians around the glm and standard calls. Inputs too short to have a direction get a fixed
 * answer instead of a division by zero. Rotations share one convention, x right, y up and z
 * forward, so Euler, ToEuler and LookRotation agree.
 */
#include "engine/core/MathUtil.h"

namespace engine::math {

float SmoothDamp(float current, float target, float &velocity, float smoothTime, float deltaTime, float maxSpeed) {
	// Critically damped spring (Game Programming Gems 4, 1.10); stable for any frame time.
	smoothTime = std::max(0.0001f, smoothTime);
	const float omega = 2.0f / smoothTime;
	const float x = omega * deltaTime;
	// Approximates exp(-x) without calling it. From 0 to 10 at rest, with smoothTime 1, deltaTime
	// 0.5 and no speed limit reached, x is 1, decay about 0.368, the result about 2.63 and the
	// velocity about 7.37.
	const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
	const float maxChange = maxSpeed * smoothTime;
	// Limiting the gap limits the pull: a far target is treated as one maxChange away. The
	// overshoot test below still uses the real target.
	const float change = Clamp(current - target, -maxChange, maxChange);
	const float clampedTarget = current - change;
	const float temp = (velocity + omega * change) * deltaTime;
	velocity = (velocity - omega * temp) * decay;
	float result = clampedTarget + (change + temp) * decay;
	// Never overshoot the target.
	if ((target - current > 0.0f) == (result > target)) {
		result = target;
		velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
	}
	return result;
}

Vec3 SmoothDamp(const Vec3 &current, const Vec3 &target, Vec3 &velocity, float smoothTime, float deltaTime) {
	return Vec3(SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
				SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
				SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime));
}

Vec3 MoveTowards(const Vec3 &cur, const Vec3 &target, float maxDistance) {
	const Vec3 d = target - cur;
	const float len = glm::length(d);
	// The length test also keeps the division below away from zero.
	if (len <= maxDistance || len < kEpsilon) {
		return target;
	}
	return cur + d / len * maxDistance;
}

Vec3 Normalized(const Vec3 &v) {
	const float len = glm::length(v);
	return len > kEpsilon ? v / len : Vec3(0.0f);
}

Vec3 ClampMagnitude(const Vec3 &v, float maxLength) {
	const float len = glm::length(v);
	return len > maxLength && len > kEpsilon ? v * (maxLength / len) : v;
}

float Angle(const Vec3 &from, const Vec3 &to) {
	// The product of both lengths, from a single square root.
	const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
	if (denom < kEpsilon) {
		return 0.0f;
	}
	// Rounding can push the ratio just past 1, where acos would return NaN.
	return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vec3 &from, const Vec3 &to, const Vec3 &axis) {
	const float a = Angle(from, to);
	// From +x to +y the cross product is +z, so axis +z gives 90 and axis -z gives -90.
	return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

Quat Euler(const Vec3 &degrees) {
	const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, Vec3(1, 0, 0));
	const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, Vec3(0, 1, 0));
	const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, Vec3(0, 0, 1));
	// The rightmost factor acts first: z, then x, then y.
	return qy * qx * qz;
}

Vec3 ToEuler(const Quat &qIn) {
	// Inverse of Euler(): q = qy * qx * qz.
	const Quat q = glm::normalize(qIn);
	const glm::mat3 m = glm::mat3_cast(q);
	// m[col][row]; for R = Ry*Rx*Rz the element (row 1, col 2) is -sin(x).
	const float sx = Clamp(-m[2][1], -1.0f, 1.0f);
	float x = std::asin(sx);
	float y, z;
	if (std::fabs(sx) < 0.9999f) {
		y = std::atan2(m[2][0], m[2][2]);
		z = std::atan2(m[0][1], m[1][1]);
	} else {
		// Within about a degree of straight up or down, y and z turn about the same line and
		// cannot be told apart, so z is set to 0 and y takes the whole turn.
		y = std::atan2(-m[0][2], m[0][0]);
		z = 0.0f;
	}
	// Angles come back from 0 up to 360, so a pitch of -30 reads as 330.
	auto wrap = [](float rad) { return Repeat(rad * kRad2Deg, 360.0f); };
	return Vec3(wrap(x), wrap(y), wrap(z));
}

Quat AngleAxis(float degrees, const Vec3 &axis) { return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis)); }

Quat LookRotation(const Vec3 &forwardIn, const Vec3 &upIn) {
	const Vec3 f = Normalized(forwardIn);
	if (glm::length(f) < kEpsilon) {
		return Quat(1, 0, 0, 0);
	}
	Vec3 r = glm::cross(upIn, f);
	if (glm::length(r) < kEpsilon) {
		// Looking straight up or down: any right at right angles will do.
		r = glm::cross(Vec3(0, 0, 1), f);
		if (glm::length(r) < kEpsilon) {
			r = Vec3(1, 0, 0);
		}
	}
	r = glm::normalize(r);
	// Up is worked out again from the other two axes, so the matrix stays orthogonal even when
	// upIn leans towards forward.
	const Vec3 u = glm::cross(f, r);
	glm::mat3 m(r, u, f);	// columns: right (+x), up (+y), forward (+z)
	return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat &a, const Quat &b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat &a, const Quat &b) {
	// q and -q are the same rotation, so the sign of the dot product is dropped.
	const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
	return d > 1.0f - kEpsilon ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat RotateTowards(const Quat &from, const Quat &to, float maxDegrees) {
	const float angle = Angle(from, to);
	if (angle < kEpsilon) {
		return to;
	}
	// Turns the step into a fraction of the way: 30 degrees of a 90 degree gap is one third, and
	// the cap at 1 stops it at the target.
	return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace engine::math
