#pragma once
// AudioMixer: the output groups every source plays through, "Sounds" and "Music", each with an
// exposed level of the same name.
//
// Levels are the settings sliders' units, 0 to 10 (the career stores 5 by default), handed over
// unchanged. A level maps to gain on a loudness curve: 10 is full level (0 dB), 0 is silence,
// and in between gain(dB) = 30 * log10(level / 10), so 5 is -9 dB and each step sounds like an
// even step. Values outside 0..10 are clamped. A change reaches the sounds already playing.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
	explicit			AudioMixerGroup(std::string name) : name(std::move(name)) {}
	const std::string &	Name() const { return name; }
	float				Level() const { return level; }		// slider units
	float				Gain() const;						// linear, 0..1

private:
	friend class AudioMixer;
	std::string			name;
	float				level = 10.0f;
};

class AudioMixer {
public:
	static constexpr float kMaxLevel = 10.0f;
	static constexpr float kSilenceDb = -80.0f;

	// The run's one mixer; its levels outlive scenes (a scene keeps what the one before it applied).
	static AudioMixer &	Get();

	AudioMixerGroup *	FindGroup(std::string_view name);
	AudioMixerGroup &	Sounds() { return groups[0]; }
	AudioMixerGroup &	Music() { return groups[1]; }
	const std::vector<AudioMixerGroup> &Groups() const { return groups; }

	// Exposed parameters: "Sounds", "Music". False for an unknown name.
	bool				SetFloat(std::string_view parameter, float level);
	bool				GetFloat(std::string_view parameter, float &level) const;
	bool				ClearFloat(std::string_view parameter);	// back to full level

	static float		LevelToDb(float level);
	static float		LevelToGain(float level);

	void				Reset();

private:
						AudioMixer();
	std::vector<AudioMixerGroup> groups;
};

// AudioListener: the global output volume (0..1) and pause of all sound.
class AudioListener {
public:
	static float		Volume();
	static void			SetVolume(float volume);
	static bool			Paused();
	static void			SetPaused(bool paused);
};

} // namespace engine
