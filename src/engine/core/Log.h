#pragma once
// Log: the engine's one log, with fixed-text lines the game writes and sinks that read them.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
	using Sink = std::function<void(LogLevel, std::string_view)>;

	static void			Write(LogLevel level, std::string_view line);
	static void			Info(std::string_view line) { Write(LogLevel::Info, line); }
	static void			Warning(std::string_view line) { Write(LogLevel::Warning, line); }
	static void			Error(std::string_view line) { Write(LogLevel::Error, line); }

	template <typename... Args>
	static void			Infof(fmt::format_string<Args...> f, Args &&...args) { Info(fmt::format(f, std::forward<Args>(args)...)); }
	template <typename... Args>
	static void			Warningf(fmt::format_string<Args...> f, Args &&...args) { Warning(fmt::format(f, std::forward<Args>(args)...)); }
	template <typename... Args>
	static void			Errorf(fmt::format_string<Args...> f, Args &&...args) { Error(fmt::format(f, std::forward<Args>(args)...)); }

	// Lines below this level are not written to the console (sinks still see every line).
	static void			SetConsoleLevel(LogLevel level);
	static void			SetConsoleEnabled(bool enabled);

	static int			AddSink(Sink sink);
	static void			RemoveSink(int id);
};

// LogCapture: records every line written while it lives; tests read what the game logged.
class LogCapture {
public:
						LogCapture();
						~LogCapture();
						LogCapture(const LogCapture &) = delete;
	LogCapture &		operator=(const LogCapture &) = delete;

	const std::vector<std::string> &Lines() const { return lines; }
	bool				Contains(std::string_view text) const;
	int					Count(std::string_view text) const;
	void				Clear() { lines.clear(); }

private:
	int					sinkId;
	std::vector<std::string> lines;
};

} // namespace engine
