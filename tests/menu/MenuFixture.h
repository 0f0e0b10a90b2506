#pragma once
// MenuFixture: the real menu scene "mainmenu" on a headless engine with the game's services, an
// in-memory store seeded by the test, and a stand-in "GamePlay" and "Panelty" to load.

#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
}

namespace menu {
class MainManager;
}

namespace menutest {

class MenuTest : public ::testing::Test {
protected:
	void				SetUp() override;
	void				TearDown() override;

	// Builds the menu as the game does after the store holds what the test put there.
	void				StartMenu();
	// Presses the button as a finger would and lets a frame pass; fails the test when it cannot.
	void				Press(const std::string &path);
	// The back key for one frame, then released.
	void				Back();
	void				StepSeconds(float seconds);
	static bool			Visible(const std::string &path);
	static std::string	TextOf(const std::string &path);
	static bool			Interactable(const std::string &path);
	// A career past its first run (privacy read), so the menu opens on the home panel.
	static void			ReturningPlayer(int team = 3);

	menu::MainManager &	Menu();
	testkit::HeadlessEngine &Engine() { return *headless; }

	std::unique_ptr<testkit::HeadlessEngine> headless;
};

} // namespace menutest
