#pragma once
// ShootOutRun: one whole penalty shoot-out played unattended (the headless run, the sim): set up
// as the main menu's penalty mode sets one up, played by the penalty autoplay to its result panel,
// whose button the autoplay presses.

#include "penalty/KickRecorder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// What the menu writes before the penalty scene: the user's team, an opponent other than it
// (drawn from the seeded generator when the store holds none that fits), and the difficulty when
// one is given (-1 keeps the career's).
void					PreparePenaltyFlags(int difficulty = -1);

struct ShootOutResult {
	std::vector<penalty::KickRecord> kicks;
	std::string			result;				// "won", "lost", "draw", or a challenge's; "" unfinished
	int					reward = 0;
	int					frames = 0;
	float				gameSeconds = 0.0f;
	bool				finished = false;	// the result panel came up
	int					playerGoals = 0;
	int					opponentGoals = 0;
	std::string			fault;				// what stopped the run early, if something did
};

// Looks at the game after each frame; a fault stops the shoot-out there.
using FrameCheck = std::function<std::optional<std::string>()>;

// A shoot-out that never reaches its result is cut off after this many frames.
int						ShootOutFrameLimit(int fps);

// Plays the scene "Panelty" (already started on `engine`) to its result; `onKick` hears each
// judged kick as it happens.
ShootOutResult			PlayShootOut(engine::Engine &engine, uint32_t seed, int fps, int frameLimit,
									 const std::function<void(int, const penalty::KickRecord &)> &onKick = {},
									 const FrameCheck &afterFrame = {});

} // namespace app

namespace app {

struct Options;

// `futsal --headless --scene Panelty --autoplay`: one shoot-out, a log line per kick and the
// result. The scene is started already.
int						RunShootOutHeadless(engine::Engine &engine, const Options &options);

} // namespace app
