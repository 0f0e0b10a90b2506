// The swipe: what kicks, what does not, the after-touch and the aim's bounds.

#include "penalty/PenaltyFixture.h"

#include "app/autoplay/PenaltyAutoplay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiDriver.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"

#include <cmath>

namespace penaltytest {

using engine::Vec2;
using engine::Vec3;

class ShotTest : public PenaltyTest {
protected:
	void SetUp() override {
		PenaltyTest::SetUp();
		StartShootOut();
		// The taker has stepped up; the ball waits for the swipe.
		Engine().StepSeconds(1.0f);
		shots = penalty::Shoot::EventShoot.Subscribe([this] { ++kicked; });
	}
	void TearDown() override {
		penalty::Shoot::EventShoot.Unsubscribe(shots);
		PenaltyTest::TearDown();
	}
	engine::ScriptedInput &Fingers() { return engine::Input::Scripted(); }
	// A finger down at `from`, one frame later at `to`, held there.
	void Swipe(const Vec2 &from, const Vec2 &to) {
		Fingers().TouchBegin(kFinger, from);
		Engine().Step();
		Fingers().TouchMove(kFinger, to);
		Engine().Step(2);
	}
	Vec3 Velocity() { return Ball().Object().GetComponent<engine::Rigidbody>()->Velocity(); }
	Vec2 ScreenOf(const Vec3 &world) {
		const Vec3 s = Ball()._mainCam->WorldToScreenPoint(world);
		return Vec2(s.x, s.y);
	}

	static constexpr int kFinger = 3;
	int shots = 0;
	int kicked = 0;
};

TEST_F(ShotTest, UpwardSwipeOverThePitchKicksTowardsIt) {
	Vec2 from, to;
	ASSERT_TRUE(app::PenaltyAutoplay::PlanSwipe(Vec3(2.0f, 1.0f, 0.0f), from, to));
	Swipe(from, to);
	EXPECT_EQ(kicked, 1);
	EXPECT_TRUE(Ball()._isShoot);
	const Vec3 v = Velocity();
	EXPECT_GT(v.z, 15.0f);
	EXPECT_GT(v.x, 0.5f);		// towards the right of the goal
	EXPECT_GT(v.y, 0.5f);
	// It flies on at the kick's forward speed.
	Engine().Step(10);
	EXPECT_NEAR(Ball().LocalVelocity().z, Ball()._zVelocity, 0.05f);
}

// Downwards, too short, from a button, or while the game stands still: no kick.
TEST_F(ShotTest, SwipesThatDoNotKick) {
	const Vec2 to = ScreenOf(Vec3(0.0f, 0.0f, -1.0f));
	Swipe(to + Vec2(0.0f, 200.0f), to);									// downwards
	Fingers().TouchEnd(kFinger);
	Engine().Step();
	Swipe(to - Vec2(0.0f, Ball().minDistance * 0.8f), to);				// shorter than minDistance
	Fingers().TouchEnd(kFinger);
	Engine().Step();
	engine::UiDriver::Find("ControlButtons/KeeperLeftButton")->SetActive(true);
	Engine().Step();
	const engine::UiRect button = engine::UiDriver::RectOf("ControlButtons/KeeperLeftButton");
	ASSERT_LT(button.Center().y, to.y - 100.0f);
	Swipe(button.Center(), to);											// from a button
	Fingers().TouchEnd(kFinger);
	engine::UiDriver::Find("ControlButtons/KeeperLeftButton")->SetActive(false);
	Engine().Step();
	EXPECT_EQ(kicked, 0);
	engine::Time::SetScale(0.0f);										// paused
	Swipe(to - Vec2(0.0f, 250.0f), to);
	EXPECT_EQ(kicked, 0);
	Fingers().TouchEnd(kFinger);
	engine::Time::SetScale(1.0f);
	Engine().Step(2);
	// The same swipe with the game running kicks.
	Swipe(to - Vec2(0.0f, 250.0f), to);
	EXPECT_EQ(kicked, 1);
}

// Between a judged kick and the change of roles the ball is back on the spot, but it is nobody's
// to kick: a swipe then would take the computer's turn for the user and leave the shoot-out
// waiting for a kick that never comes.
TEST_F(ShotTest, TheBallOnTheSpotBetweenTurnsIsNotTheUsers) {
	const Vec2 to = ScreenOf(Vec3(0.0f, 0.0f, -1.0f));
	Swipe(to - Vec2(0.0f, 250.0f), to);
	Fingers().TouchEnd(kFinger);
	ASSERT_EQ(kicked, 1);
	for (int frame = 0; frame < 600 && Ball()._isShoot; ++frame) {
		Engine().Step();
	}
	ASSERT_FALSE(Ball()._isShoot) << "the ball never came back to the spot";
	ASSERT_TRUE(Flow().isKickMode) << "the roles changed before the ball was back";
	Swipe(to - Vec2(0.0f, 250.0f), to);
	Fingers().TouchEnd(kFinger);
	EXPECT_EQ(kicked, 1);
	Engine().StepSeconds(8.0f);
	EXPECT_EQ(Flow().PlayerTries, 1);
	EXPECT_EQ(Flow().OpponentTries, 1) << "the computer's kick was never judged";
}

// The sideways ratio: the point must lie in front of the ball, and the aim stays within a goal's
// width either side of the centre.
TEST_F(ShotTest, AimRatioBounds) {
	const Vec3 ball = Ball().GetTransform().Position();
	float r = 99.0f;
	EXPECT_FALSE(Ball().AimRatio(Vec3(ball.x + 5.0f, 0.0f, ball.z), r));		// level with the ball
	EXPECT_FALSE(Ball().AimRatio(Vec3(ball.x + 1.0f, 0.0f, ball.z - 3.0f), r));	// behind it
	ASSERT_TRUE(Ball().AimRatio(Vec3(ball.x + 200.0f, 0.0f, ball.z + 20.0f), r));
	EXPECT_TRUE(std::isfinite(r));
	const float limit = 2.0f * Ball().goalHalfWidth / std::fabs(Ball().GetTransform().LocalPosition().z);
	EXPECT_NEAR(r, limit, 1e-4f);
	ASSERT_TRUE(Ball().AimRatio(Vec3(0.0f, 0.0f, 0.0f), r));					// the goal centre: straight
	EXPECT_NEAR(r, 0.0f, 1e-3f);
}

// Wiggling the finger after the kick lifts the ball by a bounded amount.
TEST_F(ShotTest, AfterTouchIsBounded) {
	const Vec2 to = ScreenOf(Vec3(0.0f, 0.0f, -1.0f));
	Swipe(to - Vec2(0.0f, 120.0f), to);
	ASSERT_EQ(kicked, 1);
	const float start = Ball().LocalVelocity().y;
	for (int i = 0; i < 13; ++i) {		// ending on a move up
		Fingers().TouchMove(kFinger, to + Vec2(0.0f, i % 2 ? 0.0f : 400.0f));
		Engine().Step();
	}
	const float gravity = 9.81f * 14.0f * frameSeconds;		// what it lost meanwhile, at most
	EXPECT_LE(Ball().LocalVelocity().y - start, penalty::Shoot::kAfterTouchLift + 0.01f);
	EXPECT_GT(Ball().LocalVelocity().y - start, penalty::Shoot::kAfterTouchLift - gravity - 0.5f);
}

// A minimised window has no size: the factors keep their last values.
TEST_F(ShotTest, NoScreenKeepsTheFactors) {
	const float up = Ball().factorUp, side = Ball().factorLeftRight;
	const int w = engine::Screen::Width(), h = engine::Screen::Height();
	engine::Screen::Set(0, 0);
	Ball().calculateFactors();
	EXPECT_EQ(Ball().factorUp, up);
	EXPECT_EQ(Ball().factorLeftRight, side);
	EXPECT_TRUE(std::isfinite(Ball().minDistance));
	engine::Screen::Set(w, h);
}

// A screen twice as tall needs a swipe twice as long for the same kick.
TEST_F(ShotTest, FactorsFollowTheScreen) {
	const int w = engine::Screen::Width(), h = engine::Screen::Height();
	engine::Screen::Set(w, h * 2);
	Ball().calculateFactors();
	EXPECT_NEAR(Ball().factorUp * static_cast<float>(h * 2), Ball().factorUpConstant, 1e-3f);
	EXPECT_NEAR(Ball().minDistance, static_cast<float>(h * 2) * 100.0f / 960.0f, 1e-3f);
	engine::Screen::Set(w, h);
	Ball().calculateFactors();
}

} // namespace penaltytest
