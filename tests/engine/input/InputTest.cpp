/*
 * Feeds the keyboard, gamepad, touch screen and scripted sources of InputService and checks what
 * the game then reads through the static Input queries. The fixture installs the test control
 * scheme first, since names such as "pass" and "Horizontal" get their meaning there. Each of its
 * tests then tells a source something, calls engine.Step(), and reads Input for that one frame, so
 * moving a Step changes what is being tested. The last test needs no engine: it works on
 * KeyBindings alone, parsing and writing the settings string.
 */
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/KeyBindings.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/TestControls.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
	void SetUp() override {
		input = &engine.Get().AddService<InputService>();
		input->SetControlScheme(testkit::TestControls());
	}

	// down and up are edges that last one frame, held is the level between them. Comparing all
	// three at once also catches an edge that shows in the wrong frame.
	struct Edges {
		bool			down, held, up;
		bool operator==(const Edges &) const = default;
	};
	static Edges Pass() { return { Input::GetButtonDown("pass"), Input::GetButton("pass"), Input::GetButtonUp("pass") }; }

	testkit::HeadlessEngine engine;
	InputService *input = nullptr;
};

TEST_F(InputTest, PressAndReleaseEachShowForExactlyOneFrame) {
	input->Scripted().Press("pass");
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ true, true, false }));
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ false, true, false }));
	input->Scripted().Release("pass");
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ false, false, true }));
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ false, false, false }));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
	// Keyboard key down and up before any frame sees it, and a scripted tap: both show a press
	// in one frame and the release in the next.
	input->Keyboard().KeyDown(KeyCode::Space);
	input->Keyboard().KeyUp(KeyCode::Space);
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ true, true, false }));
	EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
	engine.Step();
	EXPECT_EQ(Pass(), (Edges{ false, false, true }));
	EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

	// "shoot" is used here so that nothing left over from "pass" can satisfy the checks.
	input->Scripted().Tap("shoot");
	engine.Step();
	EXPECT_TRUE(Input::GetButtonDown("shoot"));
	engine.Step();
	EXPECT_TRUE(Input::GetButtonUp("shoot"));
}

TEST_F(InputTest, KeyboardAndControllerDriveTheAxesAndButtons) {
	KeyboardSource &kb = input->Keyboard();
	kb.KeyDown(KeyCode::D);
	kb.KeyDown(KeyCode::UpArrow);
	engine.Step();
	EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
	EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
	kb.KeyDown(KeyCode::LeftArrow);		// left and right together cancel
	engine.Step();
	EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
	// The keys must be let go before the stick is tried: a held key gives a full 1, which would
	// beat the stick's value.
	kb.KeyUp(KeyCode::D);
	kb.KeyUp(KeyCode::LeftArrow);
	kb.KeyUp(KeyCode::UpArrow);

	// A stick inside its dead zone reads 0; a stronger source wins over a weaker one.
	GamepadSource &pads = input->Gamepads();
	// Both values are smaller in size than the 0.2 dead zone, so neither axis may move.
	pads.Stick(0, 0.1f, -0.15f);
	engine.Step();
	EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
	EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
	// Strength is judged by size, not sign: the stick's -0.5 beats the scripted 0.3 although 0.3
	// is the larger number.
	pads.Stick(0, -0.6f, 0.0f);
	input->Scripted().SetAxis("Horizontal", 0.3f);
	engine.Step();
	EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-4f);	// (0.6 - 0.2) / (1 - 0.2)
	pads.PadButton(0, GamepadSource::Pad::X, true);
	pads.PadButton(0, GamepadSource::Pad::Back, true);
	engine.Step();
	EXPECT_TRUE(Input::GetButtonDown("shoot"));
	EXPECT_TRUE(Input::BackPressed());
	kb.KeyDown(KeyCode::Escape);
	engine.Step();
	EXPECT_FALSE(Input::BackPressed());		// already held by the controller's back button
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstDrivesThePointer) {
	ScriptedInput &s = input->Scripted();
	s.TouchBegin(3, Vec2(100, 200));
	engine.Step();
	ASSERT_EQ(Input::TouchCount(), 1);
	EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
	EXPECT_TRUE(Input::GetMouseButtonDown(kMouseLeft));
	s.TouchMove(3, Vec2(130, 260));
	engine.Step();
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
	EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 60));
	EXPECT_EQ(Input::MousePosition(), Vec2(130, 260));
	// With no new move the touch turns Stationary, but the finger is still down, so the left mouse
	// button stays held.
	engine.Step();
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
	EXPECT_TRUE(Input::GetMouseButton(kMouseLeft));
	// An ended touch stays in the list for one frame so the game can see Ended; the count drops to
	// 0 only in the next.
	s.TouchEnd(3);
	engine.Step();
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
	EXPECT_TRUE(Input::GetMouseButtonUp(kMouseLeft));
	engine.Step();
	EXPECT_EQ(Input::TouchCount(), 0);

	// A finger down and up between two frames still shows Began, then Ended.
	input->TouchScreen().FingerDown(77, Vec2(5, 5));
	input->TouchScreen().FingerUp(77, Vec2(5, 5));
	engine.Step();
	ASSERT_EQ(Input::TouchCount(), 1);
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
	// The device's own number 77 is not passed on; the only finger on the screen is 0. A scripted
	// touch, like 3 above, keeps its number.
	EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
	engine.Step();
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, PlannedActionsRunAtTheirFrame) {
	// Two whole frames go by first, so the tap shows in the third.
	input->Scripted().After(2, [](ScriptedInput &s) { s.Tap("pause"); });
	engine.Step(2);
	EXPECT_FALSE(Input::GetButtonDown("pause"));
	engine.Step();
	EXPECT_TRUE(Input::GetButtonDown("pause"));
	EXPECT_EQ(input->Scripted().PendingActions(), 0);
}

TEST(KeyBindings, SettingsStringRoundTripsAndBadStringsChangeNothing) {
	KeyBindings b;
	b.SetScheme(testkit::TestControls());
	EXPECT_EQ(b.KeysFor("pass"), (std::vector<KeyCode>{ KeyCode::Space, KeyCode::J }));
	// A space after the comma is allowed, an empty list unbinds the action, and actions not named
	// keep their keys.
	ASSERT_TRUE(b.Parse("pass=Return, K;shoot=LShift;pause="));
	EXPECT_EQ(b.KeysFor("pass"), (std::vector<KeyCode>{ KeyCode::Return, KeyCode::K }));
	EXPECT_TRUE(b.KeysFor("pause").empty());
	EXPECT_EQ(b.KeysFor("left"), (std::vector<KeyCode>{ KeyCode::LeftArrow, KeyCode::A }));	// untouched

	KeyBindings copy;
	copy.SetScheme(testkit::TestControls());
	ASSERT_TRUE(copy.Parse(b.Serialize()));
	EXPECT_EQ(copy.Serialize(), b.Serialize());

	// Taken after the first Parse, so a failed one that fell back to the scheme's defaults would
	// be noticed as well.
	const std::string before = b.Serialize();
	// The first and last strings begin with a good entry: it must not be applied when a later
	// entry is refused.
	for (const char *bad : { "pass=Space;jump=W", "pass=NoSuchKey", "pass Space", "shoot=K;=J" }) {
		EXPECT_FALSE(b.Parse(bad)) << bad;
		EXPECT_EQ(b.Serialize(), before) << bad;
	}
}

} // namespace
