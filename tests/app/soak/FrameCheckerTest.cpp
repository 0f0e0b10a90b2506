// The soak's frame inspector finds what it is there to find: a position that is not a number, a
// ball outside the hall, a player beyond the boards, a restart that never ends, a game frozen with nothing to press.

#include "app/soak/FrameChecker.h"
#include "engine/core/GameObject.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using engine::Vec3;
using match::InGameState;
using soak::FrameChecker;
using soak::StateWatch;

constexpr float			kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float			kInf = std::numeric_limits<float>::infinity();
constexpr float			kFrame = 1.0f / 60.0f;

class FrameCheckerTest : public ::testing::Test {
protected:
	void				SetUp() override {
							eng.StartScene("inspector-test", [this](engine::Scene &scene) {
								ball = &scene.CreateObject("ball");
								ball->SetTag("Ball");
								figure = &scene.CreateObject("figure");
								hand = &scene.CreateObject("hand", figure);
								hand->GetTransform().SetLocalPosition(Vec3(0.3f, 1.2f, 0.0f));
							});
							eng.Step();
						}

	std::optional<std::string> Inspect() { return inspector.Inspect(eng.Scene(), kFrame, kFrame); }

	testkit::HeadlessEngine eng;
	FrameChecker		inspector;
	engine::GameObject *ball = nullptr;
	engine::GameObject *figure = nullptr;
	engine::GameObject *hand = nullptr;
};

TEST_F(FrameCheckerTest, FindsBrokenPositionsAndAStrayBall) {
	struct Case {
		const char *	what;
		std::function<void()> breakIt;
		const char *	found;			// nullptr: nothing to find
	};
	const Case cases[] = {
		{ "a sound scene", [] {}, nullptr },
		{ "ball high over the pitch", [&] { ball->GetTransform().SetPosition(Vec3(20.0f, 30.0f, 50.0f)); }, nullptr },
		{ "NaN position", [&] { figure->GetTransform().SetPosition(Vec3(1.0f, kNaN, 0.0f)); }, "object 'figure' has position" },
		{ "infinite position", [&] { figure->GetTransform().SetPosition(Vec3(kInf, 0.0f, 0.0f)); }, "object 'figure'" },
		{ "rotation that is not a number", [&] { figure->GetTransform().SetLocalRotation(engine::Quat(kNaN, 0.0f, 0.0f, 0.0f)); },
		  "object 'figure' has rotation" },
		{ "ball over the hall's wall", [&] { ball->GetTransform().SetPosition(Vec3(0.0f, 2.0f, 70.0f)); }, "ball outside the world" },
		{ "ball through the floor", [&] { ball->GetTransform().SetPosition(Vec3(0.0f, -5.0f, 0.0f)); }, "ball outside the world" },
		{ "ball that is not a number", [&] { ball->GetTransform().SetPosition(Vec3(kNaN)); }, "object 'ball' has position" },
		{ "player against the boards", [&] { figure->SetTag("OponentTeam"); figure->GetTransform().SetPosition(Vec3(27.8f, 0.1f, 50.8f)); }, nullptr },
		{ "player in the stands", [&] { figure->SetTag("OponentTeam"); figure->GetTransform().SetPosition(Vec3(35.0f, 0.1f, 0.0f)); },
		  "player 'figure' beyond the boards" },
		{ "player behind a goal's boards", [&] { figure->SetTag("PlayerTeam1"); figure->GetTransform().SetPosition(Vec3(0.0f, 0.1f, -53.0f)); },
		  "player 'figure' beyond the boards" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		figure->SetTag("Untagged");
		figure->GetTransform().SetPosition(Vec3(0.0f));
		figure->GetTransform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
		ball->GetTransform().SetPosition(Vec3(0.0f, 0.11f, 0.0f));
		c.breakIt();
		const auto fault = Inspect();
		if (!c.found) {
			EXPECT_FALSE(fault) << *fault;
		} else {
			ASSERT_TRUE(fault);
			EXPECT_NE(fault->find(c.found), std::string::npos) << *fault;
		}
	}
}

// Feeds a state for some seconds of game time in frames; true when the watch spoke up.
bool Hold(StateWatch &watch, InGameState state, float seconds, float frameSeconds = kFrame) {
	bool spoke = false;
	for (float t = 0.0f; t < seconds; t += kFrame) {
		spoke = watch.Observe(state, frameSeconds).has_value() || spoke;
	}
	return spoke;
}

TEST(StateWatchTest, ARestartOrReplayThatNeverEndsIsAStall) {
	StateWatch watch;
	EXPECT_FALSE(Hold(watch, InGameState::PLAYING, 600.0f));				// open play may last a half
	EXPECT_FALSE(Hold(watch, InGameState::CORNER_APUNTANDO, 29.0f));
	EXPECT_TRUE(Hold(watch, InGameState::CORNER_APUNTANDO, 2.0f));			// 31 s in one state
	EXPECT_FALSE(Hold(watch, InGameState::CORNER_APUNTANDO, 10.0f));		// told once per stay

	EXPECT_FALSE(Hold(watch, InGameState::REPLAY, 40.0f));					// replays have their own limit
	EXPECT_TRUE(Hold(watch, InGameState::REPLAY, 25.0f));

	// A new state starts its own count; a frozen game (no game time) never stalls.
	EXPECT_FALSE(Hold(watch, InGameState::SAQUE_BANDA_APUNTANDO, 20.0f));
	EXPECT_FALSE(Hold(watch, InGameState::PLAYING, kFrame));
	EXPECT_FALSE(Hold(watch, InGameState::SAQUE_BANDA_APUNTANDO, 20.0f));
	EXPECT_FALSE(Hold(watch, InGameState::SAQUE_BANDA_APUNTANDO, 600.0f, 0.0f));
}

TEST(FreezeWatchTest, FrozenWithNothingToPressIsAFault) {
	soak::FreezeWatch watch;
	const auto frozenFor = [&](float seconds, bool panel) {
		bool spoke = false;
		for (float t = 0.0f; t < seconds; t += kFrame) {
			spoke = watch.Observe(true, panel, kFrame).has_value() || spoke;
		}
		return spoke;
	};
	EXPECT_FALSE(frozenFor(120.0f, true));		// a pause window may stay up as long as it likes
	EXPECT_FALSE(frozenFor(9.0f, false));
	EXPECT_TRUE(frozenFor(2.0f, false));
	EXPECT_FALSE(watch.Observe(false, false, kFrame).has_value());
	EXPECT_FALSE(frozenFor(9.0f, false));		// running again starts the count afresh
}

} // namespace
