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

// A rating with its upgrade button and the price beside it (hidden once the rating is full).
UiNode PricedRating(MainManager &m, std::string rating, int index) {
	return UiNode::Row(rating + "Offer").Spacing(16.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		RatingRow(rating, "2", m.upgradeRatings[static_cast<size_t>(index)], [&m, index] { m.BuyUpgrade(index); }),
		UiNode::Label(rating + "Price", "currency.amount", { std::to_string(MainManager::kUpgradePrice) })
			.Size(130.0f, 44.0f).Colour(look::kHighlight).Align(engine::TextAnchor::MiddleLeft)
			.KeepObject(m.prices[static_cast<size_t>(index)]),
	});
}

} // namespace

// The upgrade shop of the user's team, reached from the versus screen.
UiNode UpgradePanel(MainManager &m) {
	return MenuPanel("UpgradeScreen", [&m] { m.OpenUpgradeScreen(false); }).KeepObject(m.UpgradeScreen).Children({
		Heading("menu.upgrade"),
		TopBar(m),
		UiNode::Row("Team").Spacing(18.0f).At(Place::Top, Vec2(0.0f, -110.0f)).Children({
			UiNode::Image("UpgradeScreenFlag").Size(96.0f, 64.0f).Keep(m.UpgradeScreenFlag),
			UiNode::Text("UpgradeScreenName", "").Size(360.0f, 56.0f).Font(36.0f).Bold().Align(engine::TextAnchor::MiddleLeft)
				.Keep(m.UpgradeScreenName),
		}),
		UiNode::Column("Offers").Spacing(22.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Center, Vec2(0.0f, -30.0f)).Children({
			PricedRating(m, "Speed", 0),
			PricedRating(m, "Attack", 1),
			PricedRating(m, "Power", 2),
		}),
		BackButton([&m] { m.OpenUpgradeScreen(false); }),
	});
}

} // namespace menu
