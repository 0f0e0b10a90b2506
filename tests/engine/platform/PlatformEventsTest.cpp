// How the platform answers window events before the input layer sees them.

#include "engine/platform/AppLife.h"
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

// Fills the key symbol and modifiers and leaves the scancode at zero, so the platform's shortcuts
// must be recognised by symbol.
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
	// Refers to the window, so it must stay declared after it: members are built in order and
	// destroyed in reverse.
	PlatformService platform{ window };
	int lost = 0;
	int pauses = 0;
	// These two lines come after the counters because members are initialised in order, and the
	// handlers change them. The handlers also hold this, while AppLife is static and outlives the
	// fixture.
	int lostSub = AppLife::FocusLost().Subscribe([this] { ++lost; });
	int pauseSub = AppLife::PauseRequested().Subscribe([this] { ++pauses; });

	// Everything put back here is static and shared between tests. Without the unsubscribing, a
	// later event would call a handler of a destroyed fixture; the other lines undo what single
	// tests switch, such as pauseOnFocusLoss.
	~PlatformEvents() override {
		AppLife::FocusLost().Unsubscribe(lostSub);
		AppLife::PauseRequested().Unsubscribe(pauseSub);
		AppLife::pauseOnFocusLoss = true;
		AppLife::Reset();
		PlatformService::SetTouchControlsWanted(true);
	}
};

TEST_F(PlatformEvents, ClosingTheWindowQuitsAtTheEndOfTheFrameAndNothingPausesOnTheWayOut) {
	int quitting = 0;
	const int sub = AppLife::AboutToQuit().Subscribe([&] { ++quitting; });
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	EXPECT_TRUE(platform.HandleEvent(quit));
	EXPECT_TRUE(engine.Get().QuitRequested());
	// The listeners hear it during HandleEvent, before the frame ends and while the engine is
	// still running.
	EXPECT_EQ(quitting, 1);
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	EXPECT_EQ(pauses, 0) << "the window losing focus as it closes is no reason to pause";
	// The handler refers to a local variable, so it must be gone before the test returns.
	AppLife::AboutToQuit().Unsubscribe(sub);
}

TEST_F(PlatformEvents, APhoneSentToTheBackgroundPausesOnceAndComesBack) {
	SDL_Event away{};
	away.type = SDL_APP_WILLENTERBACKGROUND;
	SDL_Event back{};
	back.type = SDL_APP_DIDENTERFOREGROUND;
	EXPECT_TRUE(platform.HandleEvent(away));
	// The same notice a second time is still taken but must not ask for another pause.
	EXPECT_TRUE(platform.HandleEvent(away));
	EXPECT_EQ(pauses, 1);
	EXPECT_EQ(AppLife::State(), AppState::Background);
	EXPECT_TRUE(platform.HandleEvent(back));
	EXPECT_EQ(AppLife::State(), AppState::Foreground);
}

TEST_F(PlatformEvents, FocusLossPausesUnlessTheSettingIsOff) {
	// The return value says whether the platform keeps the event to itself. False passes it on to
	// the input layer, which needs it too.
	EXPECT_FALSE(platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST))) << "input still lets go of keys";
	EXPECT_EQ(lost, 1);
	EXPECT_EQ(pauses, 1);
	// Minimising comes on top of the focus loss, so it changes the state to Background but asks
	// for no second pause.
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
	EXPECT_EQ(AppLife::State(), AppState::Background);
	EXPECT_EQ(pauses, 1) << "one pause for one look away";
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
	EXPECT_EQ(AppLife::State(), AppState::Foreground);
	// The setting silences only the pause: FocusLost still goes out, so lost reaches 2 while
	// pauses stays at 1.
	AppLife::pauseOnFocusLoss = false;
	platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
	EXPECT_EQ(lost, 2);
	EXPECT_EQ(pauses, 1);
	EXPECT_FALSE(engine.Get().QuitRequested());
}

TEST_F(PlatformEvents, FullscreenShortcutsAreTakenAndOtherKeysPassOn) {
	EXPECT_TRUE(platform.HandleEvent(Key(SDLK_F11)));
	EXPECT_TRUE(platform.HandleEvent(Key(SDLK_RETURN, KMOD_LALT)));
	// Return without Alt has to pass on, since it can be bound to a game action.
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
	// Brings the controls back first. They were hidden by the key, and drift that wrongly hides
	// them could not be noticed otherwise.
	platform.HandleEvent(mouse);
	EXPECT_TRUE(PlatformService::TouchControlsWanted());
	platform.HandleEvent(stick);
	EXPECT_TRUE(PlatformService::TouchControlsWanted()) << "drift is not play";
	// The size of the deflection counts, not its sign: the axis runs from -32768 to 32767, so 3000
	// is about 9 percent and -30000 about 92.
	stick.caxis.value = -30000;
	platform.HandleEvent(stick);
	EXPECT_FALSE(PlatformService::TouchControlsWanted());
	SDL_Event finger{};
	finger.type = SDL_FINGERDOWN;
	platform.HandleEvent(finger);
	EXPECT_TRUE(PlatformService::TouchControlsWanted());
}

// The system's low-memory warning reaches every engine service, then whoever else listens, and
// changes nothing of the application's state.
TEST_F(PlatformEvents, ALowMemoryWarningReachesEveryServiceAndThenTheListeners) {
	struct Cache : EngineService {
		std::vector<std::string> &order;
		explicit		Cache(std::vector<std::string> &order) : order(order) {}
		void			ReleaseMemory() override { order.push_back("service"); }
	};
	std::vector<std::string> order;
	engine.Get().AddService<Cache>(order);
	// A second service of the same type is kept beside the first, and both must be told, hence
	// "service" twice in the expected order.
	engine.Get().AddService<Cache>(order);
	const int sub = AppLife::LowMemory().Subscribe([&] { order.push_back("listener"); });
	SDL_Event low{};
	low.type = SDL_APP_LOWMEMORY;
	EXPECT_TRUE(platform.HandleEvent(low));
	EXPECT_EQ(order, (std::vector<std::string>{ "service", "service", "listener" }));
	EXPECT_EQ(AppLife::State(), AppState::Foreground);
	EXPECT_EQ(pauses, 0);
	AppLife::LowMemory().Unsubscribe(sub);
}

TEST(RealClock, MeasuresForwardAndClampsStalls) {
	RealClock clock;
	SDL_Delay(5);
	const float first = clock.Tick();
	// The first Tick measures from construction. The limit is a little under the 5 ms delay to
	// allow for timer rounding, and even a stalled machine stays within kLongestFrame.
	EXPECT_GT(first, 0.004f);
	EXPECT_LE(first, RealClock::kLongestFrame);
	// Zero is allowed, as almost no time has passed since the last Tick; only a negative step
	// would be wrong.
	EXPECT_GE(clock.Tick(), 0.0f);
}

} // namespace
