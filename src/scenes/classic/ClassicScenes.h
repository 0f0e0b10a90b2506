#pragma once
// ClassicScenes: the classic menu's scenes: its front page "NewMainMenu", and the scene of all its
// panels under the names of the pages it opens on ("Menu", "Quickplay", "tounament_1",
// "tounament_2", "setting").

namespace scenes {

void					RegisterClassicScenes();

} // namespace scenes
