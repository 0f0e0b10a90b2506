/*
 * Wraps the engine's easing curves as four-argument functions, and builds Bezier points by easing
 * between neighbouring control points, round after round, until one is left.
 */
#include "penalty/Interpolate.h"

#include "engine/tween/Ease.h"

#include <algorithm>

namespace penalty {

Interpolate::Function Interpolate::Ease(EaseType type) {
	// The engine's table starts with the same 22 curves in the same order.
	const int index = std::clamp(static_cast<int>(type), 0, static_cast<int>(EaseType::Count) - 1);
	const engine::Ease ease = static_cast<engine::Ease>(index);
	return [ease](float start, float distance, float elapsed, float duration) {
		// A zero duration counts as finished, which also avoids dividing by it.
		const float t = duration > 0.0f ? elapsed / duration : 1.0f;
		return start + distance * engine::Evaluate(ease, t);
	};
}

std::vector<engine::Vec3> Interpolate::NewBezier(const Function &ease, const std::vector<engine::Vec3> &points, int slices) {
	std::vector<engine::Vec3> out;
	const float duration = static_cast<float>(slices + 1);
	for (int i = 0; i <= slices + 1; ++i) {
		out.push_back(Bezier(ease, points, static_cast<float>(i), duration));
	}
	return out;
}

engine::Vec3 Interpolate::Bezier(const Function &ease, const std::vector<engine::Vec3> &points, float elapsed, float duration) {
	// With no points, size() - 1 below would wrap round to a huge index.
	if (points.empty()) {
		return engine::Vec3(0.0f);
	}
	std::vector<engine::Vec3> p = points;
	for (size_t j = p.size() - 1; j >= 1; --j) {
		for (size_t i = 0; i < j; ++i) {
			for (int c = 0; c < 3; ++c) {
				// The upward order matters: p[i + 1] still holds the previous round's value when
				// p[i] is overwritten. Three points take two rounds, from 3 to 2 and from 2 to 1.
				p[i][c] = ease(p[i][c], p[i + 1][c] - p[i][c], elapsed, duration);
			}
		}
	}
	return p[0];
}

} // namespace penalty
