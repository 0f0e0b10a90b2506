/*
 * Maps slider levels to gains and passes changes on to the audio system. A group stores only its
 * level and works out the gain on request, so the two cannot disagree. The listener's volume and
 * pause are kept apart from the groups, as globals of the run.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::Gain() const { return AudioMixer::LevelToGain(level); }

AudioMixer::AudioMixer() {
	// Sounds() and Music() index the groups by position, so this order must hold.
	groups.emplace_back("Sounds");
	groups.emplace_back("Music");
}

AudioMixer &AudioMixer::Get() {
	static AudioMixer mixer;
	return mixer;
}

AudioMixerGroup *AudioMixer::FindGroup(std::string_view name) {
	for (AudioMixerGroup &g : groups) {
		if (g.name == name) {
			return &g;
		}
	}
	return nullptr;
}

float AudioMixer::LevelToDb(float level) {
	level = std::clamp(level, 0.0f, kMaxLevel);
	if (level <= 0.0f) {
		return kSilenceDb;
	}
	// Level 5 gives 30 * log10(0.5), about -9 dB, which LevelToGain turns into about 0.35. Levels
	// below about 0.02 reach the floor of -80 dB.
	return std::max(kSilenceDb, 30.0f * std::log10(level / kMaxLevel));
}

float AudioMixer::LevelToGain(float level) {
	if (level <= 0.0f) {
		return 0.0f;	// the bottom of the slider is silence, not -80 dB of hiss
	}
	return std::pow(10.0f, LevelToDb(level) / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view parameter, float level) {
	AudioMixerGroup *g = FindGroup(parameter);
	// Clamping would let a NaN through, so it is refused here and the old level stays.
	if (!g || !std::isfinite(level)) {
		return false;
	}
	g->level = std::clamp(level, 0.0f, kMaxLevel);
	AudioSystem::GroupChanged(*g);
	return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float &level) const {
	for (const AudioMixerGroup &g : groups) {
		if (g.name == parameter) {
			level = g.level;
			return true;
		}
	}
	return false;
}

bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, kMaxLevel); }

void AudioMixer::Reset() {
	for (AudioMixerGroup &g : groups) {
		g.level = kMaxLevel;
	}
}

namespace {
float gListenerVolume = 1.0f;
bool gListenerPaused = false;
} // namespace

float AudioListener::Volume() { return gListenerVolume; }

void AudioListener::SetVolume(float volume) {
	// A NaN or infinite volume becomes full volume.
	gListenerVolume = std::clamp(std::isfinite(volume) ? volume : 1.0f, 0.0f, 1.0f);
	AudioSystem::RelevelAll();
}

bool AudioListener::Paused() { return gListenerPaused; }

void AudioListener::SetPaused(bool paused) {
	gListenerPaused = paused;
	AudioSystem::Backend().SetPaused(paused);
}

} // namespace engine
