#pragma once
// Tags: what the match's objects are found and told apart by. Builders set them and scripts look
// for them through these names only, so a misspelt tag is a compile error. The names keep the
// game's own spelling.

#include "engine/core/Camera.h"

namespace match::tags {

inline constexpr const char PlayerTeam1[] = "PlayerTeam1";				// the user's outfield players
inline constexpr const char OponentTeam[] = "OponentTeam";				// the computer's outfield players
inline constexpr const char GoalKeeper[] = "GoalKeeper";				// the user's keeper
inline constexpr const char GoalKeeper_Oponent[] = "GoalKeeper_Oponent";	// the computer's keeper
inline constexpr const char Ball[] = "Ball";
inline constexpr const char PlayerSelected[] = "PlayerSelected";		// the marker under the user's selected player
inline constexpr const char GoalPoint[] = "GoalPoint";					// where the computer's goal mouth is aimed at
inline constexpr const char KickSound[] = "KickSound";
inline constexpr const char Corner_Oponent[] = "Corner_Oponent";		// the goal line the user attacks
inline constexpr const char *MainCamera = engine::kMainCameraTag;

// The keepers' dive zones: the zone's own tag picks the dive.
inline constexpr const char GoalKeeper_Jump_Left[] = "GoalKeeper_Jump_Left";
inline constexpr const char GoalKeeper_Jump_Right[] = "GoalKeeper_Jump_Right";
inline constexpr const char Jump_up[] = "Jump_up";
inline constexpr const char jump_high[] = "jump_high";
inline constexpr const char Jump_down[] = "Jump_down";

} // namespace match::tags
