#pragma once
// ShopCard: one item of a shop panel as the kit and ball panels show it: its picture, its name and
// the three controls of its ShopButton (buy at its price, select, selected).
//
// Paths: "<Panel>/<Item><n>" (the card; a button that tries the item on where it can be),
// "<Panel>/Buy<Item><n>", "<Panel>/Select<Item><n>", with the label "Selected<Item><n>".

#include "engine/ui/UiScreen.h"

#include <functional>
#include <string>

namespace menu {

class ShopButton;

// What a card is made of: the item, its picture and the operations its controls call.
struct ShopCardParts {
	std::string				item;			// "Kit", "Ball"
	std::string				nameKey;		// "shop.kit": "KIT {0}"
	int						index = 0;
	int						price = 0;
	engine::UiNode			picture;
	std::function<void()>	preview;
	std::function<void()>	buy;
	std::function<void()>	select;
};

inline constexpr engine::Vec2 kShopCardSize(150.0f, 214.0f);

// The card; `attach` adds its ShopButton once the card is built, and the card hands it its controls.
engine::UiNode				ShopCard(ShopCardParts parts, std::function<ShopButton &(engine::GameObject &)> attach);

} // namespace menu
