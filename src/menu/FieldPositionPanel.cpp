/*
 * Builds the formation screen from a fixed table of player positions. Each table entry gives one
 * choice button and one hidden set of dots on the pitch, both made in the same loop. A button
 * passes its table index to MainManager::SetFieldPosition, and the sets are gathered in the
 * manager's PositionSets.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

#include <array>

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

struct Formation {
	const char *			name;
	// Offsets from the pitch centre, so x runs from -210 to 210 and y from -130 to 130. A dot is
	// 30 wide, so a centre beyond 195 or 115 would stick out.
	std::array<Vec2, 4>		outfield;		// on a half pitch 420 x 260, own goal on the left
};

// The order matters: the index here is the number given to SetFieldPosition.
constexpr Formation kFormations[MainManager::kFormationCount] = {
	{ "2-2", { Vec2(-60, 60), Vec2(-60, -60), Vec2(90, 60), Vec2(90, -60) } },
	{ "1-2-1", { Vec2(-80, 0), Vec2(10, 75), Vec2(10, -75), Vec2(120, 0) } },
	{ "3-1", { Vec2(-60, 85), Vec2(-80, 0), Vec2(-60, -85), Vec2(110, 0) } },
	{ "2-1-1", { Vec2(-80, 60), Vec2(-80, -60), Vec2(20, 0), Vec2(130, 0) } },
};

UiNode Dot(std::string name, const Vec2 &at, const engine::Vec4 &colour) {
	return UiNode::Image(std::move(name), "ui/circle", colour).At(Place::Center, at).Size(30.0f, 30.0f);
}

// One formation drawn on the pitch: the keeper and four players.
UiNode PositionSet(MainManager &m, int index) {
	// The set is added to PositionSets when its object is made, so its place there follows the
	// building order rather than `index`. Keep the sets in table order.
	UiNode set = UiNode::Element("PositionSet" + std::to_string(index)).Fill().Hidden().Then([&m](engine::GameObject &o) {
		m.PositionSets.push_back(&o);
	});
	set.Add(Dot("Keeper", Vec2(-185.0f, 0.0f), look::kHighlight));
	for (size_t i = 0; i < kFormations[index].outfield.size(); ++i) {
		set.Add(Dot("Player" + std::to_string(i), kFormations[index].outfield[i], engine::colors::White));
	}
	return set;
}

} // namespace

// The formation screen: four formations, the chosen one drawn on the pitch.
UiNode FieldPositionPanel(MainManager &m) {
	UiNode choices = UiNode::Row("Formations").Spacing(16.0f).At(Place::Top, Vec2(0.0f, -110.0f));
	UiNode pitch = UiNode::Image("Pitch", {}, engine::Vec4(0.16f, 0.45f, 0.22f, 1.0f)).At(Place::Center, Vec2(0.0f, -40.0f)).Size(420.0f, 260.0f);
	for (int i = 0; i < MainManager::kFormationCount; ++i) {
		choices.Add(NameButton("Formation" + std::to_string(i), kFormations[i].name, [&m, i] { m.SetFieldPosition(i); }).Size(180.0f, 60.0f));
		pitch.Add(PositionSet(m, i));
	}
	return MenuPanel("FieldPositionScreen", [&m] { m.FieldPositionScreenOpen(false); }).KeepObject(m.FieldPositionScreen).Children({
		Heading("menu.formation"),
		std::move(choices),
		std::move(pitch),
		BackButton([&m] { m.FieldPositionScreenOpen(false); }),
	});
}

} // namespace menu
