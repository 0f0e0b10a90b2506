/*
 * Describes the versus screen of a match as a tree of UiNodes; nothing is created until the caller
 * builds the tree. Side makes the two team columns, and MatchViewPanel places them around the
 * settings and the action row. Kept labels and pictures go into MainManager's pointers, through
 * which it can fill them later, while the button actions call back into the same MainManager. Both
 * directions hold references to it, so it has to outlive the built panel.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// One side of the versus screen: flag, name and strength bar.
UiNode Side(std::string name, Place place, float x, engine::Image *&flag, engine::Label *&country, engine::Image *&strength,
			const engine::Vec4 &colour) {
	// The place picks the names as well as the anchor: Place::Left gives the player's, any other
	// value the opponent's. The x offset counts from that edge, so the two calls pass 110 and -110
	// to mirror each other.
	return UiNode::Column(std::move(name)).Spacing(14.0f).At(place, Vec2(x, 70.0f)).Children({
		UiNode::Image(place == Place::Left ? "PlayerFlag_MatchScreen" : "OpponentPlayerFlag_MatchScreen").Size(240.0f, 160.0f).Keep(flag),
		UiNode::Text(place == Place::Left ? "PlayerCountryName" : "OPlayerCountryName", "").Size(340.0f, 52.0f).Font(34.0f).Bold().Keep(country),
		Bar(place == Place::Left ? "PlayerStrengthFill" : "OPlayerStrengthFill", Vec2(260.0f, 26.0f), colour, strength),
	});
}

} // namespace

// The versus screen of a match: both teams with their strength, the match length and difficulty,
// and the ways on: formation, upgrades, start.
UiNode MatchViewPanel(MainManager &m) {
	// The panel's back action and BackButton call the same method, so both ways out behave alike.
	// PlayButton passes no mode; it relies on the one set before this screen was opened.
	return MenuPanel("MatchViewScreen", [&m] { m.CloseMatchScreen(); }).KeepObject(m.MatchViewScreen).Children({
		TopBar(m),
		Side("PlayerSide", Place::Left, 110.0f, m.PlayerFlag_MatchScreen, m.PlayerCountryName, m.PlayerStrengthFill, look::kBarFill),
		UiNode::Label("Versus", "menu.versus").At(Place::Center, Vec2(0.0f, 90.0f)).Size(160.0f, 100.0f).Font(72.0f).Bold(),
		Side("OpponentSide", Place::Right, -110.0f, m.OpponentPlayerFlag_MatchScreen, m.OPlayerCountryName, m.OPlayerStrengthFill,
			 look::kOpponentFill),
		UiNode::Column("MatchSettings").Spacing(10.0f).At(Place::Center, Vec2(0.0f, -150.0f)).Children({
			Stepper("Time", "menu.match_time", m.GameTimeText, [&m] { m.ChangeGameTime(false); }, [&m] { m.ChangeGameTime(true); }),
			Stepper("Difficulty", "menu.difficulty", m.DifficulityText, [&m] { m.ChangeDifficulity(false); },
					[&m] { m.ChangeDifficulity(true); }),
		}),
		UiNode::Row("Actions").Spacing(20.0f).At(Place::Bottom, Vec2(0.0f, 30.0f)).Children({
			UiNode::Button("BackButton", "common.back", [&m] { m.CloseMatchScreen(); }).Size(look::kSmallButton),
			UiNode::Button("FormationButton", "menu.formation", [&m] { m.FieldPositionScreenOpen(true); }).Size(look::kSmallButton),
			UiNode::Button("UpgradeButton", "menu.upgrade", [&m] { m.OpenUpgradeScreen(true); }).Size(look::kSmallButton),
			UiNode::Button("PlayButton", "menu.start", [&m] { m.LoadGamePlay(); }).Size(look::kSmallButton).First(),
		}),
	});
}

} // namespace menu
