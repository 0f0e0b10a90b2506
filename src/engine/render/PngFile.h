#pragma once
// PngFile: writes a picture as a PNG file (screenshots, looks written out for inspection).

#include "engine/render/Texture.h"

#include <string>

namespace engine {

// RGBA rows bottom first, as the framebuffer and Texture keep them; the file runs top down.
bool					WritePng(const std::string &path, int width, int height, const uint8_t *rgbaBottomUp);
bool					WritePng(const std::string &path, const Texture &texture);

} // namespace engine
