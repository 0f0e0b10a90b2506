#pragma once
// Pose: joint angles of the humanoid skeleton, and the bones they turn.
//
// Angles are anatomical and in degrees, so the tables read like a coach's notes: positive flexion
// swings a limb forwards (arm raised in front, thigh lifted), positive bend folds the elbow or knee,
// positive abduction lifts an arm or leg out to its own side, positive lean tips the trunk forwards.

#include "engine/core/MathUtil.h"

#include <array>

namespace engine {

enum class BoneId {
	Hips, Spine, Head,
	UpperArmLeft, LowerArmLeft, HandLeft,
	UpperArmRight, LowerArmRight, HandRight,
	ThighLeft, ShinLeft, FootLeft,
	ThighRight, ShinRight, FootRight,
	Count
};
constexpr int			kBoneCount = static_cast<int>(BoneId::Count);

enum class Side { Left, Right };

// The rest skeleton: standing straight, arms hanging, facing +z, feet at the root.
struct BoneInfo {
	const char *		name;		// the bone object's name ("hand_bone" is the right hand)
	BoneId				parent;		// Hips is the root bone (its parent is the figure itself)
	Vec3				offset;		// rest position in the parent bone's frame
	Vec3				tip;		// end of the limb drawn from this bone, in its own frame
	float				radius;		// thickness a renderer gives the limb
};
const BoneInfo &		GetBoneInfo(BoneId bone);
inline bool				IsRootBone(BoneId bone) { return bone == BoneId::Hips; }

struct ArmPose {
	float				flex = 0.0f;		// raise forwards (90: pointing ahead, 180: straight up)
	float				abduct = 0.0f;		// raise sideways (90: pointing out, 180: straight up)
	float				twist = 0.0f;
	float				elbow = 0.0f;		// fold of the forearm
	float				wrist = 0.0f;
};

struct LegPose {
	float				flex = 0.0f;		// thigh forwards (negative: behind)
	float				abduct = 0.0f;
	float				knee = 0.0f;		// fold of the shin backwards
	float				ankle = 0.0f;		// toes up positive
};

struct Pose {
	Vec3				root = Vec3(0.0f);	// hips displacement from rest, figure frame
	float				tilt = 0.0f;		// whole body tipped forwards
	float				roll = 0.0f;		// whole body tipped towards its right
	float				yaw = 0.0f;			// whole body turned towards its right
	float				lean = 0.0f;		// trunk forwards over the hips
	float				sideBend = 0.0f;	// trunk towards its right
	float				twist = 0.0f;		// trunk towards its right
	float				headPitch = 0.0f;	// chin down positive
	float				headYaw = 0.0f;		// towards its right
	ArmPose				armLeft, armRight;
	LegPose				legLeft, legRight;

	ArmPose &			Arm(Side s) { return s == Side::Left ? armLeft : armRight; }
	LegPose &			Leg(Side s) { return s == Side::Left ? legLeft : legRight; }
};

Pose					Lerp(const Pose &a, const Pose &b, float t);

// Local rotations of every bone for a pose (rest offsets come from BoneInfo; the hips also move).
struct BoneRotations {
	std::array<Quat, kBoneCount> local;
	Vec3				hipsOffset;
};
BoneRotations			Resolve(const Pose &pose);
// The local rotation of one bone, as Resolve gives it.
Quat					BoneRotation(const Pose &pose, BoneId bone);
// How far the pose puts its lowest heel or toe below the floor (y = 0 of the figure) with the hips
// at `hipsAt`; 0 when both feet are on or above it.
float					FeetBelowFloor(const Pose &pose, const Vec3 &hipsAt);

} // namespace engine
