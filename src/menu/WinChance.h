#pragma once
// WinChance: the statistics screen's chance of winning the next match, from the lifetime record.
//
// Each decided match moves the figure from an even 50 towards the player's share of wins; one
// match never swings it to 0 or 100 (a player who won the only match played is not sure to win
// the next): (won + 1) / (won + lost + 2), as a whole percentage.

namespace menu {

int						WinChance(int won, int lost);

} // namespace menu
