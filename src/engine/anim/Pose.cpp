/*
 * Turns anatomical joint angles into bone rotations over a fixed rest skeleton. BoneRotation holds
 * the sign and order rules for each joint; Resolve runs it over the whole skeleton, and
 * FeetBelowFloor chains it down both legs to find the lowest point of the feet. Poses are blended
 * as angles, before any rotation is built. The functions share only the constant bone table.
 */
#include "engine/anim/Pose.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The rest skeleton of a 1.8 m figure. Left is the figure's own left (-x).
const BoneInfo kBones[kBoneCount] = {
	{ "hips",            BoneId::Hips,          Vec3(0.0f, 0.95f, 0.0f),   Vec3(0.0f, 0.12f, 0.0f),    0.14f },
	{ "spine",           BoneId::Hips,          Vec3(0.0f, 0.10f, 0.0f),   Vec3(0.0f, 0.40f, 0.0f),    0.15f },
	{ "head",            BoneId::Spine,         Vec3(0.0f, 0.50f, 0.0f),   Vec3(0.0f, 0.25f, 0.02f),   0.11f },
	{ "upper_arm_left",  BoneId::Spine,         Vec3(-0.19f, 0.40f, 0.0f), Vec3(0.0f, -0.29f, 0.0f),   0.050f },
	{ "lower_arm_left",  BoneId::UpperArmLeft,  Vec3(0.0f, -0.29f, 0.0f),  Vec3(0.0f, -0.25f, 0.0f),   0.045f },
	{ "hand_left",       BoneId::LowerArmLeft,  Vec3(0.0f, -0.25f, 0.0f),  Vec3(0.0f, -0.09f, 0.0f),   0.045f },
	{ "upper_arm_right", BoneId::Spine,         Vec3(0.19f, 0.40f, 0.0f),  Vec3(0.0f, -0.29f, 0.0f),   0.050f },
	{ "lower_arm_right", BoneId::UpperArmRight, Vec3(0.0f, -0.29f, 0.0f),  Vec3(0.0f, -0.25f, 0.0f),   0.045f },
	{ "hand_bone",       BoneId::LowerArmRight, Vec3(0.0f, -0.25f, 0.0f),  Vec3(0.0f, -0.09f, 0.0f),   0.045f },
	{ "thigh_left",      BoneId::Hips,          Vec3(-0.10f, -0.02f, 0.0f), Vec3(0.0f, -0.44f, 0.0f),  0.075f },
	{ "shin_left",       BoneId::ThighLeft,     Vec3(0.0f, -0.44f, 0.0f),  Vec3(0.0f, -0.42f, 0.0f),   0.060f },
	{ "foot_left",       BoneId::ShinLeft,      Vec3(0.0f, -0.42f, 0.0f),  Vec3(0.0f, -0.05f, 0.17f),  0.050f },
	{ "thigh_right",     BoneId::Hips,          Vec3(0.10f, -0.02f, 0.0f), Vec3(0.0f, -0.44f, 0.0f),   0.075f },
	{ "shin_right",      BoneId::ThighRight,    Vec3(0.0f, -0.44f, 0.0f),  Vec3(0.0f, -0.42f, 0.0f),   0.060f },
	{ "foot_right",      BoneId::ShinRight,     Vec3(0.0f, -0.42f, 0.0f),  Vec3(0.0f, -0.05f, 0.17f),  0.050f },
};

// Turns about one bone axis, built directly: the rig makes some forty of these per figure and frame.
Quat Rx(float deg) { const float h = deg * 0.5f * math::kDeg2Rad; return Quat(std::cos(h), std::sin(h), 0.0f, 0.0f); }
// A quaternion holds half the turn: 90 degrees gives the cosine and sine of 45, both about 0.707.
Quat Ry(float deg) { const float h = deg * 0.5f * math::kDeg2Rad; return Quat(std::cos(h), 0.0f, std::sin(h), 0.0f); }
Quat Rz(float deg) { const float h = deg * 0.5f * math::kDeg2Rad; return Quat(std::cos(h), 0.0f, 0.0f, std::sin(h)); }

float L(float a, float b, float t) { return a + (b - a) * t; }

ArmPose Lerp(const ArmPose &a, const ArmPose &b, float t) {
	return { L(a.flex, b.flex, t), L(a.abduct, b.abduct, t), L(a.twist, b.twist, t), L(a.elbow, b.elbow, t), L(a.wrist, b.wrist, t) };
}

LegPose Lerp(const LegPose &a, const LegPose &b, float t) {
	return { L(a.flex, b.flex, t), L(a.abduct, b.abduct, t), L(a.knee, b.knee, t), L(a.ankle, b.ankle, t) };
}

// Abduction turns about z, whose sense differs between the sides: out is -x on the left, +x on the right.
Quat ArmRotation(const ArmPose &a, float side) { return Rz(side * a.abduct) * Rx(-a.flex) * Ry(side * a.twist); }
// The rightmost turn acts first, so the thigh swings forwards and is then taken out sideways. At
// 90 degrees of flex it points along z, and abduction only rolls it about its own length.
Quat LegRotation(const LegPose &l, float side) { return Rz(side * l.abduct) * Rx(-l.flex); }

} // namespace

// The enum value is the row number, so the table rows must stay in BoneId order. Count is one past
// the last row and must not be passed.
const BoneInfo &GetBoneInfo(BoneId bone) { return kBones[static_cast<int>(bone)]; }

// Each angle is blended on its own and t is not clamped, so values outside 0 to 1 extrapolate.
// Angles do not wrap either: a yaw from 350 to 10 passes through 180 at the halfway point.
Pose Lerp(const Pose &a, const Pose &b, float t) {
	Pose p;
	p.root = a.root + (b.root - a.root) * t;
	p.tilt = L(a.tilt, b.tilt, t);
	p.roll = L(a.roll, b.roll, t);
	p.yaw = L(a.yaw, b.yaw, t);
	p.lean = L(a.lean, b.lean, t);
	p.sideBend = L(a.sideBend, b.sideBend, t);
	p.twist = L(a.twist, b.twist, t);
	p.headPitch = L(a.headPitch, b.headPitch, t);
	p.headYaw = L(a.headYaw, b.headYaw, t);
	p.armLeft = Lerp(a.armLeft, b.armLeft, t);
	p.armRight = Lerp(a.armRight, b.armRight, t);
	p.legLeft = Lerp(a.legLeft, b.legLeft, t);
	p.legRight = Lerp(a.legRight, b.legRight, t);
	return p;
}

// A positive turn about x tips an upright bone forwards but swings a hanging one backwards. Tilt,
// lean and knee therefore go in as they are, while flexion, elbow and wrist are negated. Yaw or
// twist stands leftmost and acts last, so the trunk tips along the direction it finally faces.
Quat BoneRotation(const Pose &p, BoneId bone) {
	switch (bone) {
	case BoneId::Hips: return Ry(p.yaw) * Rz(-p.roll) * Rx(p.tilt);
	case BoneId::Spine: return Ry(p.twist) * Rz(-p.sideBend) * Rx(p.lean);
	case BoneId::Head: return Ry(p.headYaw) * Rx(p.headPitch);
	case BoneId::UpperArmLeft: return ArmRotation(p.armLeft, -1.0f);
	case BoneId::LowerArmLeft: return Rx(-p.armLeft.elbow);
	case BoneId::HandLeft: return Rx(-p.armLeft.wrist);
	case BoneId::UpperArmRight: return ArmRotation(p.armRight, 1.0f);
	case BoneId::LowerArmRight: return Rx(-p.armRight.elbow);
	case BoneId::HandRight: return Rx(-p.armRight.wrist);
	case BoneId::ThighLeft: return LegRotation(p.legLeft, -1.0f);
	case BoneId::ShinLeft: return Rx(p.legLeft.knee);
	case BoneId::FootLeft: return Rx(-p.legLeft.ankle);
	case BoneId::ThighRight: return LegRotation(p.legRight, 1.0f);
	case BoneId::ShinRight: return Rx(p.legRight.knee);
	case BoneId::FootRight: return Rx(-p.legRight.ankle);
	case BoneId::Count: break;
	}
	return Quat(1, 0, 0, 0);
}

// The rotations stay relative to the parent bone and are stored by BoneId value. The root
// displacement is passed on apart from them, still measured from the rest position.
BoneRotations Resolve(const Pose &p) {
	BoneRotations r;
	for (int i = 0; i < kBoneCount; ++i) {
		r.local[static_cast<size_t>(i)] = BoneRotation(p, static_cast<BoneId>(i));
	}
	r.hipsOffset = p.root;
	return r;
}

// The heel is taken under the ankle, the toe at the foot's tip.
float FeetBelowFloor(const Pose &pose, const Vec3 &hipsAt) {
	const Quat hips = BoneRotation(pose, BoneId::Hips);
	// Starting at floor level keeps feet in the air from giving a negative depth.
	float lowest = 0.0f;
	for (const std::array<BoneId, 3> &leg : { std::array{ BoneId::ThighLeft, BoneId::ShinLeft, BoneId::FootLeft },
											  std::array{ BoneId::ThighRight, BoneId::ShinRight, BoneId::FootRight } }) {
		// The caller's hip position is taken as final; the pose's own root displacement is not
		// added here.
		Vec3 at = hipsAt;
		Quat turn = hips;
		for (BoneId bone : leg) {
			// The offset is in the parent's frame, so it must be turned by the rotation gathered
			// so far, before this bone's own turn joins in.
			at += turn * GetBoneInfo(bone).offset;
			turn = turn * BoneRotation(pose, bone);
		}
		const Vec3 toe = GetBoneInfo(leg[2]).tip;
		// Standing straight with the hips at 0.95, the ankle is at 0.07 and the sole at 0.02, so
		// the result is 0. With the hips at 0.90 the sole is at -0.03 and the result is 0.03.
		lowest = std::min({ lowest, at.y + (turn * toe).y, at.y + (turn * Vec3(0.0f, toe.y, 0.0f)).y });
	}
	return -lowest;
}

} // namespace engine
