#include "engine/anim/HeadLook.h"

#include "engine/anim/AnimatorService.h"
#include "engine/anim/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

HeadLook::~HeadLook() {
	if (registered && AnimatorService::Current()) {
		AnimatorService::Current()->Unregister(*this);
	}
}

void HeadLook::OnEnable() {
	if (AnimatorService *s = AnimatorService::Current(); s && !registered) {
		s->Register(*this);
		registered = true;
	}
}

void HeadLook::OnDisable() {
	if (AnimatorService *s = AnimatorService::Current(); s && registered) {
		s->Unregister(*this);
	}
	registered = false;
	weight = 0.0f;
}

void HeadLook::Apply(float dt) {
	FigureRig *rig = Object().GetComponent<FigureRig>();
	if (!rig || !rig->HasBones()) {
		return;
	}
	const float goal = (isLooking && target) ? 1.0f : 0.0f;
	weight = fadeSeconds > 0.0f ? math::MoveTowards(weight, goal, dt / fadeSeconds) : goal;
	if (weight <= 0.0f || !target) {
		return;
	}
	if (rig->PosedFrame() != Time::FrameCount()) {
		rig->ApplyPose(rig->CurrentPose());	// start from the rig's pose, not from last frame's look
	}
	Transform *head = rig->Bone(BoneId::Head);
	Transform *spine = rig->Bone(BoneId::Spine);
	const Transform &root = GetTransform();
	const Vec3 local = root.InverseTransformDirection(target->Position() - head->Position());
	const float flat = std::sqrt(local.x * local.x + local.z * local.z);
	if (flat < 1e-4f && std::fabs(local.y) < 1e-4f) {
		return;
	}
	// Yaw relative to where the body faces in its pose, so a spinning figure does not wring its neck.
	const float bodyYaw = rig->CurrentPose().yaw + rig->CurrentPose().twist;
	const float yaw = math::Clamp(math::DeltaAngle(bodyYaw, std::atan2(local.x, local.z) * math::kRad2Deg), -maxYaw, maxYaw) * weight;
	const float pitch = math::Clamp(-std::atan2(local.y, flat) * math::kRad2Deg, -maxPitch, maxPitch) * weight;
	const float share = math::Clamp01(spineShare);
	spine->SetLocalRotation(math::AngleAxis(yaw * share, Vec3(0, 1, 0)) * spine->LocalRotation());
	head->SetLocalRotation(math::AngleAxis(yaw * (1.0f - share), Vec3(0, 1, 0)) * head->LocalRotation() *
						   math::AngleAxis(pitch, Vec3(1, 0, 0)));
}

} // namespace engine
