#pragma once
// PlayerSteering: the bearing rule by which computer-driven players turn towards a point.

#include "engine/core/MathUtil.h"

namespace match {

// Steering value of a target seen in the player's own frame (x right, z ahead): the sine of its
// bearing, -1..1. With the behind rule a target straight behind gives 10, so the player swings
// round at once instead of never starting to turn. A target on the player's own spot gives 0.
float					SteerValue(const engine::Vec3 &local, bool behindRule);

// The value a player standing in its zone turns by: only a target to its right (or straight behind)
// turns it; one to its left leaves the heading as it is.
float					ZoneSteerValue(const engine::Vec3 &local);

// Degrees to turn about the vertical for a steering value and a state's gain (10 or 20).
inline float			SteerDegrees(float steer, float gain) { return steer * gain; }

} // namespace match
