// A player with only a keyboard works every panel of the match: the pause window, the half-time
// panel and the tutorial, and no key that closes a panel reaches the match behind it.

#include "testkit/game/FlowFixture.h"
#include "testkit/Keys.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiNavigator.h"

namespace flowtest {
namespace {

using engine::KeyCode;

class KeyboardTest : public FlowTest {
protected:
	engine::KeyboardSource &Keys() { return engine::InputService::Current()->Keyboard(); }
	void				Tap(KeyCode key) { testkit::TapKey(Engine(), key); }
	std::string			Focused() {
							const engine::Selectable *s = engine::UiNavigator::Get().Focused();
							return s ? s->Object().Name() : "";
						}
	bool				Paused() { return Visible("PausePanel/ResumeButton") && engine::Time::Scale() == 0.0f; }
};

TEST_F(KeyboardTest, PauseResumesWithEscapeOrEnterAndTheKeysStayOutOfTheMatch) {
	QuickMatchFlags();
	StartMatch();
	Engine().Step(4);
	Tap(KeyCode::P);
	ASSERT_TRUE(Paused());
	EXPECT_EQ(Focused(), "ResumeButton");
	EXPECT_TRUE(engine::UiNavigator::Get().HighlightOn());		// a key paused: the focus shows

	// Escape resumes, and held on it does not pause again.
	Keys().KeyDown(KeyCode::Escape);
	Engine().Step(4);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	Keys().KeyUp(KeyCode::Escape);
	Engine().Step();

	Tap(KeyCode::P);
	ASSERT_TRUE(Paused());
	Keys().KeyDown(KeyCode::Space);			// the pass key does nothing behind the window
	Engine().Step();
	EXPECT_FALSE(engine::Input::GetButton("pass"));
	Keys().KeyUp(KeyCode::Space);
	Engine().Step();
	Tap(KeyCode::DownArrow);
	Tap(KeyCode::DownArrow);
	EXPECT_EQ(Focused(), "MenuButton");
	Tap(KeyCode::UpArrow);
	Tap(KeyCode::UpArrow);
	Tap(KeyCode::Return);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(KeyboardTest, EnterPressesSecondHalf) {
	QuickMatchFlags();
	StartMatch();
	ASSERT_TRUE(StepUntilVisible("NextHalfPanel/SecondHalfButton", 600));
	Engine().Step();
	EXPECT_EQ(Focused(), "SecondHalfButton");
	Tap(KeyCode::Return);
	EXPECT_EQ(engine::SettingsStore::GetInt(career::keys::is_match_start, -1), 0);
	EXPECT_TRUE(career::IsSecondHalf());
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(KeyboardTest, EnterOrEscapeCloseTheTutorialScreens) {
	frameSeconds = 0.05f;
	career::GameValues::MatchTutorial = 1;
	career::GameValues::PaneltyTutorial = 1;
	QuickMatchFlags();
	StartMatch();
	ASSERT_TRUE(StepUntilVisible("TutorialScreen0/CloseButton", 80));
	Tap(KeyCode::Return);
	EXPECT_FALSE(Visible("TutorialScreen0/CloseButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	ASSERT_TRUE(StepUntilVisible("TutorialScreen1/CloseButton", 80));
	Tap(KeyCode::Escape);
	EXPECT_FALSE(Visible("TutorialScreen1/CloseButton"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_FALSE(Visible("PausePanel/ResumeButton"));	// the back key closed the screen, no more
}

} // namespace
} // namespace flowtest
