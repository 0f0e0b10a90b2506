#pragma once
// Texture: an RGBA8 picture in memory that the renderer uploads when it first draws it or after
// it changed. Procedural textures are painted into it with TexturePainter.

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear };

class Texture {
public:
						Texture(int width, int height, const Vec4 &fill = Vec4(1.0f));

	static std::shared_ptr<Texture> Create(int width, int height, const Vec4 &fill = Vec4(1.0f));

	int					Width() const { return width; }
	int					Height() const { return height; }
	// Row 0 is the bottom row, as texture coordinate v = 0.
	std::vector<uint8_t> &Pixels() { return pixels; }
	const std::vector<uint8_t> &Pixels() const { return pixels; }

	Vec4				Get(int x, int y) const;
	void				Set(int x, int y, const Vec4 &c);
	// Source-over blend of c onto the pixel (coordinates outside are ignored).
	void				Blend(int x, int y, const Vec4 &c);

	// Tells the renderer to upload again.
	void				Changed() { ++version; }
	uint64_t			Id() const { return id; }
	uint64_t			Version() const { return version; }

	TextureFilter		filter = TextureFilter::Linear;
	bool				repeat = true;
	bool				mipmaps = true;

private:
	int					width;
	int					height;
	std::vector<uint8_t> pixels;
	uint64_t			id;
	uint64_t			version = 1;
};

} // namespace engine
