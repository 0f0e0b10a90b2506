#pragma once
// AudioBackend: where voices actually sound. SDL_mixer for the game, a recorder for headless runs.
//
// The engine side (AudioSystem) works out every voice's final gain (source volume x one-shot
// scale x group gain x global volume, 0 when muted) and tells the backend; a backend only starts,
// re-levels and stops voices.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

using VoiceId = uint32_t;
constexpr VoiceId kNoVoice = 0;

struct VoiceRequest {
	const AudioClip *	clip = nullptr;
	float				gain = 1.0f;			// final linear gain
	bool				loop = false;
	// What the engine knows about the voice, for recording and for channel grouping.
	float				sourceVolume = 1.0f;
	float				volumeScale = 1.0f;
	std::string			group;					// "Sounds", "Music", or empty (straight out)
	bool				muted = false;
	bool				oneShot = false;
	std::string			sourceObject;			// name of the source's object
};

class AudioBackend {
public:
	virtual				~AudioBackend() = default;
	virtual const char *Name() const = 0;

	virtual VoiceId		Start(const VoiceRequest &request) = 0;
	virtual void		SetGain(VoiceId voice, float gain, bool muted) = 0;
	virtual void		Stop(VoiceId voice) = 0;
	virtual void		StopAll() = 0;
	virtual bool		IsPlaying(VoiceId voice) const = 0;
	// Whether any voice sounds the clip now (a paused voice counts: it plays on).
	virtual bool		IsPlayingClip(const AudioClip &clip) const = 0;
	virtual void		SetPaused(bool paused) = 0;
	// Once per frame with the real frame time (the headless backend ends voices by it).
	virtual void		Update(float /*realSeconds*/) {}
	// A level changed: recorded by the headless backend; SDL_mixer needs nothing.
	virtual void		GroupLevelChanged(const std::string & /*group*/, float /*level*/, float /*gain*/) {}
	// A clip is being freed: drop backend data made for it.
	virtual void		ForgetClip(AudioClip & /*clip*/) {}
};

// The real backend; nullptr (with a logged reason) when no audio device can be opened.
std::unique_ptr<AudioBackend> CreateSdlMixerBackend();

} // namespace engine
