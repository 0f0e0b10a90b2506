/*
 * Sits between the sources and one replaceable backend, both held in a single static state. A
 * source asks for a voice, its gain is worked out here, and the backend's id goes back to the
 * source. When a level changes, the gains are computed again from the sources' current values and
 * sent to the voices they hold. Update then clears the ids of voices that have ended.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
	std::unique_ptr<AudioBackend> backend;
	std::vector<AudioSource *> sources;
};

State &S() {
	static State s;
	return s;
}

} // namespace

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
	State &s = S();
	if (s.backend) {
		s.backend->StopAll();
	}
	// Voice ids mean something only to the backend that gave them. A new one may count from 1
	// again, so an old id left here could match a stranger's voice.
	for (AudioSource *src : s.sources) {
		src->mainVoice = kNoVoice;
		src->oneShots.clear();
	}
	s.backend = std::move(backend);
	// The new backend hears the levels as they stand.
	for (const AudioMixerGroup &g : AudioMixer::Get().Groups()) {
		Backend().GroupLevelChanged(g.Name(), g.Level(), g.Gain());
	}
	Backend().SetPaused(AudioListener::Paused());
}

AudioBackend &AudioSystem::Backend() {
	State &s = S();
	// Made on first use, so callers get a working backend even right after Reset has dropped the
	// last one.
	if (!s.backend) {
		s.backend = std::make_unique<HeadlessAudio>();
	}
	return *s.backend;
}

HeadlessAudio *AudioSystem::Headless() { return dynamic_cast<HeadlessAudio *>(&Backend()); }

float AudioSystem::GainOf(const AudioSource &source, float scale) {
	const float group = source.outputGroup ? source.outputGroup->Gain() : 1.0f;
	// A volume of 0.5, scale 0.8, group gain 0.5 and listener volume 1 give 0.2. A negative scale
	// counts as 0. Mute is left out because it travels to the backend as a separate flag.
	return source.Volume() * std::max(0.0f, scale) * group * AudioListener::Volume();
}

VoiceId AudioSystem::StartVoice(AudioSource &source, const AudioClip &clip, float scale, bool loop, bool oneShot) {
	VoiceRequest r;
	r.clip = &clip;
	r.gain = GainOf(source, scale);
	r.loop = loop;
	r.sourceVolume = source.Volume();
	r.volumeScale = scale;
	r.group = source.outputGroup ? source.outputGroup->Name() : std::string();
	r.muted = source.Mute();
	r.oneShot = oneShot;
	r.sourceObject = source.Object().Name();
	return Backend().Start(r);
}

void AudioSystem::Relevel(AudioSource &source) {
	AudioBackend &b = Backend();
	if (source.mainVoice != kNoVoice) {
		b.SetGain(source.mainVoice, GainOf(source, 1.0f), source.Mute());
	}
	for (const AudioSource::OneShot &o : source.oneShots) {
		b.SetGain(o.voice, GainOf(source, o.scale), source.Mute());
	}
}

void AudioSystem::StopVoice(VoiceId voice) {
	if (voice != kNoVoice) {
		Backend().Stop(voice);
	}
}

bool AudioSystem::IsPlaying(VoiceId voice) { return voice != kNoVoice && Backend().IsPlaying(voice); }

void AudioSystem::RelevelAll() {
	for (AudioSource *src : S().sources) {
		Relevel(*src);
	}
}

void AudioSystem::GroupChanged(const AudioMixerGroup &group) {
	Backend().GroupLevelChanged(group.Name(), group.Level(), group.Gain());
	for (AudioSource *src : S().sources) {
		if (src->outputGroup == &group) {
			Relevel(*src);
		}
	}
}

void AudioSystem::Update(float realSeconds) {
	AudioBackend &b = Backend();
	b.Update(realSeconds);
	for (AudioSource *src : S().sources) {
		// The backend has already moved its time on, so a voice that ran out in this frame loses
		// its id in this frame too.
		if (src->mainVoice != kNoVoice && !b.IsPlaying(src->mainVoice)) {
			src->mainVoice = kNoVoice;
		}
		std::erase_if(src->oneShots, [&](const AudioSource::OneShot &o) { return !b.IsPlaying(o.voice); });
	}
}

void AudioSystem::Reset() {
	State &s = S();
	if (s.backend) {
		s.backend->StopAll();
	}
	// Sources stay registered and lose only their voice ids, so those still alive can play on the
	// next backend.
	for (AudioSource *src : s.sources) {
		src->mainVoice = kNoVoice;
		src->oneShots.clear();
	}
	AudioMixer::Get().Reset();
	AudioListener::SetPaused(false);
	AudioListener::SetVolume(1.0f);
	s.backend.reset();
}

void AudioSystem::SourceCreated(AudioSource &source) { S().sources.push_back(&source); }

void AudioSystem::SourceGone(AudioSource &source) { std::erase(S().sources, &source); }

} // namespace engine
