#pragma once
// SessionPlayer: a person at the whole game with no plan. On every screen it presses a button the
// screen shows (by name, through the UI as a click or a finger's tap would), works the menus with
// the arrow keys and Enter, presses the back key or pause, swipes or scrolls across the screen, or
// lets the time run; in a match or a shoot-out it mostly takes the controls for a while, as the
// built-in player or as RandomPlayer's aimless fingers. It only ever does what a person can do at
// the screen, and it never presses the career reset (nor Enter on it, nor a swipe that ends on it).

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/PenaltyAutoplay.h"
#include "app/soak/RandomPlayer.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

class SessionPlayer {
public:
	explicit			SessionPlayer(uint32_t seed);

	// Picks the next step on the screen as it stands and begins it; what it does, in words.
	std::string			Begin();
	// Before every frame of the step: what the hands do in the coming frame of realSeconds.
	void				BeforeFrame(float realSeconds);
	// The step's own action still goes on (a key held, a span of play, a wait).
	bool				Acting() const { return actFor > 0.0f || keyDown; }
	// A new run of the game: nothing is held, nothing planned.
	void				Relaunched();
	// The button the step began with pressing or tapping ("" for any other act).
	const std::string &	Pressed() const { return pressed; }

	// The buttons a person in this soak never presses: the career reset and its confirmation.
	static bool			Excluded(std::string_view path);

private:
	enum class Act { Press, Tap, Arrow, Enter, Back, Pause, Swipe, Scroll, Wait, Play };

	Act					Pick(bool canPlay);
	const std::string &	PickButton(const std::vector<std::string> &paths);
	int					Weighted(std::span<const int> weights);
	std::string			Do(Act act);
	std::string			PressSomething(bool tap);
	std::string			Key(engine::KeyCode key, const char *name);
	std::string			Enter();
	std::string			Swipe();
	std::string			Play();
	void				EndPlay();
	bool				OnExcluded(const engine::Vec2 &point) const;
	float				Uniform(float lo, float hi);
	int					Below(int n);

	uint32_t			seed;
	std::mt19937		rng;
	app::Autoplay		autoplay;
	app::PenaltyAutoplay shootOut;
	RandomPlayer		fingers;
	float				actFor = 0.0f;		// real seconds the step's action still runs
	bool				keyDown = false;	// a key goes up before the next frame
	engine::KeyCode		key = engine::KeyCode::None;
	enum class Hands { None, BuiltIn, Fingers } hands = Hands::None;
	std::string			playingIn;			// the scene a span of play belongs to
	std::string			pressed;
};

} // namespace soak
