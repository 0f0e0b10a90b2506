// futsal: the game's entry point.

#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>

int main(int argc, char **argv) {
	const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
	if (parsed.exitCode >= 0) {
		std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
		return parsed.exitCode;
	}
	return app::RunGame(parsed.options);
}
