// Draws the renderer's test scene in a real window and checks what reached the screen.

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderService.h"
#include "LookScene.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include "testkit/ScreenPicture.h"

using namespace engine;
using screenpicture::Picture;
using screenpicture::Load;
using screenpicture::Near;
using screenpicture::CountNear;

TEST(WindowedLook, DrawsCourtTeamsAndHud) {
	if (!std::getenv("FUTSAL_WINDOW_TESTS")) {
		GTEST_SKIP() << "needs a display (run through ctest: render_look_in_window)";
	}
	Window window;
	ASSERT_TRUE(window.Open(WindowSettings{}));
	testkit::TempDir dir;
	const std::string shot = (dir / "look.png").string();
	lookscene::Colours colours;
	{
		testkit::HeadlessEngine engine;
		auto &render = engine.Get().AddService<RenderService>();
		ASSERT_TRUE(render.Ready()) << fmt::format("{}", fmt::join(engine.Log().Lines(), "\n"));
		engine.StartScene("RenderLook", [&](Scene &s) { colours = lookscene::Build(s); });
		// Loading uploads what the scene draws, its pictures painted on the way.
		render.UploadScene();
		int pictures = 0;
		for (Renderer *r : engine.Scene().FindAll<Renderer>()) {
			RenderQueue queue;
			r->Collect(queue);
			for (const DrawCall &c : queue.Calls()) {
				if (c.material->mainTexture) {
					++pictures;
					EXPECT_TRUE(c.material->mainTexture->IsPainted());
				}
			}
		}
		EXPECT_GT(pictures, 10);
		engine.Step(3);
		EXPECT_GT(render.LastFrame().drawCalls, 20);
		EXPECT_GT(render.LastFrame().uiQuads, 3);
		ASSERT_TRUE(render.WriteScreenshot(shot));
		// FUTSAL_LOOK_PNG keeps a copy of the picture for a person to look at.
		if (const char *keep = std::getenv("FUTSAL_LOOK_PNG")) {
			render.WriteScreenshot(keep);
		}
	}
	window.Close();

	const Picture pic = Load(shot);
	ASSERT_EQ(pic.width, 1280);
	ASSERT_EQ(pic.height, 720);
	// The court fills the middle of the view.
	int court = 0;
	for (int y = pic.height / 3; y < pic.height * 2 / 3; ++y) {
		for (int x = pic.width / 4; x < pic.width * 3 / 4; ++x) {
			court += Near(&pic.rgb[(size_t(y) * pic.width + x) * 3], colours.court, 0.5f);
		}
	}
	EXPECT_GT(court, pic.width * pic.height / 12 * 2 / 3) << "the court's blue should dominate the middle";
	EXPECT_GT(CountNear(pic, colours.home), 150) << "the home kit should show";
	EXPECT_GT(CountNear(pic, colours.away), 150) << "the away kit should show";
	// The score label: light text on the dark plate at the top middle.
	EXPECT_GT(pic.Share(Vec4(0.95f, 0.95f, 0.95f, 1), 40, 0.42f, 0.02f, 0.58f, 0.1f), 0.03f);
}
