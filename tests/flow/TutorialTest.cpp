// The first match's tutorial: its screens in order over a frozen game, and marked seen for good
// once the match scene is left, however far it got.

#include "testkit/game/FlowFixture.h"

#include "career/GameValues.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "flow/PauseScript.h"

namespace flowtest {
namespace {

using career::GameValues;
using engine::UiDriver;

class TutorialTest : public FlowTest {
protected:
	void				SetUp() override {
							frameSeconds = 0.05f;
							FlowTest::SetUp();
							GameValues::MatchTutorial = 1;
							GameValues::PaneltyTutorial = 1;
							QuickMatchFlags();
						}
	bool				Showing(int screen) { return Visible("TutorialScreen" + std::to_string(screen) + "/CloseButton"); }
	// Back to the match scene, as the next match does.
	void				Reload() {
							engine::SceneManager::Load("GamePlay");
							Engine().Step(2);
						}
};

// A tutorial screen and the pause window together: the game goes on only once both are gone,
// whichever closes first (a match running under the pause window also lost its buttons to it).
TEST_F(TutorialTest, TheGameGoesOnOnlyWhenTheScreenAndThePauseWindowAreBothClosed) {
	StartMatch();
	for (const int screen : { 0, 1 }) {
		const bool screenFirst = screen == 0;
		SCOPED_TRACE(screenFirst ? "screen closed first" : "pause closed first");
		const std::string close = "TutorialScreen" + std::to_string(screen) + "/CloseButton";
		ASSERT_TRUE(Engine().StepUntil([&] { return Showing(screen); }, 200));
		Pause()->Pause();
		Engine().Step();
		if (screenFirst) {
			ASSERT_TRUE(UiDriver::Click(close));
			Engine().Step();
			EXPECT_EQ(engine::Time::Scale(), 0.0f) << "the pause window still holds the game";
			Pause()->Resume();
		} else {
			Pause()->Resume();
			Engine().Step();
			EXPECT_EQ(engine::Time::Scale(), 0.0f) << "the tutorial screen still holds the game";
			ASSERT_TRUE(UiDriver::Click(close));
		}
		Engine().Step();
		EXPECT_EQ(engine::Time::Scale(), 1.0f);
	}
}

TEST_F(TutorialTest, ScreensComeInTurnOverAFrozenGameAndNeverAgain) {
	StartMatch();
	Engine().StepSeconds(1.8f);
	EXPECT_FALSE(Showing(0));
	ASSERT_TRUE(Engine().StepUntil([&] { return Showing(0); }, 6));
	EXPECT_EQ(engine::Time::Scale(), 0.0f);

	for (int screen = 0; screen < 3; ++screen) {
		ASSERT_TRUE(Showing(screen)) << screen;
		Engine().Step(30);			// read while frozen: nothing moves on
		EXPECT_TRUE(Showing(screen));
		ASSERT_TRUE(UiDriver::Click("TutorialScreen" + std::to_string(screen) + "/CloseButton"));
		EXPECT_EQ(engine::Time::Scale(), 1.0f);
		EXPECT_FALSE(Showing(screen));
		Engine().StepSeconds(2.9f);
		EXPECT_FALSE(Showing(screen + 1));
		if (screen < 2) {
			EXPECT_TRUE(Engine().StepUntil([&] { return Showing(screen + 1); }, 4));
		}
	}
	// The last screen closed: nothing more comes and the game runs on.
	Engine().StepSeconds(5.0f);
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_EQ(GameValues::MatchTutorial, 1);		// seen once the scene is left

	Reload();
	EXPECT_EQ(GameValues::MatchTutorial, 0);
	EXPECT_EQ(GameValues::PaneltyTutorial, 0);
	Engine().StepSeconds(4.0f);
	EXPECT_FALSE(Showing(0));
}

TEST_F(TutorialTest, LeavingBeforeTheFirstScreenStillMarksItSeen) {
	StartMatch();
	Engine().StepSeconds(1.0f);
	Reload();
	EXPECT_EQ(GameValues::MatchTutorial, 0);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::MatchTutorial, -1), 0);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::PaneltyTutorial, -1), 0);
	EXPECT_TRUE(Engine().Log().Contains("disabled"));
	Engine().StepSeconds(3.0f);
	EXPECT_FALSE(Showing(0));
}

} // namespace
} // namespace flowtest
