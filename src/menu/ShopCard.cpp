/*
 * Builds one shop card and connects it to its ShopButton. The node tree is described first; once
 * the object exists, the Then step attaches the component and looks up its three controls by name.
 * Those names are put together from the item and its index in both places, so a change to one must
 * be made in the other.
 */
#include "menu/ShopCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/MenuParts.h"
#include "menu/ShopButtons.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

engine::GameObject *Child(engine::GameObject &card, const std::string &name) {
	engine::Transform *t = card.GetTransform().Find(name);
	return t ? &t->Object() : nullptr;
}

// The price on the buy control: "200xp".
UiNode BuyControl(const std::string &id, int price, std::function<void()> buy) {
	UiNode button = UiNode::Button("Buy" + id, "currency.amount", std::move(buy));
	button.args = { std::to_string(price) };
	return button.At(Place::Bottom, Vec2(0.0f, 8.0f)).Size(134.0f, 50.0f).Font(24.0f).Hidden();
}

} // namespace

UiNode ShopCard(ShopCardParts parts, std::function<ShopButton &(engine::GameObject &)> attach) {
	// Object names use the index from zero and the label counts from one: index 0 of "Kit" gives
	// BuyKit0, while its name label gets "1".
	const std::string n = std::to_string(parts.index);
	const std::string item = parts.item;
	// Only an item that can be tried on is a control of its own; the others are a picture.
	UiNode card = parts.preview ? UiNode::Button(item + n, "", std::move(parts.preview)).Colour(look::kBox)
								: UiNode::Image(item + n, "ui/rounded", look::kBox);
	card.Size(kShopCardSize);
	// The Then step runs after this function's parts are gone, so it captures copies of the index
	// and price.
	const int index = parts.index;
	const int price = parts.price;
	// Buy, select and selected take the same place at the bottom and are all built hidden;
	// ShopButton::UpdateStatus shows the one that applies.
	return card.Children({
		std::move(parts.picture.At(Place::Top, Vec2(0.0f, -10.0f))),
		UiNode::Label("Name", parts.nameKey, { std::to_string(index + 1) }).At(Place::Top, Vec2(0.0f, -124.0f)).Size(140.0f, 30.0f).Font(22.0f),
		BuyControl(item + n, price, std::move(parts.buy)),
		UiNode::Button("Select" + item + n, "shop.select", std::move(parts.select)).At(Place::Bottom, Vec2(0.0f, 8.0f)).Size(134.0f, 50.0f)
			.Font(22.0f).Hidden(),
		UiNode::Label("Selected" + item + n, "shop.selected").At(Place::Bottom, Vec2(0.0f, 8.0f)).Size(134.0f, 50.0f).Font(22.0f).Bold()
			.Colour(look::kHighlight).Hidden(),
	}).Then([attach = std::move(attach), item, n, index, price](engine::GameObject &o) {
		ShopButton &button = attach(o);
		button.Index = index;
		button.Price = price;
		button.BuyButton = Child(o, "Buy" + item + n);
		button.SelectButton = Child(o, "Select" + item + n);
		button.SelectedButton = Child(o, "Selected" + item + n);
	});
}

} // namespace menu
