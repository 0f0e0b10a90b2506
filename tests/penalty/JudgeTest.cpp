// The goal judge: goals and their zones, misses and their timers, the frame, the stalled kick.

#include "penalty/PenaltyFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/GoalKeeper.h"

namespace penaltytest {

using engine::Vec3;
using penalty::Area;

class JudgeTest : public PenaltyTest {
protected:
	void SetUp() override {
		PenaltyTest::SetUp();
		StartShootOut();
		// The judge alone: the keeper steps out of the balls' way.
		penalty::GoalKeeper::share->SetEnabled(false);
		penalty::GoalKeeper::share->GetTransform().SetPosition(Vec3(20.0f, 0.0f, -0.5f));
		Engine().Step(2);
		finish = penalty::GoalDetermine::EventFinishShoot.Subscribe([this](bool goal, Area area) {
			++judged;
			lastGoal = goal;
			lastArea = area;
		});
	}
	void TearDown() override {
		penalty::GoalDetermine::EventFinishShoot.Unsubscribe(finish);
		PenaltyTest::TearDown();
	}
	// A kick whose ball floats along a straight line, untouched by gravity or the floor.
	void Float(const Vec3 &from, const Vec3 &velocity) {
		// No turn reset of an earlier kick may put the ball back meanwhile.
		penalty::RunAfter::removeTasks(Flow().Object());
		penalty::DemoShoot::share->CancelInvoke();
		engine::Rigidbody *body = Ball().Object().GetComponent<engine::Rigidbody>();
		body->SetUseGravity(false);
		body->SetDrag(0.0f);
		penalty::Shoot::EventShoot.Raise();
		PlaceBall(from, velocity);
	}
	int finish = 0;
	int judged = 0;
	bool lastGoal = false;
	Area lastArea = Area::None;
};

TEST_F(JudgeTest, GoalsByZone) {
	const struct {
		Vec3 at;
		Area area;
	} cases[] = {
		{ Vec3(0.0f, 0.8f, -0.3f), Area::Normal },
		{ Vec3(0.0f, 2.1f, -0.3f), Area::Top },
		{ Vec3(-3.2f, 0.5f, -0.3f), Area::Left },
		{ Vec3(3.2f, 0.5f, -0.3f), Area::Right },
		{ Vec3(-3.2f, 2.1f, -0.3f), Area::CornerLeft },
		{ Vec3(3.2f, 2.1f, -0.3f), Area::CornerRight },
	};
	for (const auto &c : cases) {
		judged = 0;
		Float(c.at, Vec3(0.0f, 0.0f, 6.0f));
		Engine().Step(6);
		ASSERT_EQ(judged, 1) << c.at.x << "," << c.at.y;
		EXPECT_TRUE(lastGoal);
		EXPECT_EQ(lastArea, c.area) << c.at.x << "," << c.at.y;
		EXPECT_EQ(Judge().ZoneAt(c.at + Vec3(0.0f, 0.0f, 0.4f)), c.area);
	}
	EXPECT_EQ(Flow().PlayerGoals, static_cast<int>(std::size(cases)));
}

// A ball that touched a post reports that post's zone, the right post's too.
TEST_F(JudgeTest, OffThePostTheZoneOfThatPost) {
	Float(Vec3(0.5f, 1.0f, -0.3f), Vec3(0.0f, 0.0f, 6.0f));
	Judge().hitPole(Area::CornerRight, Vec3(3.7f, 1.0f, 0.0f));
	Engine().Step(6);
	EXPECT_TRUE(lastGoal);
	EXPECT_EQ(lastArea, Area::CornerRight);
}

// A fast ball seen first behind the net (a long frame) went in between the posts.
TEST_F(JudgeTest, PathBetweenFramesCounts) {
	Vec3 where;
	EXPECT_TRUE(Judge().EnteredMouth(Vec3(1.0f, 1.0f, -0.5f), Vec3(1.2f, 1.1f, 3.0f), where));
	EXPECT_NEAR(where.z, 0.0f, 1e-5f);
	EXPECT_FALSE(Judge().EnteredMouth(Vec3(4.5f, 1.0f, -0.5f), Vec3(5.0f, 1.0f, 3.0f), where));	// wide
	EXPECT_FALSE(Judge().EnteredMouth(Vec3(0.0f, 2.6f, -0.5f), Vec3(0.0f, 2.8f, 3.0f), where));	// over
	EXPECT_FALSE(Judge().EnteredMouth(Vec3(0.0f, 1.0f, -2.0f), Vec3(0.0f, 1.0f, -0.5f), where));	// short
}

// Wide of the post over the line, rolling back, standing: each a miss a second later.
TEST_F(JudgeTest, MissesTakeTheirSecond) {
	const struct {
		Vec3 at;
		Vec3 velocity;
	} cases[] = {
		{ Vec3(5.0f, 1.0f, 0.2f), Vec3(0.0f, 0.0f, 0.5f) },		// over the line, wide
		{ Vec3(0.0f, 1.0f, -2.0f), Vec3(0.0f, 0.0f, -3.0f) },	// coming back
		{ Vec3(0.0f, 1.0f, -8.0f), Vec3(0.0f) },				// standing
	};
	for (const auto &c : cases) {
		judged = 0;
		Float(c.at, c.velocity);
		Engine().StepSeconds(0.8f);
		EXPECT_EQ(judged, 0);
		Engine().StepSeconds(0.4f);
		ASSERT_EQ(judged, 1);
		EXPECT_FALSE(lastGoal);
		EXPECT_EQ(lastArea, Area::None);
	}
}

// A ball creeping towards the goal for ever is no turn that stands: a miss after 10 s.
TEST_F(JudgeTest, KickNeverJudgedEndsAsAMiss) {
	Float(Vec3(0.0f, 1.0f, -14.0f), Vec3(0.0f, 0.0f, 0.6f));
	Engine().StepSeconds(9.5f);
	EXPECT_EQ(judged, 0);
	Engine().StepSeconds(1.0f);
	EXPECT_EQ(judged, 1);
	EXPECT_FALSE(lastGoal);
}

// After the computer's fifth kick the reset ends the shoot-out; before it the roles switch.
TEST_F(JudgeTest, ResetEndsAfterTheFifthComputerKick) {
	Flow().OpponentTries = 4;
	Judge().reset();
	EXPECT_FALSE(Flow().isGameOver);
	EXPECT_TRUE(Flow().IsInvoking("ChangeMode"));
	Flow().OpponentTries = 5;
	Judge().reset();
	EXPECT_TRUE(Flow().isGameOver);
	EXPECT_TRUE(Flow().IsInvoking("GameOver"));
}

} // namespace penaltytest
