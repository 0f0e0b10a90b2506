/*
 * Draws every number from one shared generator state: InitState spreads a 32-bit seed over two
 * 64-bit words, NextBits advances them and returns the high half of their sum, and the float and
 * integer ranges scale those bits. Each draw moves the state, so an added, dropped or reordered
 * call changes all later values.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

// xorshift128+ seeded through splitmix: small, fast and identical on every platform,
// which std::uniform_*_distribution is not.
struct Generator {
	uint64_t s0 = 0x9E3779B97F4A7C15ull;
	uint64_t s1 = 0xBF58476D1CE4E5B9ull;
	uint32_t seed = 0;
};

Generator &Gen() {
	static Generator g;
	return g;
}

uint64_t SplitMix(uint64_t &x) {
	uint64_t z = (x += 0x9E3779B97F4A7C15ull);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

} // namespace

void Random::InitState(uint32_t seed) {
	Generator &g = Gen();
	uint64_t x = seed;
	g.s0 = SplitMix(x);
	g.s1 = SplitMix(x);
	g.seed = seed;
}

uint32_t Random::Seed() { return Gen().seed; }

uint32_t Random::NextBits() {
	Generator &g = Gen();
	uint64_t a = g.s0;
	const uint64_t b = g.s1;
	g.s0 = b;
	a ^= a << 23;
	g.s1 = a ^ b ^ (a >> 17) ^ (b >> 26);
	return static_cast<uint32_t>((g.s1 + b) >> 32);
}

float Random::Value() {
	// 24 bits mapped onto [0, 1] with both ends reachable.
	return static_cast<float>(NextBits() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
	return minInclusive + (maxInclusive - minInclusive) * Value();
}

int Random::Range(int minInclusive, int maxExclusive) {
	// An empty or reversed range gives its lower end without drawing, so the sequence does not
	// advance.
	if (maxExclusive <= minInclusive) {
		return minInclusive;
	}
	// Widened to 64 bits because the distance between two ints can overflow an int. Multiplying by
	// the span and keeping the high half maps the bits onto 0..span-1: with span 6, bits
	// 0x80000000 give 3.
	const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
	return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * span) >> 32));
}

} // namespace engine
