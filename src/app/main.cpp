// futsal: the game's entry point. On a phone SDL's activity calls it (as SDL_main, which SDL_main.h
// names it there) with no arguments of the player's.

#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <SDL_main.h>
#ifdef __ANDROID__
#include "engine/core/Log.h"

#include <SDL_system.h>
#include <android/log.h>

#include <cstdlib>
#include <string>
#endif

#include <cstdio>

#ifdef __ANDROID__
namespace {

// A phone's app has no home folder: the career and the painted pictures' cache live in its own
// internal storage, where the desktop's XDG folders would be.
void UsePhoneStorage() {
	if (const char *dir = SDL_AndroidGetInternalStoragePath()) {
		setenv("XDG_DATA_HOME", dir, 0);
		setenv("XDG_CACHE_HOME", (std::string(dir) + "/cache").c_str(), 0);
	}
}

// A phone has no console: the log goes to the system's (adb logcat -s futsal).
void LogToSystem() {
	engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
		const int priority = level == engine::LogLevel::Error	  ? ANDROID_LOG_ERROR
							 : level == engine::LogLevel::Warning ? ANDROID_LOG_WARN
																  : ANDROID_LOG_INFO;
		__android_log_print(priority, "futsal", "%.*s", static_cast<int>(line.size()), line.data());
	});
}

} // namespace
#endif

int main(int argc, char **argv) {
#ifdef __ANDROID__
	LogToSystem();
	UsePhoneStorage();
#endif
	const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
	if (parsed.exitCode >= 0) {
		std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
		return parsed.exitCode;
	}
	return app::RunGame(parsed.options);
}
