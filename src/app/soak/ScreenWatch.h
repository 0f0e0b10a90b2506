#pragma once
// ScreenWatch: after every frame of a session, whether the game is still going somewhere: a screen
// may stand without a button to press only while something leads on by itself (the intro flight,
// a loading screen, a replay), never for long; a frozen game (time scale 0) must show a button at
// once; a scene change asked for must be done within a few seconds.

#include <optional>
#include <string>

namespace soak {

class ScreenWatch {
public:
	static constexpr float kNoButtonLimit = 60.0f;	// real seconds: longer than any intro, replay or celebration
	static constexpr float kFrozenLimit = 5.0f;		// real seconds frozen with nothing to press
	static constexpr float kLoadLimit = 20.0f;		// real seconds a scene change may take

	struct Frame {
		float			seconds = 0.0f;			// real time the frame took
		bool			pressable = true;		// some button could be pressed
		bool			frozen = false;			// time scale 0
		bool			loading = false;		// a scene change asked for and not yet done
	};

	// The first thing wrong after this frame; none while all is well. Each fault is told once.
	std::optional<std::string> Observe(const Frame &frame);
	void				Reset() { *this = ScreenWatch{}; }

private:
	float				noButtonFor = 0.0f;
	float				frozenFor = 0.0f;
	float				loadingFor = 0.0f;
	bool				reported = false;
};

} // namespace soak
