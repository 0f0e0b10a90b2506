#pragma once
// FigureRig: the procedural humanoid skeleton of a figure, posed every frame from its animator.
//
// The bones are child objects of the figure (hips under the figure, the rest under their parent
// bone), named as in BoneInfo: "hips", "spine", "head", "upper_arm_left", "lower_arm_left",
// "hand_left", "upper_arm_right", "lower_arm_right", "hand_bone" (the right hand, which holds or
// carries the ball), "thigh_left", "shin_left", "foot_left", "thigh_right", "shin_right",
// "foot_right". Game code reads them as transforms; a renderer draws each bone from its origin to its
// tip. The animation service poses the rig after the animators advanced (frame stage 6), blending
// from the previous state's pose while the animator says so; a rig whose animator is switched off
// keeps its last pose.

#include "engine/anim/AnimationSets.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace engine {

class Animator;
class GameObject;

class FigureRig : public Component {
public:
	explicit			FigureRig(FigureKind kind = FigureKind::OutfieldPlayer);
						~FigureRig() override;

	// Adds a rig with its bones to the figure, and an animator playing the kind's controller when the
	// figure has none, and poses the default state at once (so builders can read the hand).
	static FigureRig &	Create(GameObject &figure, FigureKind kind);

	// Where the feet stand in the figure's own frame: a figure whose object the game keeps above the
	// floor (a keeper pinned at 0.3) sets (0, -0.3, 0) so its feet still touch the ground.
	Vec3				rootOffset = Vec3(0.0f);

	FigureKind			Kind() const { return kind; }
	// Switches the pose table (the animator's controller is the caller's business).
	void				SetKind(FigureKind k) { kind = k; }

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

	// Hand reach: after each posing the arm bends so the hand moves towards the goal by `weight`
	// (0 leaves the pose, 1 reaches it as far as the arm allows). Goals stay until changed.
	void				SetHandGoal(Side side, const Vec3 &worldTarget, float weight);
	void				ClearHandGoals();

	// Evaluates the pose of a state of this rig's kind at a normalised time.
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

	void				BuildBones();
	PoseInput			ReadInput(const Animator &a) const;
	void				ReachFor(Side side, const HandGoal &goal);

	FigureKind			kind;
	std::array<Transform *, kBoneCount> bones{};
	Pose				pose;
	HandGoal			handGoals[2];
	long				posedFrame = -1;
	bool				registered = false;
};

} // namespace engine
