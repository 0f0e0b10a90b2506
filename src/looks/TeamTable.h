#pragma once
// TeamTable: the game's tables of looks: the 32 teams (name, kit, flag), the ten selectable kits,
// the ten balls, and the kits of the referee and the keepers.
//
// Team numbers 0-31 index every per-team table (what the screens' `country` / `flage` fields and
// "flag_oplayer_no" hold). A flag picture is the sprite "flag/<team>", which the scenes' sprite
// provider paints from the team's flag on request.

#include "career/StoreKeys.h"
#include "looks/KitLook.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace looks {

inline constexpr int	kTeamCount = career::kTeamCount;
inline constexpr int	kSelectableKitCount = career::kKitCount;
inline constexpr int	kBallCount = career::kBallCount;

struct TeamLook {
	const char *		name;
	looks::KitLook	kit;
	looks::FlagLook	flag;
};

const std::array<TeamLook, kTeamCount> &Teams();
const std::array<looks::KitLook, kSelectableKitCount> &SelectableKits();
const std::array<looks::BallLook, kBallCount> &Balls();

// Out-of-range numbers fall back to entry 0, so a damaged career value still dresses a player.
const TeamLook &		Team(int team);
const looks::KitLook &	SelectableKit(int kit);
const looks::BallLook &Ball(int ball);
const looks::KitLook &	RefereeKit();
// Keepers wear a kit that stands out from both teams: 0 for the user's side, 1 for the other.
const looks::KitLook &	KeeperKit(int side);
// What the opponents wear against the user's kit: their own, unless its shirt is too like the
// user's; then their change kit, a plain light (or dark) shirt banded in their colour.
looks::KitLook	OpponentKit(int team, const looks::KitLook &userKit);
bool					KitsClash(const looks::KitLook &a, const looks::KitLook &b);

// The screens' view. An out-of-range number gives an empty name or picture, so a damaged store
// never crashes a screen.
std::string_view		TeamName(int team);
// The string table's key of a team's name (from the name as the table writes it, in English):
// "Costa Rica" -> "team.costa_rica". Every language file spells every team's name under it.
std::string				TeamNameKey(std::string_view name);
std::string				FlagSprite(int team);
std::vector<std::string> TeamNames();
std::vector<std::string> FlagSprites();

} // namespace looks
