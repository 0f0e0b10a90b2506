#include "menu/WinChance.h"

#include <gtest/gtest.h>

// Even before anything is decided, never certain after a few matches, the share of wins in the long run.
TEST(WinChance, StartsEvenAndMovesTowardsTheShareOfWins) {
	struct Case {
		int won, lost, chance;
	};
	for (const Case c : { Case{ 0, 0, 50 }, Case{ 1, 0, 67 }, Case{ 0, 1, 33 }, Case{ 3, 1, 67 }, Case{ 90, 10, 89 },
						  Case{ 0, 1000, 0 }, Case{ -4, 0, 50 } }) {
		EXPECT_EQ(menu::WinChance(c.won, c.lost), c.chance) << c.won << "/" << c.lost;
	}
}
