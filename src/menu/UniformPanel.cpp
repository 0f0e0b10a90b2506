#include "engine/core/GameObject.h"
#include "looks/TeamTable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "menu/ShopButtons.h"
#include "menu/ShopCard.h"

#include <memory>

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// A kit's shirt: its two colours, the second as the lower band.
UiNode KitPicture(int kit) {
	const looks::KitLook &look = looks::SelectableKit(kit);
	return UiNode::Image("Shirt", "ui/rounded", look.shirt).Size(96.0f, 96.0f).Children({
		UiNode::Image("Second", {}, look.shirtSecond).At(Place::Bottom, Vec2(0.0f, 8.0f)).Size(96.0f, 22.0f),
		UiNode::Image("Shorts", {}, look.shorts).At(Place::Bottom, Vec2(0.0f, -14.0f)).Size(60.0f, 12.0f),
	});
}

UiNode KitCard(int kit) {
	auto button = std::make_shared<Uniform *>(nullptr);
	ShopCardParts parts{ "Kit", "shop.kit", kit, Uniform::kDefaultPrice, KitPicture(kit),
						 [button] { if (*button) { (*button)->PreviewUniform(); } },
						 [button] { if (*button) { (*button)->BuyUniform(); } },
						 [button] { if (*button) { (*button)->SelectUniform(); } } };
	return ShopCard(std::move(parts), [button](engine::GameObject &o) -> ShopButton & {
		*button = &o.AddComponent<Uniform>();
		return **button;
	});
}

} // namespace

// The kit panel: ten kits beside the preview figure, the way to the balls and, on the way to a
// match, the next control. A press on a kit only tries it on; the chosen kit is put back whenever
// the buttons refresh.
UiNode UniformPanel(MainManager &m) {
	UiNode grid = UiNode::Grid("Kits", kShopCardSize, 5).Spacing(Vec2(12.0f, 12.0f)).At(Place::Left, Vec2(40.0f, -20.0f));
	for (int kit = 0; kit < looks::kSelectableKitCount; ++kit) {
		grid.Add(KitCard(kit));
	}
	auto back = [&m] { m.CloseUniformSelection(); };
	UiNode panel = UiNode::Panel("UniformSelection", engine::Vec4(0.0f)).Hidden().Focus(back).KeepObject(m.UniformSelection);
	return panel.Children({
		Heading("menu.select_kit"),
		TopBar(m),
		std::move(grid),
		BackButton(back),
		UiNode::Row("Actions").Spacing(20.0f).At(Place::BottomRight, Vec2(-30.0f, 30.0f)).Children({
			UiNode::Button("BallsButton", "menu.balls", [&m] { m.OpenBallSelectionScreen(true); }).Size(look::kSmallButton),
			UiNode::Button("NextButton", "common.next", [&m] { m.OpenBallSelectionScreen(true); }).Size(look::kSmallButton)
				.Hidden().KeepObject(m.SelectUniformNextButton),
		}),
	});
}

} // namespace menu
