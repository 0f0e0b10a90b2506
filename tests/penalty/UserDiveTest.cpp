// The keeper in the user's hands dives to the side the user picks, when the keeper times it.

#include "penalty/PenaltyFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/Switches.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperUserDive.h"
#include "scenes/PaneltyScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace penaltytest {

using engine::Vec3;
using penalty::GoalKeeperUserDive;
using Move = GoalKeeperUserDive::Move;

constexpr int kLeft = -1;		// the keeper's own left: +x as he faces the kick
constexpr int kRight = 1;
constexpr int kNone = 0;

// The pick and the moment, step by step: what each sequence of held sides and times does.
TEST(PenaltyUserDive, PickAndMoment) {
	constexpr float lead = 0.46f;
	struct Step {
		int			held;
		float		timeLeft;
		Move		move;
	};
	struct Case {
		const char *		name;
		int					heldAtKick;
		std::vector<Step>	steps;
		int					side;
	};
	const Case cases[] = {
		{ "a guess at the kick dives on the keeper's moment", kLeft,
		  { { kLeft, 0.8f, Move::Wait }, { kNone, 0.5f, Move::Wait }, { kNone, 0.45f, Move::DiveOnTime }, { kLeft, 0.2f, Move::Wait } }, kLeft },
		{ "the first side held is the pick", kNone,
		  { { kNone, 0.8f, Move::Wait }, { kRight, 0.7f, Move::Wait }, { kLeft, 0.6f, Move::Wait }, { kLeft, 0.4f, Move::DiveOnTime } }, kRight },
		{ "a pick after the moment dives at once, late", kNone,
		  { { kNone, 0.6f, Move::Wait }, { kNone, 0.4f, Move::Wait }, { kRight, 0.35f, Move::DiveLate }, { kRight, 0.1f, Move::Wait } }, kRight },
		{ "nothing picked blocks the middle, once", kNone,
		  { { kNone, 0.5f, Move::Wait }, { kNone, 0.4f, Move::Wait }, { kNone, 0.29f, Move::Block }, { kLeft, 0.2f, Move::Wait } }, kNone },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		GoalKeeperUserDive dive;
		dive.Kick(c.heldAtKick);
		for (const Step &s : c.steps) {
			dive.Hear(s.held);
			EXPECT_EQ(dive.Decide(s.timeLeft, lead), s.move) << s.timeLeft;
		}
		EXPECT_EQ(dive.Side(), c.side);
		EXPECT_EQ(dive.CurrentState(), GoalKeeperUserDive::State::Dived);
	}
	// Where he goes: the picked side, held there once he has gone; the middle with no pick.
	GoalKeeperUserDive dive;
	dive.Kick(kLeft);
	EXPECT_FLOAT_EQ(dive.DiveX(0.5f, 2.0f), 2.5f);
	dive.Decide(0.1f, lead);
	EXPECT_FLOAT_EQ(dive.DiveX(1.5f, 2.0f), 2.5f);
	dive.Kick(kNone);
	EXPECT_FLOAT_EQ(dive.DiveX(0.3f, 2.0f), 0.3f);
}

class UserDiveTest : public PenaltyTest {
protected:
	static constexpr float	kKickSpeed = 18.0f;		// the computer's pace from the spot, along z

	void SetUp() override {
		PenaltyTest::SetUp();
		StartShootOut();
		Engine().StepSeconds(1.0f);
		Flow().ChangeMode();		// the user keeps goal
		finish = penalty::GoalDetermine::EventFinishShoot.Subscribe([this](bool goal, penalty::Area) {
			judged = true;
			scored = goal;
		});
	}
	void TearDown() override {
		penalty::GoalDetermine::EventFinishShoot.Unsubscribe(finish);
		PenaltyTest::TearDown();
	}
	static penalty::GoalKeeper &Keeper() { return *penalty::GoalKeeper::share; }
	static void Hold(int side) {
		engine::ScriptedInput &in = engine::Input::Scripted();
		in.Release(penalty::GKHorizontalFlyDebug::kLeftButton);
		in.Release(penalty::GKHorizontalFlyDebug::kRightButton);
		if (side != kNone) {
			in.Press(side == kLeft ? penalty::GKHorizontalFlyDebug::kLeftButton : penalty::GKHorizontalFlyDebug::kRightButton);
		}
	}
	// The ball back on the spot and the keeper on his line, with no computer kick to come.
	void NewKick() {
		Flow().CancelInvoke();
		penalty::RunAfter::removeTasks(Flow().Object());
		penalty::DemoShoot::share->CancelInvoke();
		Hold(kNone);
		Ball().reset(penalty::DemoShoot::kSpotX, penalty::DemoShoot::kSpotZ);
		penalty::SlowMotion::share->reset();
		penalty::GoalKeeperHorizontalFly::share->reset();
		Keeper().reset();
		judged = scored = false;
		Engine().Step(2);
	}
	// A straight kick that reaches `target` on the goal line at the computer's pace.
	void Strike(const Vec3 &target) {
		const Vec3 from = Ball().GetTransform().Position();
		const float flight = (target.z - from.z) / kKickSpeed;
		const Vec3 v((target.x - from.x) / flight, (target.y - from.y + 0.5f * 9.81f * flight * flight) / flight, kKickSpeed);
		penalty::Shoot::EventShoot.Raise();
		PlaceBall(from, v);
	}
	// One kick at `target`, `side` held from `pickAfter` seconds after the strike (0: held as it is
	// struck); true when it goes in.
	bool Goal(const Vec3 &target, int side, float pickAfter = 0.0f) {
		NewKick();
		if (pickAfter <= 0.0f) {
			Hold(side);
		}
		Strike(target);
		if (pickAfter > 0.0f) {
			Engine().StepSeconds(pickAfter);
			Hold(side);
		}
		EXPECT_TRUE(Engine().StepUntil([this] { return judged; }, 900));
		Hold(kNone);
		return scored;
	}

	int finish = 0;
	bool judged = false;
	bool scored = false;
};

// A corner kick: the side the ball goes keeps it out, the other lets it in, whether the side is
// guessed at the kick or read from the ball's flight in time; a read that comes far too late
// lets it in too.
TEST_F(UserDiveTest, TheRightSideSavesTheWrongSideConcedes) {
	struct Case {
		Vec3		target;
		int			side;
		float		pickAfter;
		bool		goal;
	};
	const Case cases[] = {
		{ Vec3(2.3f, 0.8f, 0.0f), kLeft, 0.0f, false },		{ Vec3(2.3f, 0.8f, 0.0f), kRight, 0.0f, true },
		{ Vec3(-2.3f, 0.8f, 0.0f), kRight, 0.0f, false },	{ Vec3(-2.3f, 0.8f, 0.0f), kLeft, 0.0f, true },
		{ Vec3(1.8f, 1.3f, 0.0f), kLeft, 0.25f, false },	{ Vec3(1.8f, 1.3f, 0.0f), kRight, 0.25f, true },
		{ Vec3(-1.8f, 1.3f, 0.0f), kRight, 0.25f, false },	{ Vec3(-1.8f, 1.3f, 0.0f), kLeft, 0.25f, true },
		{ Vec3(2.3f, 0.8f, 0.0f), kLeft, 0.7f, true },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(Goal(c.target, c.side, c.pickAfter), c.goal)
			<< "kick at " << c.target.x << "," << c.target.y << " side " << c.side << " picked after " << c.pickAfter;
	}
}

// With nothing held the keeper does not go after the ball's side by himself: he stays in the
// middle and blocks there, and the corner goes in.
TEST_F(UserDiveTest, NothingHeldStaysInTheMiddle) {
	for (float x : { 2.3f, -2.3f }) {
		NewKick();
		const float stood = Keeper().GetTransform().Position().x;
		Strike(Vec3(x, 0.8f, 0.0f));
		bool blocked = false;
		float farthest = 0.0f;
		ASSERT_TRUE(Engine().StepUntil([&] {
			blocked = blocked || Keeper()._animator->IsName("save center");
			EXPECT_FALSE(Keeper()._animator->IsName("save")) << x;
			EXPECT_EQ(Keeper()._animator->GetInt("move"), 0) << x;
			farthest = std::max(farthest, std::fabs(Keeper().GetTransform().Position().x - stood));
			return judged;
		}, 900));
		EXPECT_TRUE(scored) << x;
		EXPECT_TRUE(blocked) << x;
		EXPECT_LT(farthest, 0.05f) << x;
	}
	// A ball at him he keeps out.
	EXPECT_FALSE(Goal(Vec3(0.0f, 0.8f, 0.0f), kNone));
}

// A keeper who walked to a post and picks the outside dives no further than the post: he stays
// in the goal mouth through the dive and the slide after it.
TEST_F(UserDiveTest, OutsideAPostHeStaysInTheMouth) {
	for (float post : { 3.3f, -3.3f }) {
		for (float stand : { post, post * 0.85f }) {
			NewKick();
			Keeper().GetTransform().SetPosition(Vec3(stand, 0.0f, Keeper().GetTransform().Position().z));
			const int outside = post > 0.0f ? kLeft : kRight;
			Hold(outside);
			Strike(Vec3(-post * 0.6f, 1.0f, 0.0f));
			float farthest = 0.0f;
			auto watch = [&] {
				farthest = std::max(farthest, std::fabs(Keeper().GetTransform().Position().x));
				return false;
			};
			Engine().StepUntil([&] { return watch() || judged; }, 900);
			Engine().StepUntil(watch, 120);
			Hold(kNone);
			EXPECT_LE(farthest, scenes::spot::kGoalHalfWidth) << "standing at " << stand;
		}
	}
}

} // namespace penaltytest
