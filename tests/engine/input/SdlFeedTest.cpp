#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/TestControls.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
	SDL_Event e{};
	e.type = type;
	e.key.keysym.scancode = code;
	e.key.repeat = repeat ? 1 : 0;
	return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
	SDL_Event e{};
	e.type = type;
	e.tfinger.fingerId = id;
	e.tfinger.x = x;
	e.tfinger.y = y;
	return e;
}

TEST(SdlFeed, KeysFingersAndFocusReachTheInputState) {
	testkit::HeadlessEngine engine;
	InputService &input = engine.Get().AddService<InputService>();
	input.SetControlScheme(testkit::TestControls());
	Screen::Set(1000, 500);

	input.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
	input.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
	input.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
	engine.Step();
	EXPECT_TRUE(Input::GetButtonDown("shoot"));
	EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
	EXPECT_TRUE(Input::GetKey(KeyCode::W));
	EXPECT_TRUE(Input::BackPressed());		// the Android back key is Escape
	input.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, true));	// auto-repeat is no new press
	engine.Step();
	EXPECT_FALSE(Input::GetButtonDown("shoot"));
	EXPECT_TRUE(Input::GetButton("shoot"));

	// Fingers arrive in 0..1 with y down; the game reads pixels with y up.
	input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.2f));
	engine.Step();
	ASSERT_EQ(Input::TouchCount(), 1);
	EXPECT_EQ(Input::GetTouch(0).position, Vec2(250.0f, 400.0f));
	EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
	EXPECT_EQ(Input::MousePosition(), Vec2(250.0f, 400.0f));

	// Mouse events SDL makes up from touches are not a second pointer.
	SDL_Event fake{};
	fake.type = SDL_MOUSEBUTTONDOWN;
	fake.button.which = SDL_TOUCH_MOUSEID;
	fake.button.button = SDL_BUTTON_LEFT;
	input.HandleSdlEvent(fake);
	engine.Step();
	EXPECT_EQ(Input::TouchCount(), 1);

	// Losing the window's focus lets go of everything held.
	SDL_Event focus{};
	focus.type = SDL_WINDOWEVENT;
	focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
	input.HandleSdlEvent(focus);
	engine.Step();
	EXPECT_TRUE(Input::GetButtonUp("shoot"));
	EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
	ASSERT_EQ(Input::TouchCount(), 1);
	EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
	Screen::Set(1280, 720);
}

} // namespace
