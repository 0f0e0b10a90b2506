#include "engine/anim/FigureRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <glm/gtx/quaternion.hpp>

namespace engine {

FigureRig::FigureRig(const AnimationSet *s) : set(s) {}

FigureRig::~FigureRig() {
	if (registered && AnimatorService::Current()) {
		AnimatorService::Current()->Unregister(*this);
	}
}

FigureRig &FigureRig::Create(GameObject &figure, const AnimationSet &set) {
	FigureRig *rig = figure.GetComponent<FigureRig>();
	if (!rig) {
		rig = &figure.AddComponent<FigureRig>(&set);
	}
	rig->set = &set;
	if (!figure.GetComponent<Animator>()) {
		figure.AddComponent<Animator>(set.Controller());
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
	SettleBones();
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

PoseInput FigureRig::ReadInput(const Animator &a) {
	InputSlots &slots = inputSlots;
	if (slots.serial != a.ControllerSerial()) {
		slots.serial = a.ControllerSerial();
		slots.forward = a.FindParameter("forward");
		slots.turn = a.FindParameter("turn");
		slots.direction = a.FindParameter("direction");
		slots.distance = a.FindParameter("distance");
		slots.height = a.FindParameter("height");
	}
	PoseInput in;
	auto read = [&](int slot, float &out) {
		if (slot >= 0) {
			out = a.ParameterValue(slot);
		}
	};
	read(slots.forward, in.forward);
	read(slots.turn, in.turn);
	read(slots.direction, in.direction);
	read(slots.distance, in.distance);
	read(slots.height, in.height);
	return in;
}

const AnimationClipDef *FigureRig::ClipOf(const Animator &a, const AnimatorState &state) {
	for (const ClipSlot &c : clipSlots) {
		if (c.state == &state && c.serial == a.ControllerSerial() && c.set == set) {
			return c.clip;
		}
	}
	clipSlots[1] = clipSlots[0];
	clipSlots[0] = { a.ControllerSerial(), &state, set, set ? set->Find(state.name) : nullptr };
	return clipSlots[0].clip;
}

Pose FigureRig::EvaluateClip(const AnimationClipDef *clip, float normalizedTime, const PoseInput &in) const {
	if (!clip) {
		return Pose{};
	}
	const float t = clip->loop ? normalizedTime - std::floor(normalizedTime) : math::Clamp01(normalizedTime);
	return clip->pose(t, in);
}

Pose FigureRig::Evaluate(std::string_view state, float normalizedTime, const PoseInput &in) const {
	return EvaluateClip(set ? set->Find(state) : nullptr, normalizedTime, in);
}

void FigureRig::ApplyAnimator() {
	const Animator *a = Object().GetComponent<Animator>();
	if (!a || !a->CurrentState() || !a->IsActiveAndEnabled()) {
		return;		// a stopped animator leaves the figure frozen where it was
	}
	const PoseInput in = ReadInput(*a);
	Pose p = EvaluateClip(ClipOf(*a, *a->CurrentState()), a->NormalizedTime(), in);
	if (const AnimatorState *prev = a->PreviousState()) {
		const Pose from = EvaluateClip(ClipOf(*a, *prev), a->PreviousNormalizedTime(), in);
		p = Lerp(from, p, math::SmoothStep(0.0f, 1.0f, a->BlendWeight()));
	}
	ApplyPose(p);
}

// Only a rig the service poses every frame leaves its bones waiting: it fills them in when it
// stops (OnDisable), so no bone ever waits for a rig that is gone. Reaching hands need the posed
// arms at once.
void FigureRig::ApplyPose(const Pose &p) {
	BuildBones();
	pose = p;
	posedRootOffset = rootOffset;
	posedFrame = Time::FrameCount();
	look = Look{};
	trunkKnown[0] = trunkKnown[1] = false;
	liftKnown = false;
	for (Transform *bone : bones) {
		bone->FillLater(this);
	}
	if (!registered || handGoals[0].weight > 0.0f || handGoals[1].weight > 0.0f) {
		SettleBones();
	}
	ReachFor(Side::Left, handGoals[0]);
	ReachFor(Side::Right, handGoals[1]);
}

void FigureRig::SettleBones() {
	for (int i = 0; i < kBoneCount; ++i) {
		if (Transform *bone = bones[static_cast<size_t>(i)]; bone && bone->FillPending()) {
			bone->FillLater(nullptr);
			FillBone(i);
		}
	}
}

void FigureRig::Fill(Transform &bone) {
	for (int i = 0; i < kBoneCount; ++i) {
		if (bones[static_cast<size_t>(i)] == &bone) {
			FillBone(i);
			return;
		}
	}
}

// Where the pose puts the hips, raised as far as the pose would sink a foot into the floor: a
// crouch, a slide or a dive rests on its feet instead of standing in the floor. Worked out on the
// first bone read, so a figure whose bones nobody reads pays nothing.
Vec3 FigureRig::PosedHips() {
	const Vec3 hips = GetBoneInfo(BoneId::Hips).offset + pose.root;
	if (!liftKnown) {
		lift = FeetBelowFloor(pose, hips);		// the rest skeleton has its feet at 0
		liftKnown = true;
	}
	return hips + posedRootOffset + Vec3(0.0f, lift, 0.0f);
}

// Hips and spine are asked for twice when the head looks: by the look and by the bones.
Quat FigureRig::PoseTurn(BoneId bone) {
	const int trunk = bone == BoneId::Hips ? 0 : bone == BoneId::Spine ? 1 : -1;
	if (trunk < 0) {
		return BoneRotation(pose, bone);
	}
	if (!trunkKnown[trunk]) {
		trunkTurns[trunk] = BoneRotation(pose, bone);
		trunkKnown[trunk] = true;
	}
	return trunkTurns[trunk];
}

void FigureRig::FillBone(int index) {
	const BoneId id = static_cast<BoneId>(index);
	Transform &bone = *bones[static_cast<size_t>(index)];
	const Vec3 offset = GetBoneInfo(id).offset;
	bone.SetLocalPosition(index == 0 ? PosedHips() : offset);
	bone.SetLocalRotation(PoseTurn(id));
	if ((id == BoneId::Spine && look.spineWaits) || (id == BoneId::Head && look.headWaits)) {
		GiveLook(id);
	}
}

// Yaw relative to where the body faces in its pose, so a spinning figure does not wring its neck.
bool FigureRig::LookAngles(const Vec3 &toTarget, const LookLimits &limits, float weight, float &yaw, float &tilt) const {
	const Vec3 &local = toTarget;
	const float flat = std::sqrt(local.x * local.x + local.z * local.z);
	if (flat < 1e-4f && std::fabs(local.y) < 1e-4f) {
		return false;
	}
	const float bodyYaw = pose.yaw + pose.twist;
	yaw = math::Clamp(math::DeltaAngle(bodyYaw, std::atan2(local.x, local.z) * math::kRad2Deg), -limits.maxYaw, limits.maxYaw) * weight;
	tilt = math::Clamp(-std::atan2(local.y, flat) * math::kRad2Deg, -limits.maxPitch, limits.maxPitch) * weight;
	return true;
}

void FigureRig::TurnSpine(float yaw, float share) {
	Transform &spine = *Bone(BoneId::Spine);
	spine.SetLocalRotation(math::AngleAxis(yaw * share, Vec3(0, 1, 0)) * spine.LocalRotation());
}

void FigureRig::TurnHead(float yaw, float tilt, float share) {
	Transform &head = *Bone(BoneId::Head);
	head.SetLocalRotation(math::AngleAxis(yaw * (1.0f - share), Vec3(0, 1, 0)) * head.LocalRotation() * math::AngleAxis(tilt, Vec3(1, 0, 0)));
}

void FigureRig::LookTowards(const Vec3 &worldTarget, const LookLimits &limits, float weight) {
	BuildBones();
	const Transform &root = GetTransform();
	Transform &hips = *Bone(BoneId::Hips), &spine = *Bone(BoneId::Spine), &head = *Bone(BoneId::Head);
	const float share = math::Clamp01(limits.spineShare);
	// A second look in the same pose goes on top of the first, which is given to the bones now.
	const bool waiting = look.spineWaits || look.headWaits;
	if (!waiting && !root.Parent() && hips.FillPending() && spine.FillPending() && head.FillPending() &&
		hips.Parent() == &root && spine.Parent() == &hips && head.Parent() == &spine) {
		look = Look{};
		look.target = worldTarget;
		look.limits = limits;
		look.weight = weight;
		look.rootPosition = root.LocalPosition();
		look.rootRotation = root.LocalRotation();
		look.rootScale = root.LocalScale();
		look.hipsScale = hips.LocalScale();
		look.spineScale = spine.LocalScale();
		look.spineWaits = look.headWaits = true;
		return;
	}
	float yaw = 0.0f, tilt = 0.0f;
	if (LookAngles(root.InverseTransformDirection(worldTarget - head.Position()), limits, weight, yaw, tilt)) {
		TurnSpine(yaw, share);
		TurnHead(yaw, tilt, share);
	}
}

// The head's place is worked out as its transforms would give it at the call: the bones above it
// then held the pose, the figure the frame kept.
void FigureRig::GiveLook(BoneId bone) {
	if (!look.worked) {
		look.worked = true;
		const Vec3 hipsAt = PosedHips();
		const Quat hipsTurn = glm::normalize(PoseTurn(BoneId::Hips));
		const Quat spineTurn = glm::normalize(PoseTurn(BoneId::Spine));
		const Vec3 inSpine = GetBoneInfo(BoneId::Spine).offset + spineTurn * (look.spineScale * GetBoneInfo(BoneId::Head).offset);
		const Vec3 inHips = hipsAt + hipsTurn * (look.hipsScale * inSpine);
		const Vec3 headAt = look.rootPosition + look.rootRotation * (look.rootScale * inHips);
		const Vec3 toTarget = glm::inverse(look.rootRotation) * (look.target - headAt);
		look.turns = LookAngles(toTarget, look.limits, look.weight, look.yaw, look.tilt);
	}
	const float share = math::Clamp01(look.limits.spineShare);
	if (bone == BoneId::Spine) {
		look.spineWaits = false;
		if (look.turns) {
			TurnSpine(look.yaw, share);
		}
	} else {
		look.headWaits = false;
		if (look.turns) {
			TurnHead(look.yaw, look.tilt, share);
		}
	}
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
