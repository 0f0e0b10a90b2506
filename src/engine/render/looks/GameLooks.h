#pragma once
// GameLooks: the game's tables of looks: the 32 teams (name, kit, flag), the ten selectable kits,
// the ten balls, the referee's and the keepers' kits.
//
// These tables are game data; they sit beside the look types only until the game's own data
// folder takes them (the engine itself never reads them).

#include "engine/render/KitLook.h"

namespace engine {
class FigureRenderer;
class GameObject;
}

#include <array>

namespace engine::looks {

struct TeamLook {
	const char *		name;
	KitLook				kit;
	FlagLook			flag;
};

constexpr int			kTeamCount = 32;
constexpr int			kSelectableKitCount = 10;
constexpr int			kBallCount = 10;

const std::array<TeamLook, kTeamCount> &Teams();
const std::array<KitLook, kSelectableKitCount> &SelectableKits();
const std::array<BallLook, kBallCount> &Balls();
const KitLook &			RefereeKit();
// Keepers wear a kit that stands out from both teams: 0 for the user's side, 1 for the other.
const KitLook &			KeeperKit(int side);
// A spread of skin and hair colours, picked by a figure's number so a team looks varied.
BodyLook				BodyFor(int seed);

// Dresses a figure (an object with a FigureRig, or none for a statue in the rest pose): adds its
// FigureRenderer in the kit with the number, a body look picked by `bodySeed`, and a blob shadow.
FigureRenderer &		DressFigure(GameObject &figure, const KitLook &kit, int number, int bodySeed);

// Out-of-range indices fall back to entry 0, so a damaged career value still dresses a player.
const TeamLook &		Team(int index);
const KitLook &			SelectableKit(int index);
const BallLook &		Ball(int index);

// Lets UI images name the game's pictures as sprites, painted on first use: the flags
// "flag/0" .. "flag/31" and the shot-power meter's steps "meter_0" .. "meter_5".
void					InstallGameSprites();
constexpr int			kMeterSteps = 6;

} // namespace engine::looks
