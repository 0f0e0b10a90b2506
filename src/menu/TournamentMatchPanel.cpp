/*
 * Builds the screen before a tournament match, with the two sides mirrored around the versus
 * label. The flags, names and strength bars are created without content and kept in the
 * TournamentManager, while the stage label and the panel object go to MainManager, so both must
 * outlive the screen.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "tournament/TournamentManager.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;
using tournament::TournamentManager;

namespace {

// One side: flag, name and strength bar.
UiNode Side(std::string side, Place place, float x, engine::Image *&flag, engine::Label *&name, engine::Image *&strength,
			const engine::Vec4 &colour) {
	// The pointers are taken by reference so that Keep can fill the caller's fields; one layout
	// thus serves the player and the opponent.
	return UiNode::Column(side + "Side").Spacing(14.0f).At(place, Vec2(x, 60.0f)).Children({
		UiNode::Image(side + "Flag").Size(240.0f, 160.0f).Keep(flag),
		UiNode::Text(side + "Name", "").Size(340.0f, 52.0f).Font(34.0f).Bold().Keep(name),
		Bar(side + "Strength", Vec2(260.0f, 26.0f), colour, strength),
	});
}

} // namespace

// The next tournament match: the user against the next opponent with both strengths; the start
// goes through the loading screen.
UiNode TournamentMatchPanel(MainManager &m, TournamentManager &t) {
	// One callback serves both the panel's closing and the back button, so the two cannot drift
	// apart.
	auto back = [&m] { m.OpenTournamentMatchScreen(false); };
	return MenuPanel("TournamentMatchScreen", back).KeepObject(m.TournamentMatchScreen).Children({
		TopBar(m),
		UiNode::Label("Stage", "tournament.match", { "1" }).At(Place::Top, Vec2(0.0f, -30.0f)).Size(500.0f, 56.0f).Font(36.0f).Bold()
			.Keep(m.TournamentStageText),
		Side("Player", Place::Left, 110.0f, t.PlayerFlag, t.PlayerName, t.PlayerStrength, look::kBarFill),
		UiNode::Label("Versus", "menu.versus").At(Place::Center, Vec2(0.0f, 80.0f)).Size(160.0f, 100.0f).Font(72.0f).Bold(),
		Side("Opponent", Place::Right, -110.0f, t.OpponentFlag, t.OpponentName, t.OpponentStrength, look::kOpponentFill),
		BackButton(back),
		UiNode::Button("PlayButton", "tournament.play", [&t] { t.StartNewTournament(); }).Size(look::kSmallButton)
			.At(Place::BottomRight, Vec2(-30.0f, 30.0f)).First(),
	});
}

} // namespace menu
