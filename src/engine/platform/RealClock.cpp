/*
 * Measures frame time as performance counter ticks divided by their frequency.
 */
#include "engine/platform/RealClock.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

RealClock::RealClock()
	: last(SDL_GetPerformanceCounter()), frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

float RealClock::Tick() {
	const uint64_t now = SDL_GetPerformanceCounter();
	const double seconds = static_cast<double>(now - last) / frequency;
	// Stores the unclamped reading, so the excess of a stall is dropped: after two seconds Tick
	// returns 0.25, and the next call starts afresh.
	last = now;
	return std::clamp(static_cast<float>(seconds), 0.0f, kLongestFrame);
}

} // namespace engine
