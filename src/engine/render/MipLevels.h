#pragma once
// MipLevels: the smaller pictures of a texture's mip chain, made on the CPU. A software rasteriser
// makes them far slower through its own drawing (a blit per level, and a shader built for the first
// blit of each kind), and every driver takes the levels as given.

#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
	int					width = 0;
	int					height = 0;
	std::vector<uint8_t> pixels;	// RGBA8, rows bottom first like the texture
};

// The next level of an RGBA8 picture: half the size (at least 1), each pixel the mean of the two
// by two it covers; an odd last row or column is counted with its neighbour.
MipLevel				HalfLevel(const uint8_t *pixels, int width, int height);

} // namespace engine
