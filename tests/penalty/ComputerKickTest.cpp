// The computer's kick: its path, its ranges, the eased curves it is sampled from.

#include "penalty/PenaltyFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/Interpolate.h"
#include "penalty/ShootAI.h"
#include "penalty/TurnReset.h"

#include <cmath>

namespace penaltytest {

using engine::Vec3;
using penalty::Direction;
using penalty::Interpolate;

// Checks one point of the curve by hand, then the sampled list that is built from it.
TEST(PenaltyInterpolate, LinearBezierIsDeCasteljau) {
	const auto linear = Interpolate::Ease(Interpolate::EaseType::Linear);
	const std::vector<Vec3> quad = { Vec3(0.0f), Vec3(1.0f, 2.0f, 0.0f), Vec3(2.0f, 0.0f, 0.0f) };
	// Time 1 of 2 is t = 0.5, where the three points weigh 1/4, 1/2 and 1/4: x = 0.5 * 1 + 0.25 *
	// 2 = 1 and y = 0.5 * 2 = 1.
	const Vec3 mid = Interpolate::Bezier(linear, quad, 1.0f, 2.0f);
	EXPECT_NEAR(mid.x, 1.0f, 1e-5f);
	EXPECT_NEAR(mid.y, 1.0f, 1e-5f);
	const std::vector<Vec3> samples = Interpolate::NewBezier(linear, quad, 10);
	// Asking for 10 gives 12 samples, with both end points of the curve among them.
	ASSERT_EQ(samples.size(), 12u);
	EXPECT_EQ(samples.front(), quad.front());
	EXPECT_NEAR(glm::length(samples.back() - quad.back()), 0.0f, 1e-5f);
}

TEST(PenaltyInterpolate, InOutCubic) {
	// The arguments are start, distance, elapsed time and duration. The second is a distance and
	// not an end value, so 2 and 4 finish at 6.
	const auto ease = Interpolate::Ease(Interpolate::EaseType::EaseInOutCubic);
	EXPECT_FLOAT_EQ(ease(2.0f, 4.0f, 0.0f, 1.0f), 2.0f);
	EXPECT_NEAR(ease(2.0f, 4.0f, 0.25f, 1.0f), 2.0f + 2.0f * 0.125f, 1e-5f);	// start + d/2 t^3, t = 0.5
	EXPECT_NEAR(ease(2.0f, 4.0f, 0.5f, 1.0f), 4.0f, 1e-5f);
	EXPECT_NEAR(ease(2.0f, 4.0f, 1.0f, 1.0f), 6.0f, 1e-5f);
	EXPECT_NEAR(ease(2.0f, 4.0f, 3.0f, 1.0f), 6.0f, 1e-5f);		// past the end: the end
	// Each curve listed before Count must begin at the start and finish at start plus distance,
	// here 1 and 1 + 2 = 3. A type added before Count is covered without a change here.
	for (int t = 0; t < static_cast<int>(Interpolate::EaseType::Count); ++t) {
		const auto e = Interpolate::Ease(static_cast<Interpolate::EaseType>(t));
		EXPECT_NEAR(e(1.0f, 2.0f, 0.0f, 1.0f), 1.0f, 1e-5f) << t;
		EXPECT_NEAR(e(1.0f, 2.0f, 1.0f, 1.0f), 3.0f, 1e-5f) << t;
	}
}

// Looks the heights up at three distances: 15.24, which gets the first band's values, 20, which
// lies between two bands, and 50, far beyond them.
TEST(PenaltyHeights, FromTheSpotTheFirstBand) {
	const penalty::ShootAI ai;
	const auto h = penalty::ShootAI::HeightsAt(ai.dataShootAI, 15.24f);
	EXPECT_FLOAT_EQ(h._yMid_Min, 2.6f);
	EXPECT_FLOAT_EQ(h._yMid_Max, 4.3f);
	EXPECT_FLOAT_EQ(h._yEnd_Max_When_Mid_Max, 0.76f);
	const auto between = penalty::ShootAI::HeightsAt(ai.dataShootAI, 20.0f);	// half way from 19 to 21
	EXPECT_NEAR(between._yEnd_Max_When_Mid_Max, 1.65f, 1e-4f);
	EXPECT_FLOAT_EQ(penalty::ShootAI::HeightsAt(ai.dataShootAI, 50.0f)._yEnd_Max_When_Mid_Max, 2.8f);
}

// Starts a shoot-out for each test and records the curve value that ShootAI announces, since
// createPath does not return it.
class ComputerKickTest : public PenaltyTest {
protected:
	void SetUp() override {
		PenaltyTest::SetUp();
		StartShootOut();
		curve = penalty::ShootAI::EventChangeCurveRange.Subscribe([this](float c) { lastCurve = c; });
	}
	void TearDown() override {
		// The handler captures this fixture while the event belongs to the class, so it has to be
		// removed before the fixture is destroyed.
		penalty::ShootAI::EventChangeCurveRange.Unsubscribe(curve);
		PenaltyTest::TearDown();
	}
	Vec3 Spot() { return Vec3(penalty::DemoShoot::kSpotX, 0.16f, penalty::DemoShoot::kSpotZ); }
	// The token that Subscribe returned, needed to unsubscribe; the curve value itself is in
	// lastCurve.
	int curve = 0;
	float lastCurve = 0.0f;
};

// Side, post distance and least bend follow the kick's settings; the path starts at z = -3.
TEST_F(ComputerKickTest, PathFollowsSideDifficultyAndCurve) {
	// Counts the Both kicks only: index 0 for those aimed at x <= 0, index 1 for those at x > 0.
	int sides[2] = { 0, 0 };
	for (int i = 0; i < 60; ++i) {
		// The remainder of i by 3 shares the 60 kicks out evenly, 20 to each direction.
		const Direction d = i % 3 == 0 ? Direction::Left : (i % 3 == 1 ? Direction::Right : Direction::Both);
		const std::vector<Vec3> path = Ball().createPath(d, 1.0f, 1.0f, Spot());
		ASSERT_FALSE(path.empty());
		EXPECT_NEAR(path.front().z, -3.0f, 1e-3f);
		const float x = Ball().AimedAt().x;
		// With both settings at 1 the aim is confined to a narrow strip, 3.3 to 3.45 from the
		// middle on either side.
		EXPECT_GE(std::fabs(x), 3.3f - 1e-4f);
		EXPECT_LE(std::fabs(x), 3.45f + 1e-4f);
		if (d == Direction::Left) {
			EXPECT_LT(x, 0.0f);
		} else if (d == Direction::Right) {
			EXPECT_GT(x, 0.0f);
		} else {
			++sides[x > 0.0f];
		}
		// The sign of the curve picks the limit, and _maxLeft is negated so that both sides
		// compare as magnitudes. The bend must reach 95% of it: a limit of 10 would ask for at
		// least 9.5.
		const float limit = lastCurve < 0.0f ? -Ball()._maxLeft : Ball()._maxRight;
		EXPECT_GE(std::fabs(lastCurve), 0.95f * limit - 1e-4f);
		EXPECT_GT(Ball().AimedAt().y, 0.1f);
		EXPECT_LT(Ball().AimedAt().y, 2.45f);
	}
	// The side is drawn at random, so at least 3 of the 20 Both kicks are asked for on each side
	// rather than an even split.
	EXPECT_GT(sides[0], 2);
	EXPECT_GT(sides[1], 2);
	// Difficulty 0: anywhere from the middle out.
	float closest = 9.0f;
	// Keeps the smallest x of 60 kicks. One below 1.5 is enough to show that the aim is no longer
	// held to the strip from 3.3 outwards.
	for (int i = 0; i < 60; ++i) {
		Ball().createPath(Direction::Right, 0.0f, 0.0f, Spot());
		closest = std::min(closest, Ball().AimedAt().x);
	}
	EXPECT_LT(closest, 1.5f);
}

// The kick flies the path: it leaves at the kick's speed and ends near the drawn point.
TEST_F(ComputerKickTest, BallFliesToTheDrawnEnd) {
	Ball().willBeShootByUser = false;
	Ball().shoot(Direction::Right, 0.0f, 0.5f);
	// Read after shoot, because the end point is drawn during that call.
	const Vec3 aimed = Ball().AimedAt();
	Engine().Step(2);
	EXPECT_NEAR(Ball().LocalVelocity().z, Ball()._zVelocity, 0.05f);
	// Stops just before z = 0, or after 120 steps if the ball never gets there, so a failed kick
	// cannot hang the test.
	for (int i = 0; i < 120 && Ball().GetTransform().Position().z < -0.3f; ++i) {
		Engine().Step();
	}
	const Vec3 at = Ball().GetTransform().Position();
	// The flight is simulated, so the ball is only expected within 0.8 sideways of the drawn
	// point.
	EXPECT_NEAR(at.x, aimed.x, 0.8f);
}

// A path that would be empty (the control limit beyond the spot) flies straight at its end point.
TEST_F(ComputerKickTest, EmptyPathFliesStraight) {
	Ball()._ballControlLimit = 30.0f;
	// Confirms that this limit really gives an empty path before the kick below relies on it.
	ASSERT_TRUE(Ball().createPath(Direction::Left, 0.0f, 0.5f, Spot()).empty());
	Ball().willBeShootByUser = false;
	Ball().shoot(Direction::Left, 0.0f, 0.5f);
	// shoot leaves a single point in the path in place of the empty one, so there is still
	// something to aim at.
	ASSERT_EQ(Ball()._ballPath.size(), 1u);
	Engine().Step(3);
	const Vec3 v = Ball().Object().GetComponent<engine::Rigidbody>()->Velocity();
	// A direction worked out from too few points could turn into NaN, which the sign checks alone
	// would not explain. Left is negative x, and the kick travels towards positive z.
	EXPECT_TRUE(engine::math::IsFinite(v));
	EXPECT_LT(v.x, 0.0f);
	EXPECT_GT(v.z, 10.0f);
}

} // namespace penaltytest
