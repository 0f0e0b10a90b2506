#pragma once
// AudioSystem: the run's audio: the chosen backend, the live voices of every source, and the
// gains that follow mixer levels, source settings and the global volume.
//
// The app chooses the backend at start (SDL_mixer in the window, headless otherwise); with none
// chosen the headless recorder is used, so tests hear "nothing" and can assert what sounded.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudio.h"

#include <memory>

namespace engine {

class AudioSource;
class AudioMixerGroup;

class AudioSystem {
public:
	static void			UseBackend(std::unique_ptr<AudioBackend> backend);
	static AudioBackend &Backend();
	// The recorder when it is the backend in use, else nullptr.
	static HeadlessAudio *Headless();

	// Voices of sources.
	static VoiceId		StartVoice(AudioSource &source, const AudioClip &clip, float scale, bool loop, bool oneShot);
	static float		GainOf(const AudioSource &source, float scale);
	static void			Relevel(AudioSource &source);
	static void			StopVoice(VoiceId voice);
	static bool			IsPlaying(VoiceId voice);

	// Levels changed: every playing voice takes its new gain.
	static void			RelevelAll();
	static void			GroupChanged(const AudioMixerGroup &group);

	// Once per frame: ends finished voices.
	static void			Update(float realSeconds);
	// Stops everything, forgets sources, back to the headless recorder; mixer to full levels.
	static void			Reset();

	// Called by AudioSource.
	static void			SourceCreated(AudioSource &source);
	static void			SourceGone(AudioSource &source);
};

} // namespace engine
