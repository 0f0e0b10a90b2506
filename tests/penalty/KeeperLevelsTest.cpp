// What every level of the computer keeper can and cannot keep out.

#include "penalty/PenaltyFixture.h"

#include "app/autoplay/PenaltyAutoplay.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperLevel.h"

namespace penaltytest {

using engine::Vec2;
using engine::Vec3;

class KeeperLevelsTest : public PenaltyTest {
protected:
	void SetUp() override {
		PenaltyTest::SetUp();
		StartShootOut();
		Engine().StepSeconds(1.0f);
		finish = penalty::GoalDetermine::EventFinishShoot.Subscribe([this](bool goal, penalty::Area) {
			judged = true;
			scored = goal;
		});
		touch = penalty::GoalKeeper::EventBallHitGK.Subscribe([this] { touched = true; });
	}
	void TearDown() override {
		penalty::GoalDetermine::EventFinishShoot.Unsubscribe(finish);
		penalty::GoalKeeper::EventBallHitGK.Unsubscribe(touch);
		PenaltyTest::TearDown();
	}
	// The ball back on the spot and the keeper on his line at a level, with no turn to follow.
	void NewKick(int level) {
		Flow().CancelInvoke();
		penalty::RunAfter::removeTasks(Flow().Object());
		penalty::DemoShoot::share->CancelInvoke();
		Ball().reset(penalty::DemoShoot::kSpotX, penalty::DemoShoot::kSpotZ);
		penalty::SlowMotion::share->reset();
		penalty::GoalKeeperHorizontalFly::share->reset();
		penalty::GoalKeeper::share->reset();
		penalty::GoalKeeperLevel::share->setLevel(level);
		judged = scored = touched = false;
		Engine().Step(2);
	}
	bool Judged() { return Engine().StepUntil([this] { return judged; }, 600); }
	// A swipe at a spot in the goal, as the autoplay makes it.
	bool SwipeAt(const Vec3 &target) {
		Vec2 from, to;
		if (!app::PenaltyAutoplay::PlanSwipe(target, from, to)) {
			return false;
		}
		engine::Input::Scripted().TouchBegin(5, from);
		Engine().Step();
		engine::Input::Scripted().TouchMove(5, to);
		Engine().Step();
		engine::Input::Scripted().TouchEnd(5);
		return Judged();
	}

	int finish = 0;
	int touch = 0;
	bool touched = false;
	bool judged = false;
	bool scored = false;
};

// Top corner from the spot: no level keeps every one of them out; a soft ball at the keeper is
// kept out by every level.
TEST_F(KeeperLevelsTest, TopCornerBeatsEveryLevelSoftMiddleNone) {
	for (int level = 0; level < penalty::GoalKeeperLevel::kUserLevel; ++level) {
		int goals = 0;
		for (float x : { 3.25f, -3.25f, 3.35f, -3.35f }) {
			NewKick(level);
			ASSERT_TRUE(SwipeAt(Vec3(x, 2.15f, 0.0f))) << level;
			goals += scored;
		}
		EXPECT_GT(goals, 0) << "level " << level;
		NewKick(level);
		penalty::Shoot::EventShoot.Raise();
		PlaceBall(Ball().GetTransform().Position(), Vec3(0.0f, 2.0f, 9.0f));
		ASSERT_TRUE(Judged()) << level;
		EXPECT_FALSE(scored) << "level " << level;
		EXPECT_TRUE(touched) << "level " << level;		// kept out by the keeper, not by chance
	}
}

} // namespace penaltytest
