#pragma once
// HeadlessAudio: the backend of tests and simulations; plays nothing and records every play.
//
// Voices last their clip's length in real time (looping ones until stopped), so "is playing"
// behaves as it does with a device.

#include "engine/audio/AudioBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlayRecord {
	std::string			clip;					// resource path
	float				volumeScale = 1.0f;		// one-shot scale (1 for Play)
	float				sourceVolume = 1.0f;
	float				effectiveVolume = 1.0f;	// final gain at the start, 0 when muted
	std::string			group;
	bool				loop = false;
	bool				muted = false;
	bool				oneShot = false;
	float				time = 0.0f;			// real seconds since the engine started
	long				frame = 0;
	std::string			sourceObject;
	VoiceId				voice = kNoVoice;
};

class HeadlessAudio : public AudioBackend {
public:
	const char *		Name() const override { return "headless"; }

	VoiceId				Start(const VoiceRequest &request) override;
	void				SetGain(VoiceId voice, float gain, bool muted) override;
	void				Stop(VoiceId voice) override;
	void				StopAll() override;
	bool				IsPlaying(VoiceId voice) const override;
	bool				IsPlayingClip(const AudioClip &clip) const override;
	void				SetPaused(bool paused) override { paused_ = paused; }
	void				Update(float realSeconds) override;
	void				GroupLevelChanged(const std::string &group, float level, float gain) override;

	const std::vector<PlayRecord> &Plays() const { return plays; }
	// Plays of one clip path, in order.
	std::vector<PlayRecord> PlaysOf(std::string_view clip) const;
	int					CountOf(std::string_view clip) const;
	const PlayRecord *	LastPlay() const { return plays.empty() ? nullptr : &plays.back(); }
	void				ClearPlays() { plays.clear(); }

	// Live voices and what they sound at now.
	int					PlayingCount() const;
	float				CurrentGain(VoiceId voice) const;	// 0 when muted or stopped
	bool				CurrentlyMuted(VoiceId voice) const;
	// Last level and gain a group was set to (level 10 / gain 1 before any change).
	float				GroupLevel(std::string_view group) const;
	float				GroupGain(std::string_view group) const;

private:
	struct Voice {
		VoiceId			id;
		std::string		clip;
		float			gain;
		bool			muted;
		bool			loop;
		float			remaining;
	};
	struct GroupState {
		std::string		name;
		float			level;
		float			gain;
	};
	const Voice *		Find(VoiceId voice) const;

	std::vector<PlayRecord> plays;
	std::vector<Voice>	voices;
	std::vector<GroupState> groups;
	VoiceId				nextVoice = 1;
	bool				paused_ = false;
};

} // namespace engine
