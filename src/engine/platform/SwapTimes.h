#pragma once
// SwapTimes: when each frame reached the screen, on the system's monotonic clock, so a frame's
// cost can be measured as a player sees it (from one buffer swap to the next) by a process
// outside the game, which reads the same clock.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SwapTimes {
public:
	// Nanoseconds of the monotonic clock, the one std::chrono::steady_clock reads on Linux.
	static int64_t		Now();

	void				Mark() { stamps.push_back(Now()); }
	const std::vector<int64_t> &Stamps() const { return stamps; }
	// One stamp per line; false (logged) when the file cannot be written.
	bool				Write(const std::string &path) const;

private:
	std::vector<int64_t> stamps;
};

} // namespace engine
