#pragma once
// CommandLine: the options of one run of the game, parsed from argv.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct SimOptions {
	int					matches = 1;
	int					minutes = 5;
	int					difficulty = 0;
	bool				json = false;
	std::string			mode = "match";		// match, or penalty (a shoot-out each)
	bool				summary = false;	// the batch's figures after the last match
};

// `futsal soak`: many whole matches with invariant checks after every frame (src/app/soak).
struct SoakOptions {
	int					matches = 20;
	int					minutes = 5;
	int					difficulty = -1;	// -1: each match takes seed % 3
	int					jobs = 1;			// worker processes; each plays a share of the seeds
	std::string			input = "mixed";	// autoplay, random, alternating, or mixed (by seed)
	bool				json = false;		// one JSON object per match
	bool				untilFailure = false;	// play in this process and stop at the first failed match
	long long			careerFrom = -1;	// first seed played on the career in the data directory
	int					kill = 0;			// > 0: this many crash trials instead of matches (CrashTrials)
	std::string			mode = "match";		// match, penalty (a shoot-out each), career, or game (whole sessions)
	int					steps = 400;		// game: steps of each session
};

struct Options {
	bool				headless = false;
	bool				autoplay = false;
	std::string			scene;				// empty: the start-up scene
	uint32_t			seed = 1;
	int					frames = 0;			// 0: until quit
	int					fps = 60;
	std::string			screenshot;
	std::string			frameTimes;			// windowed: the time of every buffer swap, one a line
	bool				gles = false;		// windowed: an OpenGL ES 3.0 context, as on a phone
	int					windowWidth = 1280;		// --window WxH
	int					windowHeight = 720;
	std::string			press;				// --press "Screen/Button;...": buttons pressed in turn
	bool				listButtons = false;
	std::string			dataDir;			// empty: $FUTSAL_DATA_DIR, $XDG_DATA_HOME/futsal or ~/.local/share/futsal
	std::optional<SimOptions> sim;
	std::optional<SoakOptions> soak;
};

struct ParseResult {
	Options				options;
	int					exitCode = -1;		// >= 0: stop now with this code (help, usage error)
	std::string			message;
};

ParseResult				ParseCommandLine(int argc, const char *const *argv);

} // namespace app
