/*
 * Picks a pass receiver by filtering the team through a window in the passer's own frame and
 * scoring those left. The user's and the computer's rules share one search and differ only in the
 * window and score they hand it.
 */
#include "match/player/PassTarget.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <functional>
#include <limits>

namespace match {

namespace {

// The team-mate with the lowest score among those in the window; the first on a tie.
engine::GameObject *BestReceiver(const engine::Transform &passer, const std::vector<engine::GameObject *> &team,
								 const std::function<bool(const engine::Vec3 &)> &inWindow,
								 const std::function<float(const engine::Vec3 &)> &score) {
	engine::GameObject *best = nullptr;
	// Starting at infinity lets the first finite score win; if nobody passes the window, the
	// result is null.
	float bestScore = std::numeric_limits<float>::infinity();
	for (engine::GameObject *mate : team) {
		if (!mate || mate == &passer.Object() || mate->Destroyed() || !mate->ActiveInHierarchy()) {
			continue;
		}
		const engine::Vec3 p = passer.InverseTransformPoint(mate->GetTransform().Position());
		if (!inWindow(p)) {
			continue;
		}
		const float s = score(p);
		if (s < bestScore) {
			bestScore = s;
			best = mate;
		}
	}
	return best;
}

} // namespace

engine::GameObject *UserPassReceiver(const engine::Transform &passer, const std::vector<engine::GameObject *> &team) {
	return BestReceiver(passer, team,
		[](const engine::Vec3 &p) { return p.z > 0.0f && std::fabs(p.x) < 5.0f && glm::length(p) < 15.0f; },
		[](const engine::Vec3 &p) { return std::fabs(p.x); });
}

// Distance counts as well as angle: a mate at x 6, z 8 scores 10 + 6 = 16 and beats one straight
// ahead at z 20.
engine::GameObject *ComputerPassReceiver(const engine::Transform &passer, const std::vector<engine::GameObject *> &team) {
	return BestReceiver(passer, team,
		[](const engine::Vec3 &p) { return p.z > 0.0f && std::fabs(p.x) < 15.0f; },
		[](const engine::Vec3 &p) { return glm::length(p) + std::fabs(p.x); });
}

engine::Vec3 PassVelocity(const engine::Vec3 &d) {
	// A 5-unit pass is raised from 7 to 15, rising at 3; a 20-unit one leaves at 28, rising at
	// 5.6.
	const float c = engine::math::Clamp(1.4f * glm::length(d), 15.0f, 40.0f);
	const engine::Vec3 dir = engine::math::Normalized(d);
	return engine::Vec3(dir.x * c, c / 5.0f, dir.z * c);
}

} // namespace match
