#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{ 1 };

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }
}

Texture::Texture(int w, int h, const Vec4 &fill)
	: width(w > 0 ? w : 1), height(h > 0 ? h : 1), pixels(static_cast<size_t>(width) * height * 4), id(gNextTextureId++) {
	const uint8_t c[4] = { ToByte(fill.x), ToByte(fill.y), ToByte(fill.z), ToByte(fill.w) };
	for (size_t i = 0; i < pixels.size(); i += 4) {
		pixels[i] = c[0];
		pixels[i + 1] = c[1];
		pixels[i + 2] = c[2];
		pixels[i + 3] = c[3];
	}
}

std::shared_ptr<Texture> Texture::Create(int w, int h, const Vec4 &fill) { return std::make_shared<Texture>(w, h, fill); }

Vec4 Texture::Get(int x, int y) const {
	if (x < 0 || y < 0 || x >= width || y >= height) {
		return Vec4(0.0f);
	}
	const uint8_t *p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
	return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::Set(int x, int y, const Vec4 &c) {
	if (x < 0 || y < 0 || x >= width || y >= height) {
		return;
	}
	uint8_t *p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
	p[0] = ToByte(c.x);
	p[1] = ToByte(c.y);
	p[2] = ToByte(c.z);
	p[3] = ToByte(c.w);
}

void Texture::Blend(int x, int y, const Vec4 &c) {
	if (x < 0 || y < 0 || x >= width || y >= height || c.w <= 0.0f) {
		return;
	}
	const Vec4 dst = Get(x, y);
	const float a = c.w + dst.w * (1.0f - c.w);
	const Vec3 rgb = a > 0.0f ? (Vec3(c) * c.w + Vec3(dst) * dst.w * (1.0f - c.w)) / a : Vec3(0.0f);
	Set(x, y, Vec4(rgb, a));
}

} // namespace engine
