// Checks the screenshot the real windowed game wrote of a match (the smoke test in CMakeLists.txt
// runs `futsal --scene GamePlay --autoplay ... --screenshot` first and hands the file over).

#include "career/StoreKeys.h"
#include "engine/render/Color.h"
#include "engine/store/SettingsStore.h"
#include "looks/Arena.h"
#include "looks/TeamTable.h"
#include "testkit/ScreenPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace engine;
using namespace looks;
using screenpicture::CountNear;
using screenpicture::Load;

// The colour of a kit that stands out most on the screen: the most saturated of its parts.
Vec4 TellingColour(const KitLook &kit) {
	Vec4 best = kit.shirt;
	float bestSat = -1.0f;
	for (const Vec4 &c : { kit.shirt, kit.shorts, kit.socks }) {
		const float sat = std::max({ c.x, c.y, c.z }) - std::min({ c.x, c.y, c.z });
		if (sat > bestSat) {
			bestSat = sat;
			best = c;
		}
	}
	return best;
}

} // namespace

TEST(MatchScreenshot, ShowsTheCourtBothTeamsAndTheHud) {
	const char *png = std::getenv("FUTSAL_SMOKE_PNG");
	const char *dataDir = std::getenv("FUTSAL_SMOKE_DATA");
	if (!png || !dataDir) {
		GTEST_SKIP() << "run through ctest: window_smoke_match";
	}
	const auto pic = Load(png);
	ASSERT_EQ(pic.width, 1280) << "no screenshot at " << png;
	ASSERT_EQ(pic.height, 720);

	// Who played: the user's chosen kit and the opponent the run drew, as the game stored them.
	ASSERT_TRUE(SettingsStore::Open(dataDir));
	const KitLook user = looks::SelectableKit(SettingsStore::GetInt(career::keys::PlayerUniform, 0));
	const KitLook other = looks::OpponentKit(SettingsStore::GetInt(career::keys::flag_oplayer_no, 0), user);
	SettingsStore::Close();

	const int total = pic.width * pic.height;
	// The HUD: the on-screen controls' light rims and the pass button's green, low on the screen.
	EXPECT_GT(pic.Share(Vec4(0.86f, 0.89f, 0.93f, 1.0f), 40, 0.0f, 0.55f, 0.3f, 1.0f), 0.01f) << "no joystick";
	EXPECT_GT(pic.Share(Rgb(0x1f9d55), 60, 0.6f, 0.55f, 1.0f, 1.0f), 0.005f) << "no pass button";

	// The court wears one of the hall's surfaces, drawn as the match starts.
	int court = 0;
	for (int scheme = 0; scheme < CourtLayout::kSchemeCount; ++scheme) {
		court = std::max(court, CountNear(pic, CourtLayout().WithScheme(scheme).court));
	}
	EXPECT_GT(court, total / 4) << "the court should fill much of the view";
	EXPECT_GT(CountNear(pic, TellingColour(user)), 60) << "the user's kit " << user.name << " should show";
	EXPECT_GT(CountNear(pic, TellingColour(other)), 60) << "the opponent's kit " << other.name << " should show";
}

// The same run kept the time of every frame it showed (--frame-times): one per frame, in order.
TEST(MatchScreenshot, FrameTimesHoldEverySwapInOrder) {
	const char *path = std::getenv("FUTSAL_SMOKE_FRAMES");
	if (!path) {
		GTEST_SKIP() << "run through ctest: window_smoke_match";
	}
	std::ifstream in(path);
	std::vector<long long> stamps;
	for (long long s = 0; in >> s;) {
		stamps.push_back(s);
	}
	ASSERT_EQ(stamps.size(), 300u) << path;
	for (size_t i = 1; i < stamps.size(); ++i) {
		ASSERT_GT(stamps[i], stamps[i - 1]) << "frame " << i;
	}
}
