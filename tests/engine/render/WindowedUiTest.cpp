// The UI drawn in a real window: a scroll view shows its content only inside its own rectangle,
// a label too long for its box is drawn smaller rather than spilling out of it, a low-memory
// warning costs nothing the player sees, and a panel over the whole screen dims the game and the
// UI under it exactly as a layer of its own would.

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/AppLife.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(WindowedUi, AScrollViewClipsItsContentAndALongTextShrinksIntoItsBox) {
	if (!std::getenv("FUTSAL_WINDOW_TESTS")) {
		GTEST_SKIP() << "needs a display (run through ctest: render_ui_in_window)";
	}
	Window window;
	ASSERT_TRUE(window.Open(WindowSettings{}));
	testkit::TempDir dir;
	const std::string shot = (dir / "ui.png").string();
	const Vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
	{
		testkit::HeadlessEngine engine;
		auto &render = engine.Get().AddService<RenderService>();
		ASSERT_TRUE(render.Ready());
		engine.StartScene("UiLook", [&](Scene &s) {
			GameObject &canvas = UiFactory::CreateCanvas(s, "Canvas").Object();
			UiFactory::CreatePanel(canvas, "Back", Vec4(0.0f, 0.0f, 0.0f, 1.0f));
			// Ten red rows of 80 in a window 200 high, its top-left corner at (100, 100) from the top left.
			UiNode rows = UiNode::Column("Rows").Spacing(10.0f).StretchAcross();
			for (int i = 0; i < 10; ++i) {
				rows.Add(UiNode::Image("Row" + std::to_string(i), "", red).Size(300, 80));
			}
			UiScreen::Build(canvas, UiNode::Scroll("List", rows).At(Place::TopLeft, Vec2(100, -100)).Size(300, 200));
			// White text far wider than its box, on the right half.
			UiScreen::Build(canvas, UiNode::Text("Long", "A CAPTION MUCH TOO LONG FOR ITS BOX").Font(40).Colour(colors::White)
										.At(Place::TopLeft, Vec2(700, -100)).Size(300, 60));
		});
		engine.Step(3);
		ASSERT_TRUE(render.WriteScreenshot(shot));
	}
	window.Close();

	const screenpicture::Picture pic = screenpicture::Load(shot);
	ASSERT_EQ(pic.width, 1280);
	// Fractions of the picture, origin top left: the window, below it, and the text box's sides.
	EXPECT_GT(pic.Share(red, 30, 100 / 1280.0f, 100 / 720.0f, 400 / 1280.0f, 300 / 720.0f), 0.6f);
	EXPECT_EQ(pic.Share(red, 30, 100 / 1280.0f, 305 / 720.0f, 400 / 1280.0f, 1.0f), 0.0f) << "rows drawn past the window";
	EXPECT_GT(pic.Share(colors::White, 60, 700 / 1280.0f, 100 / 720.0f, 1000 / 1280.0f, 160 / 720.0f), 0.02f);
	EXPECT_EQ(pic.Share(colors::White, 60, 1005 / 1280.0f, 100 / 720.0f, 1.0f, 160 / 720.0f), 0.0f) << "text spilt out";
	EXPECT_EQ(pic.Share(colors::White, 60, 0.55f - 0.05f, 100 / 720.0f, 695 / 1280.0f, 160 / 720.0f), 0.0f) << "text spilt out";
}

// A phone's low-memory warning: the renderer lets go of its GPU copies, its drawn texts and the
// sprite pictures it can paint again, and the next frame draws the very same picture.
TEST(WindowedUi, ALowMemoryWarningEmptiesTheCachesAndTheNextFrameDrawsTheSame) {
	if (!std::getenv("FUTSAL_WINDOW_TESTS")) {
		GTEST_SKIP() << "needs a display (run through ctest: render_ui_in_window)";
	}
	Window window;
	ASSERT_TRUE(window.Open(WindowSettings{}));
	testkit::TempDir dir;
	const std::string before = (dir / "before.png").string();
	const std::string after = (dir / "after.png").string();
	{
		testkit::HeadlessEngine engine;
		auto &render = engine.Get().AddService<RenderService>();
		ASSERT_TRUE(render.Ready());
		engine.StartScene("LowMemory", [&](Scene &s) {
			GameObject &canvas = UiFactory::CreateCanvas(s, "Canvas").Object();
			UiFactory::CreatePanel(canvas, "Back", Vec4(0.0f, 0.0f, 0.0f, 1.0f));
			UiScreen::Build(canvas, UiNode::Image("Tick", "ui/check", Vec4(0.0f, 1.0f, 0.0f, 1.0f)).At(Place::TopLeft, Vec2(100, -100)).Size(256, 256));
			UiScreen::Build(canvas, UiNode::Text("Words", "STILL HERE").Font(40).Colour(colors::White)
										.At(Place::TopLeft, Vec2(700, -100)).Size(400, 60));
		});
		engine.Step(3);
		ASSERT_TRUE(render.WriteScreenshot(before));
		const RenderCaches full = render.Caches();
		EXPECT_GE(full.gpuTextures, 2u);
		EXPECT_GE(full.texts, 1u);
		EXPECT_GE(SpriteLibrary::KeptCount(), 1u);

		AppLife::Notify(AppEvent::LowMemory);
		const RenderCaches emptied = render.Caches();
		EXPECT_EQ(emptied.gpuTextures, 0u);
		EXPECT_EQ(emptied.gpuMeshes, 0u);
		EXPECT_EQ(emptied.texts, 0u);
		EXPECT_EQ(SpriteLibrary::KeptCount(), 0u);

		engine.Step(1);
		ASSERT_TRUE(render.WriteScreenshot(after));
		EXPECT_EQ(render.Caches().texts, full.texts);
	}
	window.Close();

	const screenpicture::Picture was = screenpicture::Load(before);
	const screenpicture::Picture is = screenpicture::Load(after);
	EXPECT_GT(is.Share(Vec4(0.0f, 1.0f, 0.0f, 1.0f), 30, 100 / 1280.0f, 100 / 720.0f, 356 / 1280.0f, 356 / 720.0f), 0.05f);
	EXPECT_GT(is.Share(colors::White, 60, 700 / 1280.0f, 100 / 720.0f, 1100 / 1280.0f, 160 / 720.0f), 0.02f);
	EXPECT_TRUE(was.rgb == is.rgb) << "the frame after the warning differs from the one before";
}

TEST(WindowedUi, APanelOverTheWholeScreenDimsEverythingUnderItAndNothingOverIt) {
	if (!std::getenv("FUTSAL_WINDOW_TESTS")) {
		GTEST_SKIP() << "needs a display (run through ctest: render_ui_in_window)";
	}
	Window window;
	ASSERT_TRUE(window.Open(WindowSettings{}));
	testkit::TempDir dir;
	const std::string dimmed = (dir / "dimmed.png").string();
	const std::string hidden = (dir / "hidden.png").string();
	const Vec4 white(1.0f);
	int drawsUnderOpaquePanel = -1;
	{
		testkit::HeadlessEngine engine;
		auto &render = engine.Get().AddService<RenderService>();
		ASSERT_TRUE(render.Ready());
		Image *veil = nullptr;
		engine.StartScene("Veiled", [&](Scene &s) {
			// A red wall filling the left half of the view, the camera's green clear colour beside it.
			GameObject &eye = s.CreateObject("Eye");
			eye.SetTag(kMainCameraTag);
			eye.AddComponent<Camera>().clearColor = Vec4(0.0f, 1.0f, 0.0f, 1.0f);
			MeshBuilder wall;
			wall.Box(Vec3(-50.0f, 0.0f, 10.0f), Vec3(100.0f, 100.0f, 1.0f));
			auto red = Material::Create(Vec4(1.0f, 0.0f, 0.0f, 1.0f));
			red->lit = false;
			s.CreateObject("Wall").AddComponent<MeshRenderer>(wall.Build(), red);
			GameObject &canvas = UiFactory::CreateCanvas(s, "Canvas").Object();
			// White under the panel at the bottom right, white over it at the top right.
			UiFactory::CreateImage(canvas, "Under", Vec2(320, -180), Vec2(200, 200), "", white);
			veil = UiFactory::CreatePanel(canvas, "Veil", Vec4(0.0f, 0.0f, 1.0f, 0.5f)).GetComponent<Image>();
			UiFactory::CreateImage(canvas, "Over", Vec2(320, 180), Vec2(200, 200), "", white);
		});
		engine.Step(3);
		ASSERT_TRUE(render.WriteScreenshot(dimmed));
		veil->color.w = 1.0f;
		engine.Step(1);
		drawsUnderOpaquePanel = render.LastFrame().drawCalls;
		ASSERT_TRUE(render.WriteScreenshot(hidden));
	}
	window.Close();

	// Fractions of the picture, origin top left.
	const screenpicture::Picture pic = screenpicture::Load(dimmed);
	EXPECT_GT(pic.Share(Vec4(0.5f, 0.0f, 0.5f, 1), 3, 0.05f, 0.05f, 0.45f, 0.95f), 0.99f) << "the wall, half veiled";
	EXPECT_GT(pic.Share(Vec4(0.0f, 0.5f, 0.5f, 1), 3, 0.55f, 0.40f, 0.65f, 0.60f), 0.99f) << "the clear colour, half veiled";
	EXPECT_GT(pic.Share(Vec4(0.5f, 0.5f, 1.0f, 1), 3, 0.69f, 0.64f, 0.81f, 0.86f), 0.99f) << "the UI under the panel";
	EXPECT_GT(pic.Share(white, 3, 0.69f, 0.14f, 0.81f, 0.36f), 0.99f) << "the UI over the panel";

	// An opaque panel: nothing under it is drawn at all, and what is over it still is.
	EXPECT_EQ(drawsUnderOpaquePanel, 0);
	const screenpicture::Picture opaque = screenpicture::Load(hidden);
	EXPECT_GT(opaque.Share(Vec4(0.0f, 0.0f, 1.0f, 1), 3, 0.0f, 0.4f, 1.0f, 1.0f), 0.99f);
	EXPECT_GT(opaque.Share(white, 3, 0.69f, 0.14f, 0.81f, 0.36f), 0.99f);
}
