// The loading screen: its bar and label follow a scene built over frames, its pictures light up
// one after another, and it goes when the scene it loaded takes over.

#include "testkit/game/FlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "menu/LoadingManager.h"

#include <string>
#include <vector>

namespace flowtest {
namespace {

using menu::LoadingManager;

// What the screen shows at the end of each frame it is drawn in.
class ShownEachFrame : public engine::Component {
public:
	static inline std::vector<std::string> labels;
	static inline std::vector<float> bars;

protected:
	void				LateUpdate() override {
							const auto *screen = engine::GameObject::Find("LoadingScreen")->GetComponent<LoadingManager>();
							if (screen->Loading()) {
								labels.push_back(screen->loadingText->Shown());
								bars.push_back(screen->loadingBar->fillAmount);
							}
						}
};

class LoadingTest : public FlowTest {
protected:
	void				SetUp() override {
							frameSeconds = 1.0f / 60.0f;
							FlowTest::SetUp();
						}
	void				TearDown() override {
							engine::SceneManager::Unregister("built-in-steps");
							FlowTest::TearDown();
						}
	// A screen that loads `level` when it starts, as a scene with a loading screen does.
	void				StartLoadingScreen(const std::string &level) {
							Engine().StartScene("loading", [level](engine::Scene &s) {
								engine::Canvas &canvas = engine::UiFactory::CreateCanvas(s, "LoadingCanvas", 5);
								engine::UiScreen::Build(canvas.Object(), LoadingManager::Describe(level));
								canvas.Object().AddComponent<ShownEachFrame>();
							});
						}
	LoadingManager *	Screen() {
							engine::GameObject *screen = engine::GameObject::Find("LoadingScreen");
							return screen ? screen->GetComponent<LoadingManager>() : nullptr;
						}
	void				RegisterSteps(int count) {
							engine::SceneManager::RegisterSteps("built-in-steps", 40, [count] {
								std::vector<engine::SceneStep> steps;
								for (int i = 0; i < count; ++i) {
									steps.push_back({ [i](engine::Scene &s) { s.CreateObject("piece" + std::to_string(i)); } });
								}
								return steps;
							});
						}
};

TEST_F(LoadingTest, TheBarAndTheLabelFollowTheBuildStepByStep) {
	// Ten equal steps: the load reports 0.09 per step, the bar reads a tenth more each frame.
	RegisterSteps(10);
	StartLoadingScreen("built-in-steps");
	Engine().Step();		// the screen starts the load; the first step is built at the frame's end
	LoadingManager *screen = Screen();
	ASSERT_NE(screen, nullptr);
	ShownEachFrame::labels.clear();
	ShownEachFrame::bars.clear();
	for (int frame = 0; frame < 20 && engine::SceneManager::ActiveName() != "built-in-steps"; ++frame) {
		if (frame == 3) {
			screen->LoadLevel("built-in-steps");	// a second tap changes nothing
		}
		Engine().Step();
		EXPECT_TRUE(!Screen() || LoadingManager::instance == screen) << "the screen stays the shared instance through the build";
	}
	const std::vector<std::string> &labels = ShownEachFrame::labels;
	const std::vector<float> &bars = ShownEachFrame::bars;
	// The frame after the last step shows the full bar; the new scene takes over at its end.
	const std::vector<std::string> expected = { "10 %", "20 %", "30 %", "40 %", "50 %", "60 %", "70 %", "80 %", "90 %", "100 %" };
	EXPECT_EQ(labels, expected);
	ASSERT_EQ(bars.size(), 10u);
	EXPECT_NEAR(bars[4], 0.5f, 1e-5f) << "0.45 of a load is half the bar";
	EXPECT_EQ(engine::GameObject::Find("LoadingCanvas"), nullptr) << "the screen goes with the scene it loaded";
	EXPECT_NE(engine::GameObject::Find("piece9"), nullptr);
}

TEST_F(LoadingTest, BarValueAndLabelOfAReportedProgress) {
	struct Case {
		float			progress;
		float			bar;
		int				percent;
	};
	const Case cases[] = { { 0.0f, 0.0f, 0 }, { 0.45f, 0.5f, 50 }, { 0.9f, 1.0f, 100 }, { 1.0f, 1.0f, 100 }, { 0.004f, 0.00444f, 0 }, { -0.2f, 0.0f, 0 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.progress);
		EXPECT_NEAR(LoadingManager::BarValue(c.progress), c.bar, 1e-4f);
		EXPECT_EQ(LoadingManager::Percent(LoadingManager::BarValue(c.progress)), c.percent);
	}
}

// Each pass of two seconds hides the pictures and lights one every half second; with more than
// three, the fourth comes up after the next pass has hidden the others.
TEST_F(LoadingTest, PicturesLightUpOneByOneAndStartAgainEveryTwoSeconds) {
	struct Case {
		int				picture;
		float			seconds;
		bool			shown;
	};
	const Case cases[] = {
		{ 0, 0.0f, false }, { 0, 0.49f, false }, { 0, 0.5f, true }, { 1, 0.9f, false }, { 1, 1.0f, true },
		{ 2, 1.99f, true }, { 0, 2.0f, false }, { 2, 2.1f, false }, { 0, 2.5f, true },
		{ 3, 1.9f, false }, { 3, 2.0f, true }, { 3, 3.9f, true }, { 0, 2.2f, false },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(LoadingManager::PictureShown(c.picture, c.seconds), c.shown) << "picture " << c.picture << " at " << c.seconds << " s";
	}
	// The screen's own dots, while a long build goes on (a step a frame).
	RegisterSteps(200);
	StartLoadingScreen("built-in-steps");
	Engine().Step();
	LoadingManager *screen = Screen();
	ASSERT_NE(screen, nullptr);
	ASSERT_EQ(screen->loadingImages.size(), 3u);
	Engine().StepSeconds(0.3f);
	EXPECT_FALSE(screen->loadingImages[0]->ActiveSelf());
	Engine().StepSeconds(0.3f);
	EXPECT_TRUE(screen->loadingImages[0]->ActiveSelf());
	EXPECT_FALSE(screen->loadingImages[1]->ActiveSelf());
}

} // namespace
} // namespace flowtest
