#pragma once
// FlowFixture: a headless engine with the game's services and a small match scene: the main camera
// with the match state machine and the cameras, a canvas with the display and the two result
// panels, and the flow rig, without players or a ball (the clock, the panels and the buttons are
// what these tests watch).

#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class HeadlessAudio;
class Label;
class Scene;
}

namespace match {
class InGameState_Script;
}

namespace flow {
class Next_half;
class PauseScript;
}

namespace flowtest {

// The small match scene ("GamePlay" in these tests).
void					BuildMiniMatch(engine::Scene &scene);

class FlowTest : public ::testing::Test {
protected:
	void				SetUp() override;
	void				TearDown() override;

	// A fresh run's state: an empty in-memory store, every static back to its start.
	static void			ResetRun();
	// The store flags of a quick match between teams 3 (user) and 11.
	static void			QuickMatchFlags(int minutes = 5);
	void				StartMatch();

	testkit::HeadlessEngine &Engine() { return *headless; }
	engine::Scene &		Scene() { return headless->Scene(); }
	match::InGameState_Script *Match();
	flow::PauseScript *	Pause();
	flow::Next_half *	FullTime();
	engine::HeadlessAudio &Audio();
	static std::string	TextOf(const std::string &path);
	bool				Visible(const std::string &path);
	bool				StepUntilVisible(const std::string &path, int maxFrames);

	float				frameSeconds = 0.25f;
	std::unique_ptr<testkit::HeadlessEngine> headless;
};

} // namespace flowtest
