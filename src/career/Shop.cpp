/*
 * Works out which kit or ball is open and chosen, and turns purchases and choices into changes of
 * the career record. The lock and choice tables are reached through two helpers, so kits and balls
 * share one set of rules, and changes end in GameValues::Save.
 */
#include "career/Shop.h"

#include "career/GameValues.h"

namespace career {

namespace {

// Null for an index outside the kind's table; callers test it before reading the lock.
int *LockOf(ShopItem kind, int index) {
	if (index < 0 || index >= ItemCount(kind)) {
		return nullptr;
	}
	return kind == ShopItem::Kit ? &GameValues::ClothLockStatus[static_cast<size_t>(index)]
								 : &GameValues::BallLockStatus[static_cast<size_t>(index)];
}

int &ChosenOf(ShopItem kind) { return kind == ShopItem::Kit ? GameValues::PlayerUniform : GameValues::SelectedBall; }

} // namespace

int ItemCount(ShopItem kind) { return kind == ShopItem::Kit ? kKitCount : kBallCount; }

ItemState StateOf(ShopItem kind, int index) {
	const int *lock = LockOf(kind, index);
	if (!lock || *lock != 1) {
		return ItemState::Locked;
	}
	return ChosenOf(kind) == index ? ItemState::Selected : ItemState::Owned;
}

Purchase Buy(ShopItem kind, int index, int price) {
	int *lock = LockOf(kind, index);
	if (!lock) {
		return Purchase::NoSuchItem;
	}
	if (*lock == 1) {
		Choose(kind, index);
		return Purchase::AlreadyOwned;
	}
	// A negative price is refused because subtracting it would add money. With 500, a price of 200
	// leaves 300.
	if (price < 0 || GameValues::PlayerMoney < price) {
		return Purchase::TooExpensive;
	}
	GameValues::PlayerMoney -= price;
	*lock = 1;
	ChosenOf(kind) = index;
	GameValues::Save();
	return Purchase::Bought;
}

bool Choose(ShopItem kind, int index) {
	const int *lock = LockOf(kind, index);
	if (!lock || *lock != 1) {
		return false;
	}
	ChosenOf(kind) = index;
	GameValues::Save();
	return true;
}

} // namespace career
