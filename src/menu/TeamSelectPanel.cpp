/*
 * Builds the team choice: a scrolling grid with one button per team, and three rating rows with
 * upgrade buttons. Presses go straight to MainManager, which also receives pointers to each team's
 * highlight and name, so it can change them without searching the tree. Its FlagObjects list is
 * indexed by team number and must keep its size while the buttons are being created.
 */
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "looks/TeamTable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// One team of the list: its highlight (child 0), its name (child 1) and its flag; a press picks it.
UiNode TeamButton(MainManager &m, int team) {
	return UiNode::Button("Team" + std::to_string(team), "", [&m, team] { m.SelectTeam(team); }).Colour(look::kBox).Children({
		UiNode::Image("Highlight", "ui/rounded", look::kChosen).Fill(-4.0f).Hidden(),
		UiNode::Label("Name", looks::TeamNameKey(looks::TeamName(team))).At(Place::Bottom, Vec2(0.0f, 4.0f)).Size(150.0f, 34.0f).Font(22.0f),
		UiNode::Image("Flag", looks::FlagSprite(team)).At(Place::Top, Vec2(0.0f, -8.0f)).Size(72.0f, 48.0f),
	}).Then([&m, team](engine::GameObject &o) {
		TeamEntry &entry = m.FlagObjects[static_cast<size_t>(team)];
		// Both lookups are dereferenced at once, so the names must match the children declared
		// above.
		entry.highlight = &o.GetTransform().Find("Highlight")->Object();
		entry.name = o.GetTransform().Find("Name")->Object().GetComponent<engine::Label>();
	});
}

} // namespace

// The team list with the chosen team's ratings beside it; the first run opens here.
UiNode TeamSelectPanel(MainManager &m) {
	// The list gets its full size here because the buttons' Then steps write into it by index;
	// assigning also clears entries left from an earlier build.
	m.FlagObjects.assign(career::kTeamCount, TeamEntry{});
	// Four cells of 160, three gaps of 12 and a padding of 8 on both sides make 692, which fits
	// the list's width of 700.
	UiNode grid = UiNode::Grid("Teams", Vec2(160.0f, 104.0f), 4).Spacing(Vec2(12.0f, 12.0f)).Pad(8.0f);
	for (int team = 0; team < career::kTeamCount; ++team) {
		grid.Add(TeamButton(m, team));
	}
	// Makes the callback for one rating: buy(1) returns a function that upgrades rating 1. The
	// number is captured by value because the outer call has ended long before the press.
	auto buy = [&m](int rating) { return [&m, rating] { m.BuyUpgrade(rating); }; };
	return MenuPanel("TeamSelectScreen", [&m] { m.OpenTeamSelectScreen(false); }).KeepObject(m.TeamSelectScreen).Children({
		Heading("menu.select_team"),
		TopBar(m),
		UiNode::Scroll("TeamList", std::move(grid)).At(Place::Left, Vec2(24.0f, -6.0f)).Size(700.0f, 500.0f),
		UiNode::Column("Ratings").Spacing(18.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Right, Vec2(-24.0f, 10.0f)).Children({
			RatingRow("Speed", "", m.teamRatings[0], buy(0)),
			RatingRow("Attack", "", m.teamRatings[1], buy(1)),
			RatingRow("Power", "", m.teamRatings[2], buy(2)),
		}),
		UiNode::Button("DoneButton", "common.continue", [&m] { m.OpenTeamSelectScreen(false); })
			.Size(look::kSmallButton).At(Place::BottomRight, Vec2(-30.0f, 30.0f)),
	});
}

} // namespace menu
