/*
 * Turns bottom-first RGBA rows over into a temporary buffer and has stb_image_write encode it.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string &path, int width, int height, const uint8_t *rgbaBottomUp) {
	if (width <= 0 || height <= 0 || !rgbaBottomUp) {
		return false;
	}
	const size_t stride = static_cast<size_t>(width) * 4;
	std::vector<uint8_t> topDown(stride * height);
	for (int y = 0; y < height; ++y) {
		// With height 3, output row 0 comes from source row 2 and output row 2 from source row 0.
		const uint8_t *row = rgbaBottomUp + stride * (height - 1 - y);
		std::copy(row, row + stride, topDown.begin() + stride * y);
	}
	if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride))) {
		Log::Errorf("Cannot write '{}'", path);
		return false;
	}
	return true;
}

bool WritePng(const std::string &path, const Texture &texture) {
	// Pixels() first paints a texture whose picture is still pending, so this call may run its
	// painter.
	return WritePng(path, texture.Width(), texture.Height(), texture.Pixels().data());
}

} // namespace engine
