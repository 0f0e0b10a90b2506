/*
 * Tracks the play time of named clips and poses nothing itself. Play rewinds the whole list and
 * starts one clip; Advance then moves it on by its own speed until a one-shot ends. The registered
 * flag pairs each Register with one Unregister.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/anim/AnimatorService.h"

#include <algorithm>

namespace engine {

LegacyAnimation::~LegacyAnimation() {
	if (registered && AnimatorService::Current()) {
		AnimatorService::Current()->Unregister(*this);
	}
}

void LegacyAnimation::OnEnable() {
	if (AnimatorService *s = AnimatorService::Current(); s && !registered) {
		s->Register(*this);
		registered = true;
	}
}

void LegacyAnimation::OnDisable() {
	if (AnimatorService *s = AnimatorService::Current(); s && registered) {
		s->Unregister(*this);
	}
	registered = false;
}

void LegacyAnimation::AddClip(std::string_view name, float length, bool loop) {
	// A known name is updated in place and keeps its speed, time and playing state. A new one is
	// appended, which may move the vector's storage and invalidate pointers that Clip handed out.
	if (LegacyClipState *c = Clip(name)) {
		c->length = length;
		c->loop = loop;
		return;
	}
	LegacyClipState c;
	c.name = std::string(name);
	c.length = length;
	c.loop = loop;
	clips.push_back(std::move(c));
}

LegacyClipState *LegacyAnimation::Clip(std::string_view name) {
	auto it = std::find_if(clips.begin(), clips.end(), [&](const LegacyClipState &c) { return c.name == name; });
	return it == clips.end() ? nullptr : &*it;
}

const LegacyClipState *LegacyAnimation::Clip(std::string_view name) const {
	return const_cast<LegacyAnimation *>(this)->Clip(name);
}

bool LegacyAnimation::Play(std::string_view name) {
	// Looked up before Stop, so an unknown name leaves the current clip running.
	LegacyClipState *clip = Clip(name);
	if (!clip) {
		return false;
	}
	Stop();
	clip->playing = true;
	clip->time = 0.0f;
	return true;
}

void LegacyAnimation::Stop() {
	for (LegacyClipState &c : clips) {
		c.playing = false;
		c.time = 0.0f;
	}
}

void LegacyAnimation::Stop(std::string_view name) {
	if (LegacyClipState *c = Clip(name)) {
		c->playing = false;
		c->time = 0.0f;
	}
}

bool LegacyAnimation::IsPlaying() const {
	return std::any_of(clips.begin(), clips.end(), [](const LegacyClipState &c) { return c.playing; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
	const LegacyClipState *c = Clip(name);
	return c && c->playing;
}

void LegacyAnimation::Advance(float dt) {
	for (LegacyClipState &c : clips) {
		if (!c.playing) {
			continue;
		}
		// The time of a looping clip is not wrapped: 2.5 seconds into a 1 second loop,
		// NormalizedTime gives 2.5.
		c.time += dt * c.speed;
		if (c.time >= c.length && !c.loop) {
			c.time = c.length;
			c.playing = false;	// a one-shot clip stops at its end
		}
	}
}

} // namespace engine
