#pragma once
// PassTarget: who receives a pass and how fast the ball leaves for him.

#include "engine/core/MathUtil.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}

namespace match {

// The user's team plays to a team-mate ahead in a narrow window: p.z > 0, |p.x| < 5 and |p| < 15,
// the one most straight ahead (smallest |p.x|) winning. The computer looks wider: p.z > 0 and
// |p.x| < 15, the smallest |p| + |p.x| winning. p is the team-mate seen from the passer; the first in
// array order wins a tie; the passer itself never qualifies.
engine::GameObject *	UserPassReceiver(const engine::Transform &passer, const std::vector<engine::GameObject *> &team);
engine::GameObject *	ComputerPassReceiver(const engine::Transform &passer, const std::vector<engine::GameObject *> &team);

// Velocity of a pass along d (receiver minus passer): c = clamp(1.4 |d|, 15, 40) along d's
// direction, with an upward speed of c / 5 so the ball skims over the first legs in the way.
engine::Vec3			PassVelocity(const engine::Vec3 &d);

// A pass with nobody to receive it is played along the passer's facing at this speed.
constexpr float			kBlindPassSpeed = 20.0f;

} // namespace match
