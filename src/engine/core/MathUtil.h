#pragma once
// MathUtil: the scalar and vector helpers game code reaches for every frame.
//
// World axes: y is up, a transform's forward is its local +z and its right is local +x; positive
// rotation about y turns forward towards right. Angles in the game's interfaces are degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

constexpr float	kPi = 3.14159265358979f;
constexpr float	kDeg2Rad = kPi / 180.0f;
constexpr float	kRad2Deg = 180.0f / kPi;
constexpr float	kEpsilon = 1e-6f;

inline float	Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float	Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float	Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float	InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float	MoveTowards(float cur, float target, float maxDelta) {
					return std::fabs(target - cur) <= maxDelta ? target : cur + std::copysign(maxDelta, target - cur);
				}
inline bool		Approximately(float a, float b) { return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f); }
inline float	Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float	PingPong(float t, float length) { t = Repeat(t, length * 2.0f); return length - std::fabs(t - length); }
inline float	Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float	DeltaAngle(float from, float to) { float d = Repeat(to - from, 360.0f); return d > 180.0f ? d - 360.0f : d; }
inline float	LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float	SmoothStep(float from, float to, float t) { t = Clamp01(t); t = t * t * (3.0f - 2.0f * t); return from + (to - from) * t; }
float			SmoothDamp(float current, float target, float &velocity, float smoothTime, float deltaTime,
						   float maxSpeed = INFINITY);

inline Vec3		Lerp(const Vec3 &a, const Vec3 &b, float t) { return a + (b - a) * Clamp01(t); }
Vec3			MoveTowards(const Vec3 &cur, const Vec3 &target, float maxDistance);
Vec3			SmoothDamp(const Vec3 &current, const Vec3 &target, Vec3 &velocity, float smoothTime, float deltaTime);
inline float	Distance(const Vec3 &a, const Vec3 &b) { return glm::length(a - b); }
Vec3			Normalized(const Vec3 &v);	// zero stays zero
Vec3			ClampMagnitude(const Vec3 &v, float maxLength);
float			Angle(const Vec3 &from, const Vec3 &to);				// 0..180 degrees
float			SignedAngle(const Vec3 &from, const Vec3 &to, const Vec3 &axis);

// Rotations built the way game code speaks of them: Euler degrees applied z, then x, then y.
Quat			Euler(const Vec3 &degrees);
inline Quat		Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
Vec3			ToEuler(const Quat &q);										// each 0..360
Quat			AngleAxis(float degrees, const Vec3 &axis);
Quat			LookRotation(const Vec3 &forward, const Vec3 &up = Vec3(0, 1, 0));
Quat			Slerp(const Quat &a, const Quat &b, float t);
Quat			RotateTowards(const Quat &from, const Quat &to, float maxDegrees);
float			Angle(const Quat &a, const Quat &b);

inline bool		IsFinite(const Vec3 &v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace math
} // namespace engine
