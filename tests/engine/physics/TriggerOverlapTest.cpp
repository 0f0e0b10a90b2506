// Trigger overlap tests: the shortcuts around the segment-to-box search must give the search's answer.

#include "engine/physics/TriggerOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace engine;

namespace {

// The search on its own, as every capsule and ball was once tested against a box.
btScalar PlainSearch(const btVector3 &a, const btVector3 &b, const btTransform &frame, const btVector3 &half) {
	const btTransform inv = frame.inverse();
	const btVector3 la = inv * a, lb = inv * b;
	auto at = [&](btScalar t) {
		const btVector3 p = la + (lb - la) * t;
		btScalar d = 0;
		for (int i = 0; i < 3; ++i) {
			const btScalar excess = std::fabs(p[i]) - half[i];
			if (excess > 0) {
				d += excess * excess;
			}
		}
		return d;
	};
	if ((lb - la).length2() < 1e-12f) {
		return at(0);
	}
	constexpr btScalar g = 0.6180339887f;
	btScalar lo = 0, hi = 1;
	btScalar x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
	btScalar f1 = at(x1), f2 = at(x2);
	for (int i = 0; i < 24 && f1 > 0 && f2 > 0; ++i) {
		if (f1 < f2) {
			hi = x2;
			x2 = x1;
			f2 = f1;
			x1 = hi - g * (hi - lo);
			f1 = at(x1);
		} else {
			lo = x1;
			x1 = x2;
			f1 = f2;
			x2 = lo + g * (hi - lo);
			f2 = at(x2);
		}
	}
	return std::min({ f1, f2, at(0), at(1) });
}

// Figures, balls and a thin post against boxes turned every way, from well inside to just clear:
// the answers must agree case for case, including the ones that graze the box.
TEST(TriggerOverlapTest, RoundShapesAgainstBoxesGiveTheSearchesAnswer) {
	std::mt19937 rng(7);
	std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
	std::uniform_real_distribution<float> size(0.05f, 4.0f);
	int overlapping = 0, clear = 0;
	for (int i = 0; i < 40000; ++i) {
		const btVector3 half(size(rng), size(rng), size(rng));
		btQuaternion turn(unit(rng), unit(rng), unit(rng), unit(rng) + 1.5f);
		turn.normalize();
		if (i % 3 == 0) {
			turn = btQuaternion::getIdentity();		// most of the hall's volumes stand square
		}
		const btTransform frame(turn, btVector3(unit(rng), unit(rng), unit(rng)) * 3.0f);
		const btVector3 reach = half * 1.6f + btVector3(0.5f, 0.5f, 0.5f);
		const btVector3 a = frame * btVector3(unit(rng) * reach.x(), unit(rng) * reach.y(), unit(rng) * reach.z());
		const btVector3 along(unit(rng), unit(rng), unit(rng));
		const btVector3 b = i % 4 == 0 ? a : a + along * (1.5f * size(rng));	// every fourth a ball
		const btScalar radius = i % 5 == 0 ? 0.02f : 0.3f * size(rng);

		OverlapShape round;
		round.kind = OverlapShape::Round;
		round.a = a;
		round.b = b;
		round.radius = radius;
		OverlapShape box;
		box.kind = OverlapShape::Box;
		box.frame = frame;
		box.half = half;
		const bool expected = PlainSearch(a, b, frame, half) <= radius * radius;
		ASSERT_EQ(ShapesOverlap(round, box), expected) << "case " << i;
		ASSERT_EQ(ShapesOverlap(box, round), expected) << "case " << i;
		(expected ? overlapping : clear) += 1;
	}
	EXPECT_GT(overlapping, 5000);
	EXPECT_GT(clear, 5000);
}

} // namespace
