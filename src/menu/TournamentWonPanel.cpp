#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "tournament/TournamentProgress.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// Shown on the return to the menu after the third tournament win: the title and the prize paid.
UiNode TournamentWonPanel(MainManager &m) {
	auto close = [&m] { m.OpenTournamentWonScreen(false); };
	return MenuPanel("TournamentWonScreen", close).KeepObject(m.TournamentWonScreen).Children({
		TopBar(m),
		UiNode::Label("Title", "tournament.won").At(Place::Center, Vec2(0.0f, 90.0f)).Size(1000.0f, 110.0f).Font(64.0f).Bold()
			.Colour(look::kHighlight),
		UiNode::Label("Prize", "result.reward", { std::to_string(tournament::kTournamentPrize) }).At(Place::Center, Vec2(0.0f, -30.0f))
			.Size(700.0f, 64.0f).Font(40.0f),
		UiNode::Button("ContinueButton", "common.continue", close).Size(look::kSmallButton).At(Place::Bottom, Vec2(0.0f, 40.0f)).First(),
	});
}

} // namespace menu
