#pragma once
// Shop: buying and choosing the user's kit and ball with the career's currency.
//
// Kit 0 and ball 0 are free; the others are bought once (200 a kit, 100 a ball unless a button
// asks another price) and can then be chosen at any time. A purchase takes the currency, opens the
// item and chooses it, in one save. Buying what is already open only chooses it: it never pays twice.

#include "career/StoreKeys.h"

namespace career {

enum class ShopItem { Kit, Ball };

inline constexpr int	kKitPrice = 200;
inline constexpr int	kBallPrice = 100;

enum class Purchase {
	Bought,
	AlreadyOwned,		// chosen, nothing paid
	TooExpensive,		// nothing changed: the menu shows the insufficient-currency dialog
	NoSuchItem
};

// How a shop button shows an item: the rule of every kit and ball button.
enum class ItemState { Selected, Owned, Locked };

int						ItemCount(ShopItem kind);
ItemState				StateOf(ShopItem kind, int index);
// Buys and chooses the item; saves on a purchase or a choice.
Purchase				Buy(ShopItem kind, int index, int price);
// Chooses an owned item and saves; false for a locked or unknown one.
bool					Choose(ShopItem kind, int index);

} // namespace career
