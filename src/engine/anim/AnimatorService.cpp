/*
 * Runs the registered animation components in passes, so that rigs are posed from times already
 * advanced. The lists hold plain pointers and own nothing: a component has to unregister before it
 * is destroyed.
 */
#include "engine/anim/AnimatorService.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/HeadLook.h"
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AnimatorService *> gServices;	// alive services, newest last
}

AnimatorService::AnimatorService() { gServices.push_back(this); }
AnimatorService::~AnimatorService() { std::erase(gServices, this); }

// When the newest service goes, the one before it becomes current again.
AnimatorService *AnimatorService::Current() { return gServices.empty() ? nullptr : gServices.back(); }

void AnimatorService::Animate(float dt) {
	// Registering or unregistering an animator from inside Advance would break this iteration.
	for (Animator *a : animators) {
		if (a->IsActiveAndEnabled()) {
			a->Advance(dt);
		}
	}
	for (LegacyAnimation *l : legacy) {
		if (l->IsActiveAndEnabled()) {
			l->Advance(dt);
		}
	}
	for (FigureRig *r : rigs) {
		if (r->IsActiveAndEnabled()) {
			r->ApplyAnimator();
		}
	}
	// Last, since posing a rig clears its pending look: a turn asked for earlier would be lost.
	for (HeadLook *h : heads) {
		if (h->IsActiveAndEnabled()) {
			h->Apply(dt);
		}
	}
}

namespace {
template <typename T>
void Add(std::vector<T *> &list, T &item) {
	// A second registration is ignored, so nothing advances twice in one pass.
	if (std::find(list.begin(), list.end(), &item) == list.end()) {
		list.push_back(&item);
	}
}
}

void AnimatorService::Register(Animator &a) { Add(animators, a); }
void AnimatorService::Unregister(Animator &a) { std::erase(animators, &a); }
void AnimatorService::Register(LegacyAnimation &a) { Add(legacy, a); }
void AnimatorService::Unregister(LegacyAnimation &a) { std::erase(legacy, &a); }
void AnimatorService::Register(FigureRig &r) { Add(rigs, r); }
void AnimatorService::Unregister(FigureRig &r) { std::erase(rigs, &r); }
void AnimatorService::Register(HeadLook &h) { Add(heads, h); }
void AnimatorService::Unregister(HeadLook &h) { std::erase(heads, &h); }

} // namespace engine
