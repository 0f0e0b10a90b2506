#pragma once
// Texture: an RGBA8 picture in memory that the renderer uploads when it first draws it or after
// it changed. Procedural textures are painted into it with TexturePainter.
//
// A painted texture knows its size at once and paints its picture the first time anything reads
// or writes its pixels: the renderer's upload, a test looking at it. A headless run uploads
// nothing, so it never pays for painting (nor for the memory of the picture).

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear };

class Texture {
public:
	// Paints the picture into the texture, which is already filled with its background colour.
	using Painter = std::function<void(Texture &)>;

						Texture(int width, int height, const Vec4 &fill = Vec4(1.0f));

	static std::shared_ptr<Texture> Create(int width, int height, const Vec4 &fill = Vec4(1.0f));
	// A texture `fill` coloured under whatever `painter` paints, painted on first need. With a
	// `cacheKey` (naming everything the picture depends on) the picture is kept in the
	// PictureCache and read back from it on later runs instead of painted.
	static std::shared_ptr<Texture> Painted(int width, int height, const Vec4 &fill, Painter painter,
												std::string cacheKey = {});

	int					Width() const { return width; }
	int					Height() const { return height; }
	// Row 0 is the bottom row, as texture coordinate v = 0.
	std::vector<uint8_t> &Pixels() { PaintIfPending(); return pixels; }
	const std::vector<uint8_t> &Pixels() const { PaintIfPending(); return pixels; }
	// False while a painted texture's picture waits for its first use.
	bool				IsPainted() const { return !painter; }

	// Inline (below): painting calls them for every pixel of a picture.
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
						Texture(int width, int height, const Vec4 &fill, Painter painter, std::string cacheKey);

	void				PaintIfPending() const {
							if (painter) [[unlikely]] {
								PaintNow();
							}
						}
	void				PaintNow() const;
	void				FillWith(const Vec4 &fill) const;
	bool				Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
	size_t				Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * 4; }
	static uint8_t		ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

	int					width;
	int					height;
	// Painting fills in a picture the texture has had all along, so even a const one may do it.
	mutable std::vector<uint8_t> pixels;
	mutable Painter		painter;
	std::string			cacheKey;
	Vec4				background;
	uint64_t			id;
	mutable uint64_t	version = 1;
};

inline Vec4 Texture::Get(int x, int y) const {
	if (!Inside(x, y)) {
		return Vec4(0.0f);
	}
	PaintIfPending();
	const uint8_t *p = &pixels[Offset(x, y)];
	return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

inline void Texture::Set(int x, int y, const Vec4 &c) {
	if (!Inside(x, y)) {
		return;
	}
	PaintIfPending();
	uint8_t *p = &pixels[Offset(x, y)];
	p[0] = ToByte(c.x);
	p[1] = ToByte(c.y);
	p[2] = ToByte(c.z);
	p[3] = ToByte(c.w);
}

inline void Texture::Blend(int x, int y, const Vec4 &c) {
	if (!Inside(x, y) || c.w <= 0.0f) {
		return;
	}
	const Vec4 dst = Get(x, y);
	const float a = c.w + dst.w * (1.0f - c.w);
	const Vec3 rgb = a > 0.0f ? (Vec3(c) * c.w + Vec3(dst) * dst.w * (1.0f - c.w)) / a : Vec3(0.0f);
	Set(x, y, Vec4(rgb, a));
}

} // namespace engine
