// Animator playback as the match steps read it, and the figure rig's bones.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/HeadLook.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "looks/AnimationSets.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

using namespace engine;
using namespace looks;

namespace {

class AnimTest : public ::testing::Test {
protected:
	AnimTest() : engine(0.02f) { engine.Get().AddService<AnimatorService>(); }

	GameObject &Figure(FigureKind kind, const Vec3 &at = Vec3(0.0f)) {
		GameObject *made = nullptr;
		engine.StartScene("anim-test", [&](Scene &s) {
			made = &s.CreateObject("figure");
			made->GetTransform().SetPosition(at);
			FigureRig::Create(*made, GetAnimationSet(kind));
		});
		engine.Step();
		return *made;
	}

	testkit::HeadlessEngine engine;
};

TEST_F(AnimTest, PlayingTheCurrentStateContinuesIt) {
	Animator &a = *Figure(FigureKind::OutfieldPlayer).GetComponent<Animator>();
	a.Play("Run");
	EXPECT_TRUE(a.IsName("Run")) << "a played state is current at once";
	EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
	engine.Step(10);	// 0.2 s of a 0.7 s loop
	const float t = a.NormalizedTime();
	EXPECT_NEAR(t, 0.2f / 0.7f, 1e-4f);
	a.Play("Run");
	EXPECT_FLOAT_EQ(a.NormalizedTime(), t);
	engine.Step(40);	// past the end of the loop: the time is not wrapped
	EXPECT_GT(a.NormalizedTime(), 1.0f);
	EXPECT_TRUE(a.IsName("Run"));
	EXPECT_NEAR(a.Fraction(), a.NormalizedTime() - std::floor(a.NormalizedTime()), 1e-6f);
	a.Play("Run", 0, 0.5f);
	EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
}

TEST_F(AnimTest, OneShotHandsOverToItsFollowOnState) {
	Animator &a = *Figure(FigureKind::OutfieldPlayer).GetComponent<Animator>();
	a.Play("pase");
	engine.Step(6);		// 0.12 s of 0.6
	EXPECT_TRUE(a.IsName("pase"));
	EXPECT_NEAR(a.NormalizedTime(), 0.2f, 1e-4f);
	engine.Step(25);	// 0.62 s in all
	EXPECT_TRUE(a.IsName("Idle"));
	EXPECT_NEAR(a.NormalizedTime(), 0.02f / 0.7f, 1e-3f) << "the overrun carries into the next state";

	// A one-shot without a follow-on holds its pose while its time runs on.
	Animator &k = *Figure(FigureKind::MatchKeeper).GetComponent<Animator>();
	k.Play("Get_ball_up");
	engine.Step(60);
	EXPECT_TRUE(k.IsName("Get_ball_up"));
	EXPECT_GT(k.NormalizedTime(), 1.0f);
}

TEST_F(AnimTest, SpeedZeroAndDisablingHoldThePose) {
	GameObject &f = Figure(FigureKind::OutfieldPlayer);
	Animator &a = *f.GetComponent<Animator>();
	FigureRig &rig = *f.GetComponent<FigureRig>();
	a.Play("throw");
	a.speed = 0.0f;
	engine.Step(30);
	EXPECT_TRUE(a.IsName("throw"));
	EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
	const Vec3 held = rig.Bone(BoneId::HandRight)->Position();
	EXPECT_GT(held.y, 1.7f) << "the held throw pose, ball above the head";
	a.speed = 1.0f;
	engine.Step(5);
	EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-4f);
	a.SetEnabled(false);
	const Vec3 frozen = rig.Bone(BoneId::HandRight)->Position();
	engine.Step(10);
	EXPECT_NEAR(a.NormalizedTime(), 0.1f, 1e-4f);
	EXPECT_EQ(rig.Bone(BoneId::HandRight)->Position(), frozen);
	EXPECT_GT(glm::length(frozen - held), 0.05f) << "the throw moved the hand";
}

TEST_F(AnimTest, ControllerSwapKeepsWorking) {
	Animator &a = *Figure(FigureKind::PenaltyKeeper).GetComponent<Animator>();
	a.SetFloat("distance", 0.7f);
	a.Play("save", 0, 0.2f);
	engine.Step();
	// Another level's set of the same states: the dive goes on, the parameters stay.
	auto level = std::make_shared<AnimatorController>(*MakeController(FigureKind::PenaltyKeeper));
	level->name = "keeper level 5";
	for (AnimatorState &s : level->states) {
		s.speed = 1.5f;
	}
	const float t = a.NormalizedTime();
	a.SetController(level);
	EXPECT_TRUE(a.IsName("save"));
	EXPECT_FLOAT_EQ(a.NormalizedTime(), t);
	EXPECT_FLOAT_EQ(a.GetFloat("distance"), 0.7f);
	engine.Step();
	EXPECT_NEAR(a.NormalizedTime(), t + 0.02f * 1.5f, 1e-4f);
	// A controller without the state starts at its default.
	a.SetController(MakeController(FigureKind::Referee));
	EXPECT_TRUE(a.IsName("Idle"));
	a.Play("Run");
	engine.Step();
	EXPECT_TRUE(a.IsName("Run"));
}

TEST_F(AnimTest, ParameterTransitionsMoveThePenaltyKeeper) {
	Animator &a = *Figure(FigureKind::PenaltyKeeper).GetComponent<Animator>();
	EXPECT_TRUE(a.IsName("idle"));
	a.SetInt("move", -1);
	engine.Step();
	EXPECT_TRUE(a.IsName("move left"));
	a.SetInt("move", 1);
	engine.Step();
	EXPECT_TRUE(a.IsName("move right"));
	a.SetInt("move", 0);
	engine.Step();
	EXPECT_TRUE(a.IsName("idle"));

	Animator &taker = *Figure(FigureKind::PenaltyTaker).GetComponent<Animator>();
	taker.SetBool("Kick", true);
	taker.Play("Run");
	engine.Step();
	EXPECT_TRUE(taker.IsName("Kick_1"));
}

TEST_F(AnimTest, EveryKindHasASoundControllerAndTheStatesTheGamePlays) {
	const std::vector<std::pair<FigureKind, std::vector<const char *>>> kinds = {
		{ FigureKind::OutfieldPlayer, { "Idle2", "Idle", "Run", "pase", "shooting", "Fast_turn", "runing_back", "spin_oponent",
										"tackle1", "spin_player", "tackle", "throw", "one_step_back", "corner_kick" } },
		{ FigureKind::MatchKeeper, { "gk_idle", "Idle2", "Run", "stole_ball", "Get_ball_down", "Get_ball_up", "pass_hand",
									 "one_step_back", "corner_kick", "gk_jump_left_up", "gk_jump_right_up", "Jump_up",
									 "jump_high", "gk_jump_left_down", "gk_jump_right_down", "Jump_down" } },
		{ FigureKind::Referee, { "Idle", "Run" } },
		{ FigureKind::PenaltyTaker, { "Idle", "Run", "Kick_1" } },
		{ FigureKind::PenaltyKeeper, { "idle", "move left", "move right", "save", "save center" } },
		{ FigureKind::Celebration, { "State1", "State2" } },
	};
	for (const auto &[kind, states] : kinds) {
		const AnimatorControllerPtr c = MakeController(kind);
		EXPECT_TRUE(c->Validate().empty()) << FigureKindName(kind);
		EXPECT_EQ(c->states.size(), states.size()) << FigureKindName(kind);
		for (const char *s : states) {
			EXPECT_NE(c->FindState(s), nullptr) << FigureKindName(kind) << " " << s;
		}
	}
	// The one-shots the game waits for end in a state of their own.
	for (const char *s : { "pase", "shooting", "runing_back", "tackle", "tackle1", "spin_player", "spin_oponent" }) {
		const AnimatorState *st = MakeController(FigureKind::OutfieldPlayer)->FindState(s);
		EXPECT_FALSE(st->loop) << s;
		EXPECT_FALSE(st->next.empty()) << s;
	}
}

TEST_F(AnimTest, BonesFollowTheFigureAndItsPose) {
	GameObject &f = Figure(FigureKind::OutfieldPlayer, Vec3(5, 0, 3));
	FigureRig &rig = *f.GetComponent<FigureRig>();
	Transform *hand = f.GetTransform().Find("hips/spine/upper_arm_right/lower_arm_right/hand_bone");
	ASSERT_NE(hand, nullptr);
	EXPECT_EQ(hand, rig.FindBone("hand_bone"));
	EXPECT_EQ(FigureRig::BoneParent(BoneId::HandRight), BoneId::LowerArmRight);
	const Transform *head = rig.Bone(BoneId::Head);
	EXPECT_NEAR(head->Position().y + GetBoneInfo(BoneId::Head).tip.y, 1.8f, 0.1f) << "about 1.8 tall";

	const Vec3 before = hand->Position();
	f.GetTransform().SetPosition(Vec3(15, 0, 3));
	EXPECT_NEAR(glm::length(hand->Position() - (before + Vec3(10, 0, 0))), 0.0f, 1e-4f);
	f.GetTransform().SetEulerAngles(Vec3(0, 90, 0));	// facing +x: its right hand is now towards -z
	EXPECT_LT(hand->Position().z, 3.0f);

	// The throw-in pose holds the ball above the head; the standing pose keeps the hand low.
	Animator &a = *f.GetComponent<Animator>();
	a.playBlend = 0.0f;
	a.Play("throw");
	a.speed = 0.0f;
	engine.Step();
	EXPECT_GT(hand->Position().y, 1.7f);
	a.Play("Idle2");
	engine.Step();
	EXPECT_LT(hand->Position().y, 1.1f);
}

// The penalty keeper's hands go where the blend parameters point; the clone measures this reach.
TEST_F(AnimTest, PenaltyKeeperDiveReachesWhereItsParametersPoint) {
	GameObject &f = Figure(FigureKind::PenaltyKeeper);
	FigureRig &rig = *f.GetComponent<FigureRig>();
	auto reach = [&](float direction, float distance, float height) {
		PoseInput in;
		in.direction = direction;
		in.distance = distance;
		in.height = height;
		rig.ApplyPose(rig.Evaluate("save", 0.5f, in));
		return (rig.Hand(Side::Left)->Position() + rig.Hand(Side::Right)->Position()) * 0.5f;
	};
	const Vec3 leftNear = reach(1.0f, 0.1f, 0.5f);
	const Vec3 leftFar = reach(1.0f, 0.9f, 0.5f);
	const Vec3 rightFar = reach(0.0f, 0.9f, 0.5f);
	EXPECT_LT(leftNear.x, -0.4f) << "direction 1 dives to its left (-x)";
	EXPECT_LT(leftFar.x, leftNear.x - 0.5f);
	EXPECT_GT(rightFar.x, 1.2f);
	const Vec3 low = reach(1.0f, 0.3f, 0.0f);
	const Vec3 high = reach(1.0f, 0.3f, 1.0f);
	EXPECT_LT(low.y, 0.6f);
	EXPECT_GT(high.y, 1.6f);
	EXPECT_NEAR(leftNear.x, -(0.4f + 2.0f * 0.1f), 0.25f) << "a reachable ball is reached by the hands";
}

TEST_F(AnimTest, HandGoalBendsTheArmToReachIt) {
	GameObject &f = Figure(FigureKind::PenaltyKeeper, Vec3(2, 0, 0));
	FigureRig &rig = *f.GetComponent<FigureRig>();
	const Vec3 shoulder = rig.Bone(BoneId::UpperArmLeft)->Position();
	const Vec3 goal = shoulder + Vec3(-0.3f, 0.25f, 0.2f);
	rig.SetHandGoal(Side::Left, goal, 1.0f);
	engine.Step();
	EXPECT_LT(glm::length(rig.Hand(Side::Left)->Position() - goal), 0.01f);
	// Out of reach the arm points at the goal, stretched.
	const Vec3 far = shoulder + Vec3(-3.0f, 0.0f, 0.0f);
	rig.SetHandGoal(Side::Left, far, 1.0f);
	engine.Step();
	const Vec3 arm = rig.Hand(Side::Left)->Position() - shoulder;
	EXPECT_NEAR(glm::length(arm), 0.54f, 0.01f);
	EXPECT_GT(math::Normalized(arm).x, -1.01f);
	EXPECT_LT(math::Normalized(arm).x, -0.99f);
	rig.ClearHandGoals();
	engine.Step();
	EXPECT_GT(glm::length(rig.Hand(Side::Left)->Position() - shoulder - arm), 0.2f) << "the pose is back";
}

TEST_F(AnimTest, HeadLooksAtTheBallWhileItsFlagIsOn) {
	GameObject &f = Figure(FigureKind::OutfieldPlayer);
	HeadLook &look = f.AddComponent<HeadLook>();
	GameObject &ball = f.GetScene().CreateObject("ball");
	ball.GetTransform().SetPosition(Vec3(10, 1.6f, 0.0f));	// to the figure's right
	look.target = &ball.GetTransform();
	look.isLooking = true;
	engine.Step(30);
	const Transform *head = f.GetComponent<FigureRig>()->Bone(BoneId::Head);
	EXPECT_GT(head->Forward().x, 0.6f);
	look.isLooking = false;
	engine.Step(30);
	EXPECT_LT(std::fabs(head->Forward().x), 0.2f);
}

// Bones are filled in from the pose taken at animation time when first read, and a head-look on a
// figure at the top of its hierarchy is worked out then too. Two figures play the same: one stands
// under a still parent, so it turns its head at once, and has every bone filled in at once; the
// other is read only after the world moved on (the ball, the figure and its root offset). Every
// bone must still match to the bit.
TEST_F(AnimTest, BonesReadLaterAreTheBonesPosedAtAnimationTime) {
	GameObject *figures[2] = {};
	GameObject *ball = nullptr;
	engine.StartScene("anim-lazy", [&](Scene &s) {
		ball = &s.CreateObject("ball");
		ball->GetTransform().SetPosition(Vec3(4, 1.2f, 6));
		GameObject &stand = s.CreateObject("stand");
		for (GameObject *&f : figures) {
			f = &s.CreateObject("figure", f == figures[0] ? &stand : nullptr);
			f->GetTransform().SetPosition(Vec3(1, 0, 2));
			FigureRig::Create(*f, GetAnimationSet(FigureKind::OutfieldPlayer));
			HeadLook &look = f->AddComponent<HeadLook>();
			look.target = &ball->GetTransform();
			look.isLooking = true;
			Animator &a = *f->GetComponent<Animator>();
			a.Play("Run");
			a.SetFloat("forward", 0.8f);
		}
	});
	FigureRig &atOnce = *figures[0]->GetComponent<FigureRig>();
	FigureRig &later = *figures[1]->GetComponent<FigureRig>();
	for (int frame = 0; frame < 48; ++frame) {
		if (frame == 20) {
			for (GameObject *f : figures) {
				f->GetComponent<HeadLook>()->isLooking = false;	// the hips wait too once the look fades
			}
		}
		engine.Step();
		atOnce.SettleBones();
		const Vec3 step(0.3f, 0.0f, -0.2f * static_cast<float>(frame % 3));
		ball->GetTransform().Translate(step, Space::World);
		for (GameObject *f : figures) {
			f->GetTransform().Translate(step * 0.5f, Space::World);
			f->GetTransform().Rotate(Vec3(0, 1, 0), 7.0f);
			f->GetComponent<FigureRig>()->rootOffset = Vec3(0.0f, -0.01f * static_cast<float>(frame), 0.0f);
		}
		if (frame % 8 == 1 && frame > 8) {
			figures[0]->GetComponent<Animator>()->Play("tackle1");
			figures[1]->GetComponent<Animator>()->Play("tackle1");
		}
		if (frame % 5 != 4) {
			continue;
		}
		for (int b = 0; b < kBoneCount; ++b) {
			const Transform &x = *atOnce.Bone(static_cast<BoneId>(b));
			const Transform &y = *later.Bone(static_cast<BoneId>(b));
			EXPECT_EQ(x.LocalPosition(), y.LocalPosition()) << FigureRig::BoneName(static_cast<BoneId>(b)) << " frame " << frame;
			EXPECT_EQ(x.LocalRotation(), y.LocalRotation()) << FigureRig::BoneName(static_cast<BoneId>(b)) << " frame " << frame;
		}
		EXPECT_EQ(atOnce.Hand(Side::Right)->Position(), later.Hand(Side::Right)->Position());
	}
	// A rig taken off its figure leaves the bones posed, not waiting for it.
	engine.Step();
	Transform &hand = *later.Hand(Side::Right);
	ASSERT_TRUE(hand.FillPending());
	figures[1]->RemoveComponent(later);
	EXPECT_FALSE(hand.FillPending());
	EXPECT_EQ(hand.LocalRotation(), atOnce.Hand(Side::Right)->LocalRotation());
}

// Crouches, slides, throws and dives rest on their feet: no clip of any figure sinks a heel or a
// toe into the floor, and standing clips keep a foot on it.
TEST_F(AnimTest, NoClipSinksAFootIntoTheFloor) {
	GameObject &o = Figure(FigureKind::OutfieldPlayer, Vec3(2.0f, 0.0f, -3.0f));
	FigureRig &rig = *o.GetComponent<FigureRig>();
	for (int k = 0; k < static_cast<int>(FigureKind::Count); ++k) {
		rig.SetAnimationSet(GetAnimationSet(static_cast<FigureKind>(k)));
		for (const AnimationClipDef &clip : GetAnimationSet(static_cast<FigureKind>(k)).clips) {
			for (int i = 0; i <= 10; ++i) {
				rig.ApplyPose(clip.pose(i / 10.0f, PoseInput{}));
				float lowest = 1e9f;
				for (BoneId foot : { BoneId::FootLeft, BoneId::FootRight }) {
					const Transform &f = *rig.Bone(foot);
					const Vec3 tip = GetBoneInfo(foot).tip;
					lowest = std::min({ lowest, f.TransformPoint(tip).y, f.TransformPoint(Vec3(0.0f, tip.y, 0.0f)).y });
				}
				EXPECT_GT(lowest, -0.01f) << FigureKindName(static_cast<FigureKind>(k)) << " " << clip.state << " at " << i / 10.0f;
				if (std::string_view(clip.state) == "Idle" || std::string_view(clip.state) == "gk_idle") {
					EXPECT_LT(lowest, 0.03f) << clip.state << " stands on the floor";
				}
			}
		}
	}
}

TEST_F(AnimTest, LegacyClipsPlayAndStop) {
	GameObject &f = Figure(FigureKind::Referee);
	LegacyAnimation &l = f.AddComponent<LegacyAnimation>();
	l.AddClip("pase", 0.6f);
	l.AddClip("Fast_turn", 0.5f);
	engine.Step();
	l.Clip("pase")->speed = 1.8f;
	EXPECT_TRUE(l.Play("pase"));
	EXPECT_FALSE(l.Play("missing"));
	EXPECT_TRUE(l.IsPlaying("pase"));
	engine.Step(10);	// 0.2 s at 1.8 of a 0.6 s clip
	EXPECT_NEAR(l.Clip("pase")->NormalizedTime(), 0.6f, 1e-4f);
	engine.Step(10);
	EXPECT_FALSE(l.IsPlaying());
	l.Play("Fast_turn");
	l.Stop();
	EXPECT_FALSE(l.IsPlaying("Fast_turn"));
}

} // namespace
