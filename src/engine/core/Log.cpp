/*
 * Sends each line to stderr, subject to a switch and a minimum level, and then to every registered
 * sink whatever the level. All settings and sinks live in one shared state object. LogCapture is
 * built on the same sink list, registering in its constructor and leaving in its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct LogState {
	LogLevel consoleLevel = LogLevel::Info;
	bool consoleEnabled = true;
	int nextSinkId = 1;
	std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState &State() {
	// Built on first use, so logging works even from another file's static initialisers.
	static LogState state;
	return state;
}

const char *Prefix(LogLevel level) {
	switch (level) {
	case LogLevel::Warning: return "warning: ";
	case LogLevel::Error: return "error: ";
	default: return "";
	}
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
	LogState &s = State();
	if (s.consoleEnabled && level >= s.consoleLevel) {
		// The length is given explicitly because a string_view need not end in a null character.
		std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
	}
	// Copy so a sink may remove itself while the line is delivered.
	auto sinks = s.sinks;
	for (auto &[id, sink] : sinks) {
		sink(level, line);
	}
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

int Log::AddSink(Sink sink) {
	LogState &s = State();
	// Ids count up from 1 and are not reused, so an old id cannot remove a newer sink.
	int id = s.nextSinkId++;
	s.sinks.emplace_back(id, std::move(sink));
	return id;
}

void Log::RemoveSink(int id) {
	auto &sinks = State().sinks;
	std::erase_if(sinks, [id](const auto &entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
	// The view is copied into a string, since its text may not outlive the call.
	sinkId = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
	int n = 0;
	for (const std::string &line : lines) {
		if (line.find(text) != std::string::npos) {
			++n;
		}
	}
	return n;
}

} // namespace engine
