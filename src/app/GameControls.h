#pragma once
// GameControls: the game's control scheme: what the keyboard and a controller do by default.
//
//   action   keys                  controller
//   pass     Space, J              A              (also the tackle)
//   shoot    Left Shift, K         B, X           (hold to fill the meter, release to shoot)
//   pause    P                     Start
//   left     Left arrow, A         left stick / d-pad   ("Horizontal" axis)
//   right    Right arrow, D
//   down     Down arrow, S         left stick / d-pad   ("Vertical" axis)
//   up       Up arrow, W
// Escape and the controller's Back are the back key. Q is left free: the match reads it directly.

namespace engine {
struct ControlScheme;
}

namespace app {

const engine::ControlScheme &GameControls();

} // namespace app
