#pragma once
// FigureRig: the procedural humanoid skeleton of a figure, posed every frame from its animator.
//
// The bones are child objects of the figure (hips under the figure, the rest under their parent
// bone), named as in BoneInfo: "hips", "spine", "head", "upper_arm_left", "lower_arm_left",
// "hand_left", "upper_arm_right", "lower_arm_right", "hand_bone" (the right hand, which holds what
// the figure carries), "thigh_left", "shin_left", "foot_left", "thigh_right", "shin_right",
// "foot_right". Game code reads them as transforms; a renderer draws each bone from its origin to its
// tip. The animation service poses the rig after the animators advanced (frame stage 6), blending
// from the previous state's pose while the animator says so; a rig whose animator is switched off
// keeps its last pose.
//
// Posing keeps the pose and leaves each bone to be filled in from it when first used, so a frame
// nobody looks at a bone (a headless run may read only the hand that holds something) costs no bone
// arithmetic; what a bone reports is the same either way. A rig that stops being posed every frame
// (switched off, destroyed) fills its bones in first.

#include "engine/anim/AnimationSet.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class Animator;
class GameObject;

class FigureRig : public Component, private TransformFiller {
public:
	explicit			FigureRig(const AnimationSet *set = nullptr);
						~FigureRig() override;

	// Adds a rig with its bones to the figure, and an animator playing the set's controller when the
	// figure has none, and poses the default state at once (so builders can read the hand).
	static FigureRig &	Create(GameObject &figure, const AnimationSet &set);

	// Where the feet stand in the figure's own frame: a figure whose object the game keeps above the
	// floor (one pinned at 0.3) sets (0, -0.3, 0) so its feet still touch the ground.
	Vec3				rootOffset = Vec3(0.0f);

	const AnimationSet *Set() const { return set; }
	// Switches the pose table (the animator's controller is the caller's business).
	void				SetAnimationSet(const AnimationSet &s) { set = &s; }

	Transform *			Bone(BoneId bone) const { return bones[static_cast<size_t>(bone)]; }
	Transform *			FindBone(std::string_view name) const;
	Transform *			Hand(Side side) const { return Bone(side == Side::Left ? BoneId::HandLeft : BoneId::HandRight); }
	static BoneId		BoneParent(BoneId bone) { return GetBoneInfo(bone).parent; }
	static const char *	BoneName(BoneId bone) { return GetBoneInfo(bone).name; }

	// The pose last applied (before head-look), for renderers and tests.
	const Pose &		CurrentPose() const { return pose; }
	// Poses the bones from the animator now (the service does this every frame).
	void				ApplyAnimator();
	void				ApplyPose(const Pose &p);
	// Fills in every bone still waiting for the last pose.
	void				SettleBones();
	// Turns spine and head towards a world point on top of the last pose, as a head-look does: the
	// turn, within the limits (degrees) and scaled by `weight`, is shared between them. A figure at
	// the top of its hierarchy whose bones wait works it out when its spine or head is first used,
	// from where it and the point stood at the call; the next pose forgets it.
	struct LookLimits {
		float			maxYaw;
		float			maxPitch;
		float			spineShare;
	};
	void				LookTowards(const Vec3 &worldTarget, const LookLimits &limits, float weight);

	// Hand reach: after each posing the arm bends so the hand moves towards the goal by `weight`
	// (0 leaves the pose, 1 reaches it as far as the arm allows). Goals stay until changed.
	void				SetHandGoal(Side side, const Vec3 &worldTarget, float weight);
	void				ClearHandGoals();

	// Evaluates the pose of a state of this rig's animation set at a normalised time.
	Pose				Evaluate(std::string_view state, float normalizedTime, const PoseInput &in) const;

	// The bones are made by Create / when the rig wakes; false before that.
	bool				HasBones() const { return bones[0] != nullptr; }
	long				PosedFrame() const { return posedFrame; }

protected:
	void				Awake() override;
	void				OnEnable() override;
	void				OnDisable() override;

private:
	struct HandGoal {
		Vec3			target = Vec3(0.0f);
		float			weight = 0.0f;
	};

	// The animator's parameters a pose reads, by their place in its controller.
	struct InputSlots {
		uint32_t		serial = ~0u;			// the animator's controller serial they hold for
		int				forward = -1, turn = -1, direction = -1, distance = -1, height = -1;
	};
	// The clip a state plays, kept for the states last asked about.
	struct ClipSlot {
		uint32_t		serial = ~0u;
		const AnimatorState *state = nullptr;
		const AnimationSet *set = nullptr;
		const AnimationClipDef *clip = nullptr;
	};

	void				BuildBones();
	PoseInput			ReadInput(const Animator &a);
	const AnimationClipDef *ClipOf(const Animator &a, const AnimatorState &state);
	Pose				EvaluateClip(const AnimationClipDef *clip, float normalizedTime, const PoseInput &in) const;
	void				ReachFor(Side side, const HandGoal &goal);
	bool				LookAngles(const Vec3 &toTarget, const LookLimits &limits, float weight, float &yaw, float &tilt) const;
	void				TurnSpine(float yaw, float share);
	void				TurnHead(float yaw, float tilt, float share);
	void				GiveLook(BoneId bone);
	Quat				PoseTurn(BoneId bone);
	Vec3				PosedHips();
	void				FillBone(int index);
	void				Fill(Transform &bone) override;

	const AnimationSet *set;
	std::array<Transform *, kBoneCount> bones{};
	Pose				pose;
	Vec3				posedRootOffset = Vec3(0.0f);	// rootOffset when the pose was taken
	HandGoal			handGoals[2];
	long				posedFrame = -1;
	bool				registered = false;
	// A look asked for while the bones wait, with the frames it is worked out in.
	struct Look {
		Vec3			target = Vec3(0.0f);
		LookLimits		limits{};
		float			weight = 0.0f;
		Vec3			rootPosition = Vec3(0.0f);	// the figure's frame at the call
		Quat			rootRotation = Quat(1, 0, 0, 0);
		Vec3			rootScale = Vec3(1.0f);
		Vec3			hipsScale = Vec3(1.0f);
		Vec3			spineScale = Vec3(1.0f);
		bool			spineWaits = false;		// the turn is still to be given to the bone
		bool			headWaits = false;
		bool			worked = false;
		bool			turns = false;
		float			yaw = 0.0f;
		float			tilt = 0.0f;
	};

	InputSlots			inputSlots;
	Look				look;
	Quat				trunkTurns[2];			// the pose's hips and spine turns, once worked out
	bool				trunkKnown[2] = {};
	float				lift = 0.0f;			// the pose's hips raised to keep its feet out of the floor
	bool				liftKnown = false;
	ClipSlot			clipSlots[2];
};

} // namespace engine
