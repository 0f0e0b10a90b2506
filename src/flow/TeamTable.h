#pragma once
// TeamTable: the game's tables of looks: the 32 teams (name, kit, flag), the ten selectable kits,
// the ten balls, and the kits of the referee and the keepers.
//
// Team numbers 0-31 index every per-team table (what the screens' `country` / `flage` fields and
// "flag_oplayer_no" hold). A flag picture is the sprite "flag/<team>", which the scenes' sprite
// provider paints from the team's flag on request.

#include "career/StoreKeys.h"
#include "engine/render/KitLook.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace flow {

inline constexpr int	kTeamCount = 32;
inline constexpr int	kSelectableKitCount = career::kKitCount;
inline constexpr int	kBallCount = career::kBallCount;

struct TeamLook {
	const char *		name;
	engine::KitLook		kit;
	engine::FlagLook	flag;
};

const std::array<TeamLook, kTeamCount> &Teams();
const std::array<engine::KitLook, kSelectableKitCount> &SelectableKits();
const std::array<engine::BallLook, kBallCount> &Balls();

// Out-of-range numbers fall back to entry 0, so a damaged career value still dresses a player.
const TeamLook &		Team(int team);
const engine::KitLook &	SelectableKit(int kit);
const engine::BallLook &Ball(int ball);
const engine::KitLook &	RefereeKit();
// Keepers wear a kit that stands out from both teams: 0 for the user's side, 1 for the other.
const engine::KitLook &	KeeperKit(int side);
// What the opponents wear against the user's kit: their own, unless its shirt is too like the
// user's; then their change kit, a plain light (or dark) shirt banded in their colour.
engine::KitLook			OpponentKit(int team, const engine::KitLook &userKit);
bool					KitsClash(const engine::KitLook &a, const engine::KitLook &b);

// The screens' view. An out-of-range number gives an empty name or picture, so a damaged store
// never crashes a screen.
std::string_view		TeamName(int team);
std::string				FlagSprite(int team);
std::vector<std::string> TeamNames();
std::vector<std::string> FlagSprites();

} // namespace flow
