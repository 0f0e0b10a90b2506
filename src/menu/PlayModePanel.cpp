/*
 * Describes the mode choice, where each button first records its mode in MainManager and then
 * opens the next screen. That order lets the screen being opened already see the new mode.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// The choice of mode. Each mode is offered once the build holds what it plays: the shoot-out needs
// the penalty scene.
UiNode PlayModePanel(MainManager &m) {
	// The column is filled step by step, not in one braced list, because one of its buttons is
	// conditional.
	UiNode modes = UiNode::Column("Modes").Spacing(18.0f).At(Place::Center, Vec2(0.0f, -10.0f));
	modes.Add(UiNode::Button("QuickMatchButton", "menu.quick_match", [&m] {
		m.SetGameMode("QuickMatch");
		m.OpenMatchScreen();
	}).Size(look::kWideButton).First());
	// Without the "Panelty" scene the button is left out altogether, and the column closes up
	// around the remaining ones.
	if (engine::SceneManager::Has("Panelty")) {
		modes.Add(UiNode::Button("PenaltiesButton", "menu.penalties", [&m] {
			m.SetGameMode("Palenties");
			m.OpenMatchScreen();
		}).Size(look::kWideButton));
	}
	modes.Add(UiNode::Button("TournamentButton", "menu.tournament", [&m] {
		m.SetGameMode("Tournament");
		m.OpenTournamentScreen(true);
	}).Size(look::kWideButton));
	modes.Add(UiNode::Button("ChallangeButton", "challenge.title", [&m] {
		m.SetGameMode("Challange");
		m.OpenChallangeScreen(true);
	}).Size(look::kWideButton));
	return MenuPanel("PlayModeScreen", [&m] { m.OpenPlayScreen(false); }).KeepObject(m.PlayModeScreen).Children({
		Heading("menu.play"),
		TopBar(m),
		std::move(modes),
		BackButton([&m] { m.OpenPlayScreen(false); }),
	});
}

} // namespace menu
