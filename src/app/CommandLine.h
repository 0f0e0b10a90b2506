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
};

struct Options {
	bool				headless = false;
	bool				autoplay = false;
	std::string			scene;				// empty: the start-up scene
	uint32_t			seed = 1;
	int					frames = 0;			// 0: until quit
	int					fps = 60;
	std::string			screenshot;
	std::string			dataDir;			// empty: $FUTSAL_DATA_DIR, $XDG_DATA_HOME/futsal or ~/.local/share/futsal
	std::optional<SimOptions> sim;
};

struct ParseResult {
	Options				options;
	int					exitCode = -1;		// >= 0: stop now with this code (help, usage error)
	std::string			message;
};

ParseResult				ParseCommandLine(int argc, const char *const *argv);

} // namespace app
