/*
 * Turns a session's verdict into a JSON object and tells such an object in words on stdout,
 * PrintSession working from the JSON alone so that a supervisor can print a worker's line just as
 * a single process prints its own.
 */
#include "app/soak/SessionReport.h"

#include <fmt/format.h>

#include <cstdio>

namespace soak {

using nlohmann::json;

namespace {

void Line(const std::string &text) {
	std::fputs(text.c_str(), stdout);
	std::fputc('\n', stdout);
}

} // namespace

std::string SessionCommand(uint32_t seed, int steps) {
	return fmt::format("futsal soak --mode game --matches 1 --seed {} --steps {}", seed, steps);
}

json ToJson(const SessionVerdict &v) {
	json out = { { "seed", v.seed }, { "steps", v.steps }, { "taken", v.taken }, { "frames", v.frames },
				 { "launches", v.launches }, { "rewards", v.rewards }, { "purchases", v.purchases },
				 { "scenes", v.scenes }, { "screens", v.screens }, { "failures", v.failures } };
	// Only a failed session carries its history and its command, so a reader can't count on either
	// key.
	if (!v.Passed()) {
		out["history"] = v.history;
		out["reproduce"] = SessionCommand(v.seed, v.steps);
	}
	return out;
}

void PrintSession(const json &s) {
	const bool passed = s["failures"].empty();
	Line(fmt::format("{} seed {:>6}  {:>4} of {} steps  {:>7} frames  {} start{}  {:>2} scenes  {:>2} screens  +{} -{}",
					 passed ? "ok  " : "FAIL", s["seed"].get<uint32_t>(), s["taken"].get<int>(), s["steps"].get<int>(),
					 s["frames"].get<int>(), s["launches"].get<int>(), s["launches"].get<int>() == 1 ? "" : "s",
					 s["scenes"].size(), s["screens"].size(), s["rewards"].get<int>(), s["purchases"].get<int>()));
	if (!passed) {
		for (const auto &f : s["failures"]) {
			Line("       - " + f.get<std::string>());
		}
		Line("       steps:");
		// This key and "reproduce" may be absent, hence value() with a default; operator[] on a
		// const object needs its key to exist.
		for (const auto &step : s.value("history", json::array())) {
			Line("       " + step.get<std::string>());
		}
		Line("       again: " + s.value("reproduce", std::string()));
	}
	std::fflush(stdout);
}

} // namespace soak
