/*
 * Turns play, stop and level requests on one component into voice calls on AudioSystem, keeping
 * only the ids it gets back. The constructor registers the object there and the destructor removes
 * it, so AudioSystem can relevel its voices and clear the ids of those that have ended. Each
 * setter stores its value before releveling, because the new gain is read back from the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() { AudioSystem::SourceCreated(*this); }

AudioSource::~AudioSource() {
	StopVoices();
	AudioSystem::SourceGone(*this);
}

void AudioSource::Awake() {
	if (playOnAwake && clip) {
		Play();
	}
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::OnDestroy() { StopVoices(); }

void AudioSource::StopVoices() {
	AudioSystem::StopVoice(mainVoice);
	mainVoice = kNoVoice;
	for (const OneShot &o : oneShots) {
		AudioSystem::StopVoice(o.voice);
	}
	oneShots.clear();
}

void AudioSource::Play() {
	// As on every engine: a switched-off source does not sound.
	if (!clip || !IsActiveAndEnabled()) {
		return;
	}
	// Playing again restarts the clip. The old voice has to end first: once its id is overwritten,
	// this source could no longer stop it.
	AudioSystem::StopVoice(mainVoice);
	mainVoice = AudioSystem::StartVoice(*this, *clip, 1.0f, loop, false);
}

void AudioSource::Stop() { StopVoices(); }

void AudioSource::PlayOneShot(AudioClip *oneShot, float volumeScale) {
	if (!oneShot || !IsActiveAndEnabled()) {
		return;
	}
	const VoiceId v = AudioSystem::StartVoice(*this, *oneShot, volumeScale, false, true);
	// A failed start gives kNoVoice and leaves nothing to track.
	if (v != kNoVoice) {
		oneShots.push_back({ v, volumeScale });
	}
}

bool AudioSource::IsPlaying() const {
	if (AudioSystem::IsPlaying(mainVoice)) {
		return true;
	}
	return std::any_of(oneShots.begin(), oneShots.end(), [](const OneShot &o) { return AudioSystem::IsPlaying(o.voice); });
}

void AudioSource::SetVolume(float v) {
	volume = std::clamp(v, 0.0f, 1.0f);
	Relevel();
}

void AudioSource::SetMute(bool m) {
	mute = m;
	Relevel();
}

void AudioSource::SetOutputGroup(AudioMixerGroup *group) {
	outputGroup = group;
	Relevel();
}

void AudioSource::Relevel() { AudioSystem::Relevel(*this); }

} // namespace engine
