#pragma once
// ShopButtons: the kit and ball buttons of the shop panels. Each shows one of three controls (buy,
// select, selected) by the shop's rule and buys or chooses its item through career::Shop, so a
// purchase and its choice reach the store in one save and an item owned is never paid twice.

#include "career/Shop.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace menu {

class ClothChange;

// What kit and ball buttons share: the item, its price and its three controls.
class ShopButton : public engine::Component {
public:
	int						Index = 0;
	int						Price = 0;
	engine::GameObject *	BuyButton = nullptr;
	engine::GameObject *	SelectButton = nullptr;
	engine::GameObject *	SelectedButton = nullptr;

	// Exactly one control shown: selected, select or buy.
	virtual void			UpdateStatus();

protected:
	explicit				ShopButton(career::ShopItem kind) : kind(kind) {}
	void					Start() override { UpdateStatus(); }
	void					OnEnable() override { UpdateStatus(); }
	// Buys (or, when owned, chooses) the item; the insufficient-currency dialog when it cannot be paid.
	void					Buy();
	void					Choose();

private:
	void					RefreshAll() const;

	career::ShopItem		kind;
};

// One kit of the kit panel; it also dresses the menu's preview figure (MainManager::PlayerCloth,
// read at each use: the figure may go before the buttons when the menu unloads).
class Uniform : public ShopButton {
public:
	static constexpr int	kDefaultPrice = career::kKitPrice;

							Uniform() : ShopButton(career::ShopItem::Kit) { Price = kDefaultPrice; }

	void					PreviewUniform();
	void					SelectUniform();
	void					BuyUniform();
	// Also dresses the preview in the chosen kit, taking off one only previewed.
	void					UpdateStatus() override;

private:
	static ClothChange *	Preview();
};

// One ball of the ball panel.
class SelectBall : public ShopButton {
public:
	static constexpr int	kDefaultPrice = career::kBallPrice;

							SelectBall() : ShopButton(career::ShopItem::Ball) { Price = kDefaultPrice; }

	void					SelectThisBall() { Choose(); }
	void					BuyBall() { Buy(); }
};

} // namespace menu
