#pragma once
// TeamTable: the 32 teams as the match screens show them: name and flag picture, by team number.
//
// Team numbers 0-31 index every per-team table; the kits and the flags' designs are painted by the
// renderer's looks table, which lists the same teams in the same order. A flag picture is the
// sprite "flag/<team>", which the renderer paints on request.

#include <string>
#include <string_view>
#include <vector>

namespace flow {

inline constexpr int	kTeamCount = 32;

// An out-of-range number gives an empty name or picture, so a damaged store never crashes a screen.
std::string_view		TeamName(int team);
std::string				FlagSprite(int team);

// The whole tables, indexed by team number (what the screens' `country` / `flage` fields hold).
std::vector<std::string> TeamNames();
std::vector<std::string> FlagSprites();

} // namespace flow
