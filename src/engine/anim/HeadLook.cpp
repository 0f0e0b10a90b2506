/*
 * Keeps the component registered with the animation service while it is enabled, and moves a
 * weight between 0 and 1 that scales how far the rig turns.
 */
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
	// With fadeSeconds at 0.25 and dt at 0.05 the weight moves by 0.2, so a full fade takes five
	// calls.
	weight = fadeSeconds > 0.0f ? math::MoveTowards(weight, goal, dt / fadeSeconds) : goal;
	// Losing the target ends the turn at once, as there is no direction left to fade from.
	if (weight <= 0.0f || !target) {
		return;
	}
	if (rig->PosedFrame() != Time::FrameCount()) {
		rig->ApplyPose(rig->CurrentPose());	// start from the rig's pose, not from last frame's look
	}
	rig->LookTowards(target->Position(), { maxYaw, maxPitch, spineShare }, weight);
}

} // namespace engine
