#pragma once
// LegacyAnimation: plays named clips without a state machine (older figures of the classic scenes).

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LegacyClipState {
	std::string			name;
	float				length = 1.0f;		// seconds at speed 1
	bool				loop = false;
	float				speed = 1.0f;
	float				time = 0.0f;		// seconds into the clip
	bool				playing = false;

	float				NormalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
};

class LegacyAnimation : public Component {
public:
						LegacyAnimation() = default;
						~LegacyAnimation() override;

	void				AddClip(std::string_view name, float length, bool loop = false);
	// The clip's playback state (speed, time); nullptr for an unknown clip.
	LegacyClipState *	Clip(std::string_view name);
	const LegacyClipState *Clip(std::string_view name) const;

	// Plays a clip from its start, stopping the others; false for an unknown clip.
	bool				Play(std::string_view name);
	bool				Play() { return !clips.empty() && Play(clips.front().name); }
	void				Stop();
	void				Stop(std::string_view name);
	bool				IsPlaying() const;
	bool				IsPlaying(std::string_view name) const;

	void				Advance(float dt);

protected:
	void				OnEnable() override;
	void				OnDisable() override;

private:
	std::vector<LegacyClipState> clips;
	bool				registered = false;
};

} // namespace engine
