// What the soak found: no control a player can press may freeze the match without a panel to
// press on from (such a match can never go on: no button is left that sets the time running).

#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "app/soak/FrameChecker.h"
#include "app/soak/SoakMatch.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "match/cameras/FlythroughCameraController.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using match::InGameState;

class FrozenMatchTest : public ::testing::Test {
protected:
	void				SetUp() override {
							engine::Log::SetConsoleEnabled(false);
							engine::SettingsStore::OpenInMemory();
							eng = std::make_unique<engine::Engine>();
							app::InstallGameServices(*eng, true);
							scenes::RegisterAll();
							app::RegisterPlayableMatchScene();
							app::BeginQuickMatch(app::QuickMatchPlan{});
							career::GameValues::MatchTutorial = 0;		// a returning player
							eng->StartScene(scenes::kGamePlay);
							Step(30);
						}
	void				TearDown() override {
							eng.reset();
							engine::Time::SetScale(1.0f);
							testkit::ResetRun();
						}

	void				Step(int frames) {
							for (int i = 0; i < frames; ++i) {
								eng->Frame(1.0f / 60.0f);
							}
						}
	bool				StuckFrozen() const {
							return engine::Time::Scale() == 0.0f && !soak::FrameChecker::PanelShown(eng->GetScene());
						}

	std::unique_ptr<engine::Engine> eng;
};

TEST_F(FrozenMatchTest, NoControlFreezesTheMatchWithoutAPanel) {
	struct Case {
		const char *	what;
		InGameState		state;
		std::function<void(engine::ScriptedInput &)> press;
	};
	const Case cases[] = {
		{ "pause in open play", InGameState::PLAYING, [](engine::ScriptedInput &in) { in.Tap("pause"); } },
		{ "pause during a goal replay", InGameState::REPLAY, [](engine::ScriptedInput &in) { in.Tap("pause"); } },
		{ "the Q key in open play", InGameState::PLAYING, [](engine::ScriptedInput &in) { in.TapKey(engine::KeyCode::Q); } },
	};
	ASSERT_TRUE(engine::Input::Running());
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		match::InGameState_Script *match = match::FindMatchState();
		ASSERT_NE(match, nullptr);
		match->state = c.state;
		c.press(engine::Input::Scripted());
		Step(3);
		EXPECT_FALSE(StuckFrozen());
		// Back to a running match for the next case, as the pause window's resume does it.
		engine::UiDriver::Click("PausePanel/ResumeButton");
		engine::Time::SetScale(1.0f);
		Step(1);
	}
}

// The keeper-save slow motion ending while the pause window is up leaves the game paused (it
// used to set the time running behind the window, so half time could come up under it).
TEST_F(FrozenMatchTest, TheSaveSlowMotionDoesNotEndAPause) {
	match::FlythroughCameraController *flythrough = eng->GetScene().FindFirst<match::FlythroughCameraController>();
	ASSERT_NE(flythrough, nullptr);
	flythrough->slowtime();
	engine::Input::Scripted().Tap("pause");
	Step(3);
	ASSERT_TRUE(engine::UiDriver::IsVisible("PausePanel/ResumeButton"));
	flythrough->normaltime();
	EXPECT_EQ(engine::Time::Scale(), 0.0f);
	ASSERT_TRUE(engine::UiDriver::Click("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

} // namespace
