#pragma once
// Interpolate: easing functions in the (start, distance, elapsed, duration) form and Bezier curves
// whose every interpolation runs through an ease, for the computer taker's curved kicks.
//
// The 22 curves are the standard Penner equations of their names, taken from the engine's
// easing table; at and beyond the duration each gives start + distance.

#include "engine/core/MathUtil.h"

#include <functional>
#include <vector>

namespace penalty {

class Interpolate {
public:
	enum class EaseType : int32_t {
		Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic,
		EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint,
		EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo,
		EaseInCirc, EaseOutCirc, EaseInOutCirc,
		Count
	};
	using Function = std::function<float(float start, float distance, float elapsed, float duration)>;

	static Function		Ease(EaseType type);
	// slices + 2 points: the curve at elapsed 0, 1, ..., slices + 1 of duration slices + 1.
	static std::vector<engine::Vec3> NewBezier(const Function &ease, const std::vector<engine::Vec3> &points, int slices);
	// One point: de Casteljau's construction with every step eased.
	static engine::Vec3	Bezier(const Function &ease, const std::vector<engine::Vec3> &points, float elapsed, float duration);
};

} // namespace penalty
