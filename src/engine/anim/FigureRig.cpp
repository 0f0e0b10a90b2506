#include "engine/anim/FigureRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <glm/gtx/quaternion.hpp>

namespace engine {

FigureRig::FigureRig(FigureKind k) : kind(k) {}

FigureRig::~FigureRig() {
	if (registered && AnimatorService::Current()) {
		AnimatorService::Current()->Unregister(*this);
	}
}

FigureRig &FigureRig::Create(GameObject &figure, FigureKind kind) {
	FigureRig *rig = figure.GetComponent<FigureRig>();
	if (!rig) {
		rig = &figure.AddComponent<FigureRig>(kind);
	}
	rig->kind = kind;
	if (!figure.GetComponent<Animator>()) {
		figure.AddComponent<Animator>(MakeController(kind));
	}
	rig->BuildBones();
	rig->ApplyAnimator();
	return *rig;
}

void FigureRig::Awake() { BuildBones(); }

void FigureRig::OnEnable() {
	if (AnimatorService *s = AnimatorService::Current(); s && !registered) {
		s->Register(*this);
		registered = true;
	}
}

void FigureRig::OnDisable() {
	if (AnimatorService *s = AnimatorService::Current(); s && registered) {
		s->Unregister(*this);
	}
	registered = false;
}

// Bones already under the figure (a copied figure) are reused by name; missing ones are made.
void FigureRig::BuildBones() {
	if (HasBones()) {
		return;
	}
	Transform &root = GetTransform();
	for (int i = 0; i < kBoneCount; ++i) {
		const BoneInfo &info = GetBoneInfo(static_cast<BoneId>(i));
		Transform &parent = i == 0 ? root : *bones[static_cast<size_t>(info.parent)];
		Transform *bone = nullptr;
		for (Transform *child : parent.Children()) {
			if (child->Object().Name() == info.name) {
				bone = child;
				break;
			}
		}
		if (!bone) {
			GameObject &o = Object().GetScene().CreateObject(info.name, &parent.Object());
			o.SetLayer(Object().Layer());
			bone = &o.GetTransform();
		}
		bone->SetLocalPosition(info.offset);
		bone->SetLocalRotation(Quat(1, 0, 0, 0));
		bones[static_cast<size_t>(i)] = bone;
	}
}

Transform *FigureRig::FindBone(std::string_view name) const {
	for (int i = 0; i < kBoneCount; ++i) {
		if (name == GetBoneInfo(static_cast<BoneId>(i)).name) {
			return bones[static_cast<size_t>(i)];
		}
	}
	return nullptr;
}

PoseInput FigureRig::ReadInput(const Animator &a) const {
	PoseInput in;
	auto read = [&](const char *name, float &out) {
		if (a.HasParameter(name)) {
			out = a.GetFloat(name);
		}
	};
	read("forward", in.forward);
	read("turn", in.turn);
	read("direction", in.direction);
	read("distance", in.distance);
	read("height", in.height);
	return in;
}

Pose FigureRig::Evaluate(std::string_view state, float normalizedTime, const PoseInput &in) const {
	const AnimationClipDef *clip = GetAnimationSet(kind).Find(state);
	if (!clip) {
		return Pose{};
	}
	const float t = clip->loop ? normalizedTime - std::floor(normalizedTime) : math::Clamp01(normalizedTime);
	return clip->pose(t, in);
}

void FigureRig::ApplyAnimator() {
	const Animator *a = Object().GetComponent<Animator>();
	if (!a || !a->CurrentState() || !a->IsActiveAndEnabled()) {
		return;		// a stopped animator leaves the figure frozen where it was
	}
	const PoseInput in = ReadInput(*a);
	Pose p = Evaluate(a->CurrentState()->name, a->NormalizedTime(), in);
	if (const AnimatorState *prev = a->PreviousState()) {
		const Pose from = Evaluate(prev->name, a->PreviousNormalizedTime(), in);
		p = Lerp(from, p, math::SmoothStep(0.0f, 1.0f, a->BlendWeight()));
	}
	ApplyPose(p);
}

void FigureRig::ApplyPose(const Pose &p) {
	BuildBones();
	pose = p;
	posedFrame = Time::FrameCount();
	const BoneRotations r = Resolve(p);
	for (int i = 0; i < kBoneCount; ++i) {
		Transform *bone = bones[static_cast<size_t>(i)];
		const Vec3 offset = GetBoneInfo(static_cast<BoneId>(i)).offset;
		bone->SetLocalPosition(i == 0 ? offset + r.hipsOffset + rootOffset : offset);
		bone->SetLocalRotation(r.local[static_cast<size_t>(i)]);
	}
	ReachFor(Side::Left, handGoals[0]);
	ReachFor(Side::Right, handGoals[1]);
}

void FigureRig::SetHandGoal(Side side, const Vec3 &worldTarget, float weight) {
	if (!math::IsFinite(worldTarget)) {
		return;
	}
	handGoals[side == Side::Left ? 0 : 1] = { worldTarget, math::Clamp01(weight) };
}

void FigureRig::ClearHandGoals() { handGoals[0] = handGoals[1] = HandGoal{}; }

namespace {

// Turns a bone in world space so that its limb (local -y) points along `direction`.
void AimLimb(Transform &bone, const Vec3 &direction) {
	const Vec3 current = math::Normalized(bone.Rotation() * Vec3(0, -1, 0));
	const Vec3 wanted = math::Normalized(direction);
	if (glm::length(current) < 0.5f || glm::length(wanted) < 0.5f) {
		return;
	}
	bone.SetRotation(glm::rotation(current, wanted) * bone.Rotation());
}

} // namespace

// Two-bone reach: the elbow stays on the side it bends to in the pose.
void FigureRig::ReachFor(Side side, const HandGoal &goal) {
	if (goal.weight <= 0.0f) {
		return;
	}
	const bool left = side == Side::Left;
	Transform &upper = *Bone(left ? BoneId::UpperArmLeft : BoneId::UpperArmRight);
	Transform &lower = *Bone(left ? BoneId::LowerArmLeft : BoneId::LowerArmRight);
	Transform &hand = *Bone(left ? BoneId::HandLeft : BoneId::HandRight);
	const float l1 = glm::length(GetBoneInfo(BoneId::LowerArmLeft).offset);
	const float l2 = glm::length(GetBoneInfo(BoneId::HandLeft).offset);
	const Vec3 shoulder = upper.Position();
	const Vec3 elbowNow = lower.Position();
	const Vec3 target = math::Lerp(hand.Position(), goal.target, goal.weight);
	Vec3 toTarget = target - shoulder;
	const float reach = math::Clamp(glm::length(toTarget), 0.05f, (l1 + l2) * 0.999f);
	toTarget = math::Normalized(toTarget);
	if (glm::length(toTarget) < 0.5f) {
		return;
	}
	Vec3 bendSide = (elbowNow - shoulder) - toTarget * glm::dot(elbowNow - shoulder, toTarget);
	if (glm::length(bendSide) < 1e-4f) {
		bendSide = GetTransform().Rotation() * Vec3(0, -1, 0);	// a straight arm bends downwards
		bendSide -= toTarget * glm::dot(bendSide, toTarget);
	}
	bendSide = math::Normalized(bendSide);
	const float cosShoulder = math::Clamp((l1 * l1 + reach * reach - l2 * l2) / (2.0f * l1 * reach), -1.0f, 1.0f);
	const float sinShoulder = std::sqrt(1.0f - cosShoulder * cosShoulder);
	const Vec3 elbow = shoulder + (toTarget * cosShoulder + bendSide * sinShoulder) * l1;
	AimLimb(upper, elbow - shoulder);
	AimLimb(lower, shoulder + toTarget * reach - lower.Position());
}

} // namespace engine
