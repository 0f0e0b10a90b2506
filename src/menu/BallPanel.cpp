/*
 * Builds the ball shop screen as a tree of UI nodes. A card is described for each ball, and its
 * buttons act on a SelectBall component that is added later, when the card's object is made.
 * Control then runs from a press to that component, or to the MainManager for going back and
 * starting play. The handlers hold the manager by reference, so it must outlive the panel.
 */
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

// A ball: its base colour with its panels and accent.
UiNode BallPicture(int ball) {
	const looks::BallLook &look = looks::Ball(ball);
	return UiNode::Image("Ball", "ui/circle", look.base).Size(96.0f, 96.0f).Children({
		UiNode::Image("Panels", "ui/circle", look.panels).Size(40.0f, 40.0f),
		UiNode::Image("Accent", "ui/circle", look.accent).At(Place::TopRight, Vec2(-12.0f, -12.0f)).Size(18.0f, 18.0f),
	});
}

UiNode BallCard(int ball) {
	// The press handlers are written before the component exists, so they share this pointer slot
	// with the factory below, which fills it. Until then it is null and a press does nothing.
	auto button = std::make_shared<SelectBall *>(nullptr);
	ShopCardParts parts{ "Ball", "shop.ball", ball, SelectBall::kDefaultPrice, BallPicture(ball), {},
						 [button] { if (*button) { (*button)->BuyBall(); } },
						 [button] { if (*button) { (*button)->SelectThisBall(); } } };
	return ShopCard(std::move(parts), [button](engine::GameObject &o) -> ShopButton & {
		*button = &o.AddComponent<SelectBall>();
		return **button;
	});
}

} // namespace

// The ball panel: ten balls; on the way to a match its start control plays the picked mode.
UiNode BallPanel(MainManager &m) {
	// Five columns, so the ten balls fill two rows.
	UiNode grid = UiNode::Grid("Balls", kShopCardSize, 5).Spacing(Vec2(16.0f, 12.0f)).At(Place::Center, Vec2(0.0f, -10.0f));
	for (int ball = 0; ball < looks::kBallCount; ++ball) {
		grid.Add(BallCard(ball));
	}
	auto back = [&m] { m.OpenBallSelectionScreen(false); };
	return MenuPanel("BallSelectionScreen", back).KeepObject(m.BallSelectionScreen).Children({
		Heading("menu.select_ball"),
		TopBar(m),
		std::move(grid),
		BackButton(back),
		UiNode::Button("PlayButton", "menu.start", [&m] { m.LoadGamePlay(); }).Size(look::kSmallButton)
			.At(Place::BottomRight, Vec2(-30.0f, 30.0f)).Then([&m](engine::GameObject &o) { m.BallScreenPlayButton = &o; }),
	});
}

} // namespace menu
