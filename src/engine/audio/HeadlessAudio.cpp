/*
 * Keeps two lists: a history of plays and the voices sounding now. Start adds to both, while
 * stopping or running out of time removes only the voice, so the history still shows sounds that
 * have ended. Time moves only through Update.
 */
#include "engine/audio/HeadlessAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

VoiceId HeadlessAudio::Start(const VoiceRequest &request) {
	if (!request.clip) {
		return kNoVoice;
	}
	// Ids count upwards and are not handed out again after a stop, so an old id finds no voice.
	const VoiceId id = nextVoice++;
	PlayRecord r;
	r.clip = request.clip->Path();
	r.volumeScale = request.volumeScale;
	r.sourceVolume = request.sourceVolume;
	// The record holds what would be heard, so a muted play counts as 0. The live voice below
	// keeps gain and mute apart.
	r.effectiveVolume = request.muted ? 0.0f : request.gain;
	r.group = request.group;
	r.loop = request.loop;
	r.muted = request.muted;
	r.oneShot = request.oneShot;
	r.time = Time::UnscaledNow();
	r.frame = Time::FrameCount();
	r.sourceObject = request.sourceObject;
	r.voice = id;
	plays.push_back(std::move(r));
	voices.push_back({ id, request.clip->Path(), request.gain, request.muted, request.loop, request.clip->Length() });
	return id;
}

const HeadlessAudio::Voice *HeadlessAudio::Find(VoiceId voice) const {
	for (const Voice &v : voices) {
		if (v.id == voice) {
			return &v;
		}
	}
	return nullptr;
}

void HeadlessAudio::SetGain(VoiceId voice, float gain, bool muted) {
	for (Voice &v : voices) {
		if (v.id == voice) {
			v.gain = gain;
			v.muted = muted;
		}
	}
}

void HeadlessAudio::Stop(VoiceId voice) {
	std::erase_if(voices, [voice](const Voice &v) { return v.id == voice; });
}

void HeadlessAudio::StopAll() { voices.clear(); }

bool HeadlessAudio::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

bool HeadlessAudio::IsPlayingClip(const AudioClip &clip) const {
	// Clips are matched by path, so two clip objects with the same path count as one.
	return std::any_of(voices.begin(), voices.end(), [&](const Voice &v) { return v.clip == clip.Path(); });
}

void HeadlessAudio::Update(float realSeconds) {
	// While paused, voices keep their remaining time and still count as playing.
	if (paused_) {
		return;
	}
	for (Voice &v : voices) {
		if (!v.loop) {
			v.remaining -= realSeconds;
		}
	}
	// With steps of 0.2 s, a 0.5 s clip has 0.3, 0.1 and then -0.1 s left, and ends on the third
	// update. Looping voices are not counted down and leave only through Stop or StopAll.
	std::erase_if(voices, [](const Voice &v) { return !v.loop && v.remaining <= 0.0f; });
}

void HeadlessAudio::GroupLevelChanged(const std::string &group, float level, float gain) {
	// Each name has one entry: a repeated report overwrites it, and the first one adds it.
	for (GroupState &g : groups) {
		if (g.name == group) {
			g.level = level;
			g.gain = gain;
			return;
		}
	}
	groups.push_back({ group, level, gain });
}

std::vector<PlayRecord> HeadlessAudio::PlaysOf(std::string_view clip) const {
	std::vector<PlayRecord> out;
	std::copy_if(plays.begin(), plays.end(), std::back_inserter(out), [&](const PlayRecord &r) { return r.clip == clip; });
	return out;
}

int HeadlessAudio::CountOf(std::string_view clip) const {
	return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const PlayRecord &r) { return r.clip == clip; }));
}

int HeadlessAudio::PlayingCount() const { return static_cast<int>(voices.size()); }

float HeadlessAudio::CurrentGain(VoiceId voice) const {
	const Voice *v = Find(voice);
	return v && !v->muted ? v->gain : 0.0f;
}

bool HeadlessAudio::CurrentlyMuted(VoiceId voice) const {
	const Voice *v = Find(voice);
	return v && v->muted;
}

float HeadlessAudio::GroupLevel(std::string_view group) const {
	for (const GroupState &g : groups) {
		if (g.name == group) {
			return g.level;
		}
	}
	// A group that was not reported yet answers with the full level.
	return 10.0f;
}

float HeadlessAudio::GroupGain(std::string_view group) const {
	for (const GroupState &g : groups) {
		if (g.name == group) {
			return g.gain;
		}
	}
	return 1.0f;
}

} // namespace engine
