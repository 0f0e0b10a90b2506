/*
 * Remembers which menu scene a match was started from, with the main menu as the default, until
 * Spend takes it.
 */
#include "flow/MatchOrigin.h"

#include "engine/core/RunStatics.h"

namespace flow {

namespace {

std::string gMenuScene{ MatchOrigin::kMainMenu };

// Registers the reset to the default, so one run's menu does not carry over into another.
const engine::RunStatics::Registrar kMatchOrigin{ "MatchOrigin", engine::RunStatics::Lifetime::Run,
												  [] { gMenuScene = MatchOrigin::kMainMenu; } };

} // namespace

void MatchOrigin::StartedFrom(std::string_view menuScene) {
	gMenuScene = menuScene.empty() ? kMainMenu : menuScene;
}

const std::string &MatchOrigin::MenuScene() { return gMenuScene; }

std::string MatchOrigin::Spend() {
	std::string scene = std::move(gMenuScene);
	// A moved-from string has unspecified contents, so the default is assigned again; a second
	// Spend then returns the main menu.
	gMenuScene = kMainMenu;
	return scene;
}

} // namespace flow
