// Checks the screenshots the real windowed game wrote of a shoot-out while the user keeps goal
// (the smoke test in CMakeLists.txt runs `futsal --scene Panelty --autoplay ... --screenshot` at
// two window sizes first and hands the files over): the view from behind the goal looks over the
// boards at the court, and the keeper's two buttons are drawn.

#include "looks/Arena.h"
#include "testkit/ScreenPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using screenpicture::Picture;

struct Band {
	float				grey = 0.0f;		// share of flat grey (the back of a board)
	float				court = 0.0f;		// share of the court's blue, however lit
};

// The lower 40 % of the screen between the keeper's buttons.
Band LowerBand(const Picture &pic) {
	int grey = 0, court = 0, all = 0;
	for (int y = pic.height * 6 / 10; y < pic.height; ++y) {
		for (int x = pic.width / 5; x < pic.width * 4 / 5; ++x) {
			const uint8_t *p = &pic.rgb[(size_t(y) * pic.width + x) * 3];
			const int hi = std::max({ p[0], p[1], p[2] }), lo = std::min({ p[0], p[1], p[2] });
			++all;
			grey += hi - lo < 25 && hi > 40 && hi < 200;
			court += p[2] > p[0] + 60 && p[2] > 120;
		}
	}
	return { float(grey) / all, float(court) / all };
}

} // namespace

TEST(PenaltyScreenshot, KeepingGoalTheViewLooksOverTheBoards) {
	const char *dir = std::getenv("FUTSAL_SMOKE_DIR");
	if (!dir) {
		GTEST_SKIP() << "run through ctest: window_smoke_penalty";
	}
	struct Shot {
		const char *	file;
		int				width, height;
	};
	for (const Shot &s : { Shot{ "keeper-1280x720.png", 1280, 720 }, Shot{ "keeper-800x480.png", 800, 480 } }) {
		SCOPED_TRACE(s.file);
		const Picture pic = screenpicture::Load(std::string(dir) + "/" + s.file);
		ASSERT_EQ(pic.width, s.width) << "no screenshot";
		ASSERT_EQ(pic.height, s.height);
		// The keeper's arrow buttons, low in both corners: the user is keeping goal.
		const engine::Vec4 button(0.13f, 0.42f, 0.79f, 1.0f);
		EXPECT_GT(pic.Share(button, 30, 0.0f, 0.7f, 0.2f, 1.0f), 0.1f) << "no left keeper button";
		EXPECT_GT(pic.Share(button, 30, 0.8f, 0.7f, 1.0f, 1.0f), 0.1f) << "no right keeper button";
		const Band band = LowerBand(pic);
		EXPECT_LT(band.grey, 0.08f) << "the lower screen shows the back of a board";
		EXPECT_GT(band.court, 0.4f) << "the court should fill the lower screen";
	}
}
