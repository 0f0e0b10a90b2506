#include "engine/render/Texture.h"

#include "engine/render/PictureCache.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{ 1 };
}

Texture::Texture(int w, int h, const Vec4 &fill)
	: width(w > 0 ? w : 1), height(h > 0 ? h : 1), background(fill), id(gNextTextureId++) {
	FillWith(fill);
}

std::shared_ptr<Texture> Texture::Create(int w, int h, const Vec4 &fill) { return std::make_shared<Texture>(w, h, fill); }

Texture::Texture(int w, int h, const Vec4 &fill, Painter paint, std::string key)
	: width(w > 0 ? w : 1), height(h > 0 ? h : 1), painter(std::move(paint)), cacheKey(std::move(key)), background(fill),
	  id(gNextTextureId++) {}

std::shared_ptr<Texture> Texture::Painted(int w, int h, const Vec4 &fill, Painter painter, std::string cacheKey) {
	return std::shared_ptr<Texture>(new Texture(w, h, fill, std::move(painter), std::move(cacheKey)));
}

void Texture::FillWith(const Vec4 &fill) const {
	pixels.resize(static_cast<size_t>(width) * height * 4);
	const uint8_t c[4] = { ToByte(fill.x), ToByte(fill.y), ToByte(fill.z), ToByte(fill.w) };
	for (size_t i = 0; i < pixels.size(); i += 4) {
		pixels[i] = c[0];
		pixels[i + 1] = c[1];
		pixels[i + 2] = c[2];
		pixels[i + 3] = c[3];
	}
}

void Texture::PaintNow() const {
	// Taken first: the painter draws through Get and Set, which must not start it again.
	const Painter paint = std::move(painter);
	painter = nullptr;
	if (!cacheKey.empty() && PictureCache::Load(cacheKey, width, height, pixels)) {
		return;
	}
	FillWith(background);
	// The picture is the one the texture stood for from the start, not a change to upload again.
	const uint64_t unchanged = version;
	paint(const_cast<Texture &>(*this));
	version = unchanged;
	if (!cacheKey.empty()) {
		PictureCache::Store(cacheKey, width, height, pixels);
	}
}

} // namespace engine
