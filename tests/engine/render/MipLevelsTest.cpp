// The CPU-made mip levels: sizes down to one pixel and each pixel the mean of the ones it covers.

#include "engine/render/MipLevels.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

std::vector<uint8_t> Picture(int w, int h, uint8_t (*value)(int x, int y, int c)) {
	std::vector<uint8_t> p;
	for (int y = 0; y < h; ++y) {
		for (int x = 0; x < w; ++x) {
			for (int c = 0; c < 4; ++c) {
				p.push_back(value(x, y, c));
			}
		}
	}
	return p;
}

TEST(MipLevels, EachPixelIsTheMeanOfItsTwoByTwo) {
	// A 4 x 2 picture whose channels differ, so a mixed-up channel or row shows.
	const auto p = Picture(4, 2, [](int x, int y, int c) { return static_cast<uint8_t>(x * 40 + y * 100 + c); });
	const MipLevel half = HalfLevel(p.data(), 4, 2);
	ASSERT_EQ(half.width, 2);
	ASSERT_EQ(half.height, 1);
	// Left: x 0,1 and y 0,1 -> (0 + 40 + 100 + 140) / 4 = 70; right: x 2,3 -> 150.
	for (int c = 0; c < 4; ++c) {
		EXPECT_EQ(half.pixels[c], 70 + c);
		EXPECT_EQ(half.pixels[4 + c], 150 + c);
	}
}

TEST(MipLevels, OddAndThinSizesShrinkToOnePixel) {
	struct Case {
		int				w, h, halfW, halfH;
	};
	const Case cases[] = { { 3, 3, 1, 1 }, { 1, 8, 1, 4 }, { 96, 64, 48, 32 }, { 1, 1, 1, 1 }, { 5, 2, 2, 1 } };
	for (const Case &c : cases) {
		const auto p = Picture(c.w, c.h, [](int, int, int) { return uint8_t{ 200 }; });
		const MipLevel half = HalfLevel(p.data(), c.w, c.h);
		EXPECT_EQ(half.width, c.halfW) << c.w << "x" << c.h;
		EXPECT_EQ(half.height, c.halfH) << c.w << "x" << c.h;
		ASSERT_EQ(half.pixels.size(), static_cast<size_t>(c.halfW * c.halfH * 4));
		// A flat picture stays flat at every level, edges included.
		for (uint8_t v : half.pixels) {
			ASSERT_EQ(v, 200);
		}
	}
}

} // namespace
