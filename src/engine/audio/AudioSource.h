#pragma once
// AudioSource: a component that plays clips: one main clip (Play/Stop, loop) and any number of
// overlapping one-shots (PlayOneShot with a volume scale).
//
// All sound is non-spatial (2D): the game's sources are effects and beds. Changing volume, mute
// or the output group affects what is already playing. Switching the component or its object off
// stops it; destroying it stops everything it plays.

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
						AudioSource();
						~AudioSource() override;

	AudioClip *			clip = nullptr;
	AudioMixerGroup *	outputGroup = nullptr;		// none: straight to the output
	bool				loop = false;
	bool				playOnAwake = false;
	float				spatialBlend = 0.0f;		// kept for scenes; every source sounds 2D

	void				Play();
	void				Stop();						// the main clip and every one-shot
	void				PlayOneShot(AudioClip *oneShot, float volumeScale = 1.0f);
	bool				IsPlaying() const;

	float				Volume() const { return volume; }
	void				SetVolume(float v);			// clamped to 0..1
	bool				Mute() const { return mute; }
	void				SetMute(bool m);
	void				SetOutputGroup(AudioMixerGroup *group);

	// The main clip's voice while it plays; AudioSystem keeps the voices in step.
	VoiceId				MainVoice() const { return mainVoice; }

protected:
	void				Awake() override;
	void				OnDisable() override;
	void				OnDestroy() override;

private:
	friend class AudioSystem;
	void				Relevel();
	void				StopVoices();

	float				volume = 1.0f;
	bool				mute = false;
	VoiceId				mainVoice = kNoVoice;
	struct OneShot {
		VoiceId			voice;
		float			scale;
	};
	std::vector<OneShot> oneShots;
};

} // namespace engine
