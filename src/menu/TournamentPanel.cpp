/*
 * Builds the tournament's group screen: a row of tabs above a table with a fixed number of rows.
 * The table is built once with empty names and zero counts, and its labels and flags are kept in
 * the TournamentManager's arrays; a tab press calls UpdateMatchStatus with the tab's number
 * instead of building new rows. The loops index those arrays directly, so kShownGroups and kRows
 * must stay within their sizes.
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

UiNode Count(std::string name, engine::Label *&label) {
	return UiNode::Text(std::move(name), "0").Size(110.0f, 52.0f).Font(26.0f).Bold().Keep(label);
}

UiNode Caption(std::string name, std::string key, float width) {
	return UiNode::Label(std::move(name), std::move(key)).Size(width, 40.0f).Font(20.0f).Colour(look::kCaption);
}

// One team of the shown group: flag, name, matches, wins, losses, points.
UiNode TeamRow(TournamentManager &t, int row) {
	// Arrays count from zero and object names from one: row 0 keeps its widgets in Flag[0] and
	// Name[0] but is called Team1 with Flag1.
	const size_t r = static_cast<size_t>(row);
	const std::string n = std::to_string(row + 1);
	return UiNode::Row("Team" + n).Spacing(10.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		UiNode::Image("Flag" + n).Size(66.0f, 44.0f).Keep(t.Flag[r]),
		UiNode::Text("Team" + n + "Name", "").Size(300.0f, 52.0f).Font(26.0f).Align(engine::TextAnchor::MiddleLeft).Keep(t.Name[r]),
		Count("Matches" + n, t.Matches[r]),
		Count("Win" + n, t.Win[r]),
		Count("Lose" + n, t.Lose[r]),
		Count("Points" + n, t.Points[r]),
	});
}

// The callback and the kept button use the number from zero, the caption counts from one: tab 0
// reads as group 1.
UiNode Tab(TournamentManager &t, int tab) {
	UiNode button = UiNode::Button("GroupTab" + std::to_string(tab), "tournament.group", [&t, tab] { t.UpdateMatchStatus(tab); });
	button.args = { std::to_string(tab + 1) };
	return button.Size(200.0f, 56.0f).Keep(t.GroupButtons[static_cast<size_t>(tab)]);
}

} // namespace

// The tournament's groups: four tabs (the first the user's group) and the table of the shown
// group; the way on is the next opponent's panel.
UiNode TournamentPanel(MainManager &m, TournamentManager &t) {
	UiNode tabs = UiNode::Row("GroupTabs").Spacing(14.0f).At(Place::Top, Vec2(0.0f, -110.0f));
	for (int tab = 0; tab < tournament::kShownGroups; ++tab) {
		tabs.Add(Tab(t, tab));
	}
	// The gap stands over the flag and the name: 66 + 10 of spacing + 300 = 376. The captions
	// share the counts' width of 110 and the rows' spacing of 10, so a changed width in TeamRow
	// must be matched here.
	UiNode table = UiNode::Column("GroupTable").Spacing(10.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Center, Vec2(0.0f, -20.0f))
		.Children({ UiNode::Row("Captions").Spacing(10.0f).Children({
			UiNode::Element("FlagGap").Size(376.0f, 40.0f),
			Caption("MatchesCaption", "tournament.played", 110.0f),
			Caption("WinCaption", "tournament.wins", 110.0f),
			Caption("LoseCaption", "tournament.losses", 110.0f),
			Caption("PointsCaption", "tournament.points", 110.0f),
		}) });
	for (int row = 0; row < TournamentManager::kRows; ++row) {
		table.Add(TeamRow(t, row));
	}
	auto back = [&m] { m.OpenTournamentScreen(false); };
	return MenuPanel("TournamentScreen", back).KeepObject(m.TournamentScreen).Children({
		Heading("tournament.title"),
		TopBar(m),
		std::move(tabs),
		std::move(table),
		BackButton(back),
		UiNode::Button("NextButton", "common.next", [&m, &t] {
			// Two objects take part: MainManager opens the panel that the match screen's back
			// button closes again, and then the TournamentManager runs its own method of the same
			// name.
			m.OpenTournamentMatchScreen(true);
			t.OpenTournamentMatchScreen();
		}).Size(look::kSmallButton).At(Place::BottomRight, Vec2(-30.0f, 30.0f)).First(),
	});
}

} // namespace menu
