#pragma once
// RealClock: the wall-clock time between two frames, as the frame loop is fed in a window.

#include <cstdint>

namespace engine {

class RealClock {
public:
						RealClock();

	// Seconds since the last call (the first call measures from construction). A stall (a
	// dragged window, a debugger) is clamped so timed game code never sees a huge jump.
	float				Tick();

	static constexpr float kLongestFrame = 0.25f;

private:
	uint64_t			last;
	double				frequency;
};

} // namespace engine
