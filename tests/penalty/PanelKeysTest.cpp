// A player with only a keyboard works the shoot-out's pause window and result panel, and every
// text those panels show comes from the string table in the player's language.

#include "penalty/PenaltyFixture.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiNavigator.h"
#include "penalty/PaneltyGamePlay.h"
#include "testkit/Keys.h"

#include <cctype>

namespace penaltytest {
namespace {

using engine::KeyCode;

// Works the panels by key presses alone and reads the outcome from the navigator's focus, the
// visible panels and the time scale.
class PanelKeysTest : public PenaltyTest {
protected:
	void				Tap(KeyCode key) { testkit::TapKey(Engine(), key); }
	// With nothing focused this gives an empty path, so a comparison fails with a readable message
	// instead of following a null pointer.
	static std::string	Focused() {
							const engine::Selectable *s = engine::UiNavigator::Get().Focused();
							return s ? engine::UiDriver::PathOf(s->Object()) : "";
						}
	// The window being visible is not enough: time must stand still as well.
	static bool			Paused() { return engine::UiDriver::IsVisible("PausePanel/ResumeButton") && engine::Time::Scale() == 0.0f; }
};

TEST_F(PanelKeysTest, PauseWindowResumesWithEscapeAndMovesWithArrows) {
	StartShootOut();
	Engine().Step(4);
	// Both keys open the window, and in both rounds Escape closes it. For the second round the
	// same key does both.
	for (KeyCode pause : { KeyCode::P, KeyCode::Escape }) {
		Tap(pause);
		ASSERT_TRUE(Paused());
		EXPECT_EQ(Focused(), "PausePanel/ResumeButton");
		// Escape resumes, and the same key does not pause again at once.
		Tap(KeyCode::Escape);
		EXPECT_FALSE(engine::UiDriver::IsVisible("PausePanel"));
		EXPECT_EQ(engine::Time::Scale(), 1.0f);
		// A few more frames would show a pause that came late from the Escape that has just closed
		// the window.
		Engine().Step(3);
		EXPECT_FALSE(engine::UiDriver::IsVisible("PausePanel"));
	}
	Tap(KeyCode::P);
	ASSERT_TRUE(Paused());
	Tap(KeyCode::DownArrow);
	Tap(KeyCode::DownArrow);
	EXPECT_EQ(Focused(), "PausePanel/MenuButton");
	Tap(KeyCode::UpArrow);
	Tap(KeyCode::UpArrow);
	EXPECT_EQ(Focused(), "PausePanel/ResumeButton");
	Tap(KeyCode::Return);
	EXPECT_FALSE(engine::UiDriver::IsVisible("PausePanel"));
	EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(PanelKeysTest, ResultPanelTakesArrowsAndEnterAndNeverPauses) {
	StartShootOut();
	Flow().PlayerGoals = 3;
	Flow().OpponentGoals = 1;
	Flow().GameOver();
	Engine().Step();
	EXPECT_EQ(Focused(), "GameOverPanel/RestartButton");
	Tap(KeyCode::RightArrow);
	EXPECT_EQ(Focused(), "GameOverPanel/MenuButton");
	// With the result showing, both pause keys must be ignored, and the focus must still answer to
	// the arrows afterwards.
	Tap(KeyCode::P);
	Tap(KeyCode::Escape);
	EXPECT_FALSE(engine::UiDriver::IsVisible("PausePanel"));
	EXPECT_TRUE(engine::UiDriver::IsVisible("GameOverPanel"));
	Tap(KeyCode::LeftArrow);
	EXPECT_EQ(Focused(), "GameOverPanel/RestartButton");
	// PLAY AGAIN: a fresh shoot-out.
	Tap(KeyCode::Return);
	Engine().Step(2);
	// Flow() dereferences this pointer, so a restart that left no scene behind has to stop the
	// test here.
	ASSERT_NE(penalty::PaneltyGamePlay::instance, nullptr);
	EXPECT_FALSE(Flow().isGameOver);
	EXPECT_FALSE(engine::UiDriver::IsVisible("GameOverPanel"));
	EXPECT_EQ(Flow().PlayerGoals, 0);
}

// A label holds a key, or what is no word of any language: a number, a sign, a team's name.
bool Literal(const engine::Label &label) {
	// A label with a key takes its text from the table, and objects whose name ends in "Name" show
	// team names, which are not translated.
	if (!label.key.empty() || label.Object().Name().ends_with("Name")) {
		return false;
	}
	int letters = 0;
	// Read as unsigned char because std::isalpha is undefined for negative values, which bytes
	// outside ASCII can have.
	for (unsigned char c : label.text) {
		letters += std::isalpha(c) ? 1 : 0;
	}
	// A single letter still passes as a sign: "3" counts 0 and "X" counts 1, while "Draw" counts 4
	// and is reported.
	return letters > 1;
}

TEST_F(PanelKeysTest, EveryPanelTextComesFromTheStringTable) {
	struct Case {
		const char *	name;
		int				player, opponent;
		bool			challenge;
	};
	for (const Case &c : { Case{ "won", 4, 2, false }, Case{ "lost", 1, 3, false }, Case{ "draw", 2, 2, false },
						   Case{ "challenge failed", 1, 2, true } }) {
		SCOPED_TRACE(c.name);
		StartShootOut();
		career::GameValues::isChallangeMode = c.challenge;
		// Opened and closed once, so any text the pause window sets on opening is there when the
		// labels are gathered.
		Flow().PauseGame();
		Engine().Step();
		Flow().ResumeGame();
		Flow().PlayerGoals = c.player;
		Flow().OpponentGoals = c.opponent;
		// The challenge case is behind at 1 to 2, and that decides it before the goals required
		// are looked at, so none are set here.
		c.challenge ? Flow().ChallangeGameOver() : Flow().GameOver();
		Engine().Step();
		EXPECT_EQ(Flow().Result(), c.name);
		for (const engine::Label *label : engine::Scene::Current()->FindAll<engine::Label>()) {
			EXPECT_FALSE(Literal(*label)) << engine::UiDriver::PathOf(label->Object()) << " \"" << label->Shown() << "\"";
		}
		// The same lines in another language.
		engine::StringTable::SetLanguage("de");
		Engine().Step();
		EXPECT_NE(TextOf("GameOverPanel/ResultText").find(c.challenge ? "Herausforderung" : ""), std::string::npos);
		// Searching backwards from position 0 can match only at the very start, so this is a test
		// of how the line begins. The challenge also fixes the amount at 20.
		EXPECT_EQ(TextOf("GameOverPanel/RewardText").rfind(c.challenge ? "Belohnung: 20" : "Belohnung: ", 0), 0u);
		// The language outlives the scene, so it is put back for the next case and for the tests
		// that compare English lines.
		engine::StringTable::SetLanguage("en");
		career::GameValues::isChallangeMode = false;
	}
}

} // namespace
} // namespace penaltytest
