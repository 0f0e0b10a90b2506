#pragma once
// GameSprites: lets UI images name the game's own pictures, painted on first use: the teams'
// flags "flag/0" .. "flag/31" and the shot-power meter's steps "meter_0" .. "meter_5".

namespace scenes {

inline constexpr int	kMeterSteps = 6;

void					InstallGameSprites();

} // namespace scenes
