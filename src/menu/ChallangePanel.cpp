#include "career/Challenges.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/ChallangeMode.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

#include <memory>

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// One challenge: its button ("Challange<n>"), what it asks and its lock mark.
UiNode ChallangeRow(MainManager &m, ChallangeParts &list, int id) {
	const size_t i = static_cast<size_t>(id);
	const std::string goals = std::to_string(career::Challanges()[i].GoalsRequired);
	UiNode button = UiNode::Button("Challange" + std::to_string(id), "challenge.name", [&m, id] { m.SelectChallange(id); });
	button.args = { std::to_string(id + 1) };
	if (id == 0) {
		button.First();
	}
	return UiNode::Row("ChallangeRow" + std::to_string(id)).Spacing(12.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		button.Size(230.0f, 56.0f).Font(24.0f).Keep(list.ChallangeButtons[i]),
		UiNode::Column("About" + std::to_string(id)).Spacing(2.0f).ChildAlignment(engine::TextAnchor::UpperLeft).Children({
			UiNode::Label("Description" + std::to_string(id), ChallangeMode::DescriptionKey(id), { goals }).Size(340.0f, 58.0f).Font(18.0f)
				.Align(engine::TextAnchor::MiddleLeft).Keep(list.Descriptions[i]),
			UiNode::Label("Lock" + std::to_string(id), "challenge.locked").Size(340.0f, 26.0f).Font(18.0f).Bold()
				.Align(engine::TextAnchor::MiddleLeft).Colour(look::kOpponentFill).KeepObject(list.Locks[i]),
		}),
	});
}

} // namespace

// The challenge panel: the ten challenges in order, each open once the one before is completed.
// The rows are gathered while the panel is built and handed to its list when it is whole, so the
// list reads the locks each time the panel is shown.
UiNode ChallangePanel(MainManager &m) {
	auto gathered = std::make_shared<ChallangeParts>();
	ChallangeParts &list = *gathered;
	// Two columns of five, the whole list on one screen.
	UiNode rows = UiNode::Grid("Challanges", Vec2(590.0f, 92.0f), 2).Spacing(Vec2(24.0f, 6.0f)).At(Place::Center, Vec2(0.0f, -6.0f));
	for (int id = 0; id < career::kChallengeCount; ++id) {
		rows.Add(ChallangeRow(m, list, id));
	}
	auto back = [&m] { m.OpenChallangeScreen(false); };
	return MenuPanel("ChallangeScreen", back).KeepObject(m.ChallangeScreen).Then([gathered](engine::GameObject &o) {
		static_cast<ChallangeParts &>(o.AddComponent<ChallangeMode>()) = *gathered;
	}).Children({
		Heading("challenge.title"),
		TopBar(m),
		std::move(rows),
		BackButton(back),
	});
}

} // namespace menu
