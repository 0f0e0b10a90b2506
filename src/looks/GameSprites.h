#pragma once
// GameSprites: lets UI images name the game's own pictures, painted on first use: the teams'
// flags "flag/0" .. "flag/31", the shot-power meter's steps "meter_0" .. "meter_5" and the match's
// on-screen buttons "ui/button_pass", "ui/button_shoot", "ui/button_pause".

namespace looks {

inline constexpr int	kMeterSteps = 6;

void					InstallGameSprites();

} // namespace looks
