/*
 * Shrinks an RGBA8 picture to its next mip level by averaging two by two blocks channel by
 * channel, leaving the source untouched.
 */
#include "engine/render/MipLevels.h"

#include <algorithm>

namespace engine {

MipLevel HalfLevel(const uint8_t *pixels, int width, int height) {
	MipLevel out;
	out.width = std::max(1, width / 2);
	out.height = std::max(1, height / 2);
	out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
	for (int y = 0; y < out.height; ++y) {
		// The clamps matter once a side is down to 1: with height 1, y0 and y1 are both 0 and the
		// row is averaged with itself.
		const int y0 = std::min(y * 2, height - 1), y1 = std::min(y * 2 + 1, height - 1);
		const uint8_t *row0 = pixels + static_cast<size_t>(y0) * width * 4;
		const uint8_t *row1 = pixels + static_cast<size_t>(y1) * width * 4;
		uint8_t *dst = &out.pixels[static_cast<size_t>(y) * out.width * 4];
		for (int x = 0; x < out.width; ++x) {
			const int x0 = std::min(x * 2, width - 1) * 4, x1 = std::min(x * 2 + 1, width - 1) * 4;
			for (int c = 0; c < 4; ++c) {
				// At most 4 * 255 = 1020; the 2 added below rounds to nearest, so 6 gives 2.
				const int sum = row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c];
				*dst++ = static_cast<uint8_t>((sum + 2) / 4);
			}
		}
	}
	return out;
}

} // namespace engine
