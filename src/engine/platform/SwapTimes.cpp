/*
 * Reads the steady clock in nanoseconds and writes the collected stamps as text, replacing the
 * file's earlier content.
 */
#include "engine/platform/SwapTimes.h"

#include "engine/core/Log.h"

#include <chrono>
#include <fstream>

namespace engine {

int64_t SwapTimes::Now() {
	return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SwapTimes::Write(const std::string &path) const {
	std::ofstream out(path, std::ios::trunc);
	for (int64_t stamp : stamps) {
		out << stamp << '\n';
	}
	// Buffered output may fail only when flushed, so this precedes the check, which also catches a
	// failed open.
	out.flush();
	if (!out) {
		Log::Errorf("Frame times could not be written to {}", path);
		return false;
	}
	return true;
}

} // namespace engine
