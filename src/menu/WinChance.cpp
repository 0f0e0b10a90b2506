/*
 * Clamps negative counts to zero, then smooths the share: 3 won and 1 lost give 4/6, or 67.
 */
#include "menu/WinChance.h"


#include <algorithm>
#include <cmath>

namespace menu {

int WinChance(int won, int lost) {
	won = std::max(0, won);
	lost = std::max(0, lost);
	const double share = (won + 1.0) / (won + lost + 2.0);
	return static_cast<int>(std::lround(share * 100.0));
}

} // namespace menu
