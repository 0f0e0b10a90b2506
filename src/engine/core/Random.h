#pragma once
// Random: the one seeded generator of the run; the same seed replays the same run.

#include <cstdint>

namespace engine {

class Random {
public:
	static void			InitState(uint32_t seed);
	static uint32_t		Seed();

	// Float ranges include both ends; integer ranges exclude the upper end.
	static float		Range(float minInclusive, float maxInclusive);
	static int			Range(int minInclusive, int maxExclusive);
	static float		Value();	// 0..1, both ends included

private:
	static uint32_t		NextBits();
};

} // namespace engine
