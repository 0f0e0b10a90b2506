// How the platform answers window events before the input layer sees them.

#include "engine/platform/PlatformService.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Window.h"
#include "testkit/HeadlessEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

SDL_Event WindowEvent(Uint8 what) {
	SDL_Event e{};
	e.type = SDL_WINDOWEVENT;
	e.window.event = what;
	return e;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
	SDL_Event e{};
	e.type = SDL_KEYDOWN;
	e.key.keysym.sym = key;
	e.key.keysym.mod = mod;
	return e;
}

struct PlatformEvents : ::testing::Test {
	testkit::HeadlessEngine engine;
	Window window;		// never opened: nothing here needs a display
	PlatformService platform{ window };
	int lost = 0;
	int pauses = 0;
	int lostSub = Window::FocusLost().Subscribe([this] { ++lost; });
	int pauseSub = Window::PauseRequested().Subscribe([this] { ++pauses; });

	~PlatformEvents() override {
		Window::FocusLost().Unsubscribe(lostSub);
		Window::PauseRequested().Unsubscribe(pauseSub);
		Window::pauseOnFocusLoss = true;
		PlatformService::SetTouchControlsWanted(true);
	}
};

TEST_F(PlatformEvents, ClosingTheWindowQuitsAtTheEndOfTheFrame) {
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	EXPECT_TRUE(platform.HandleEvent(quit));
	EXPECT_TRUE(engine.Get().QuitRequested());
}

TEST_F(PlatformEvents, FocusLossPausesUnlessTheSettingIsOff) {
	EXPECT_FALSE(platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST))) << "input still lets go of keys";
	EXPECT_EQ(lost, 1);
	EXPECT_EQ(pauses, 1);
	Window::pauseOnFocusLoss = false;
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	EXPECT_EQ(lost, 2);
	EXPECT_EQ(pauses, 1);
	EXPECT_FALSE(engine.Get().QuitRequested());
}

TEST_F(PlatformEvents, FullscreenShortcutsAreTakenAndOtherKeysPassOn) {
	EXPECT_TRUE(platform.HandleEvent(Key(SDLK_F11)));
	EXPECT_TRUE(platform.HandleEvent(Key(SDLK_RETURN, KMOD_LALT)));
	EXPECT_FALSE(platform.HandleEvent(Key(SDLK_RETURN)));
	EXPECT_FALSE(platform.HandleEvent(Key(SDLK_SPACE)));
}

TEST_F(PlatformEvents, TouchControlsHideForKeysAndComeBackForPointers) {
	EXPECT_TRUE(PlatformService::TouchControlsWanted());
	platform.HandleEvent(Key(SDLK_SPACE));
	EXPECT_FALSE(PlatformService::TouchControlsWanted());
	SDL_Event stick{};
	stick.type = SDL_CONTROLLERAXISMOTION;
	stick.caxis.value = 3000;	// a resting stick's drift
	SDL_Event mouse{};
	mouse.type = SDL_MOUSEBUTTONDOWN;
	platform.HandleEvent(mouse);
	EXPECT_TRUE(PlatformService::TouchControlsWanted());
	platform.HandleEvent(stick);
	EXPECT_TRUE(PlatformService::TouchControlsWanted()) << "drift is not play";
	stick.caxis.value = -30000;
	platform.HandleEvent(stick);
	EXPECT_FALSE(PlatformService::TouchControlsWanted());
	SDL_Event finger{};
	finger.type = SDL_FINGERDOWN;
	platform.HandleEvent(finger);
	EXPECT_TRUE(PlatformService::TouchControlsWanted());
}

TEST(RealClock, MeasuresForwardAndClampsStalls) {
	RealClock clock;
	SDL_Delay(5);
	const float first = clock.Tick();
	EXPECT_GT(first, 0.004f);
	EXPECT_LE(first, RealClock::kLongestFrame);
	EXPECT_GE(clock.Tick(), 0.0f);
}

} // namespace
