#pragma once
// ErrorLines: the error lines the log writes while one soaked run plays; a sound run writes none.
// While `warningsToo` is set its warnings count as well (a check that must pass without one).

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace soak {

class ErrorLines {
public:
						ErrorLines() {
							sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
								if (level == engine::LogLevel::Error || (warningsToo && level == engine::LogLevel::Warning)) {
									lines.emplace_back(line);
								}
							});
						}
						~ErrorLines() { engine::Log::RemoveSink(sink); }
						ErrorLines(const ErrorLines &) = delete;
	ErrorLines &		operator=(const ErrorLines &) = delete;

	std::vector<std::string> lines;
	bool				warningsToo = false;

private:
	int					sink = 0;
};

} // namespace soak
