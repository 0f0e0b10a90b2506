#pragma once
// PenaltyLooks: what the shoot-out's own things look like: the kick icons, the zone highlights
// of the goal mouth, the marker where a goal went in and the ball's trail.

#include "engine/core/MathUtil.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class TrailRenderer;
}

namespace scenes::penalty_looks {

inline constexpr const char *kKickGoal = "kick/goal";		// a green disc with a tick
inline constexpr const char *kKickMiss = "kick/miss";		// a red disc with a cross
inline constexpr const char *kKickNone = "kick/none";		// a kick still to come

// Registers the icons' pictures (painted when first drawn).
void					InstallKickIcons();

// A see-through panel over part of the goal mouth, lying in the goal plane (z of `center`),
// wearing `material` (shared by the zones that flash together).
engine::MeshRenderer &	DressZoneOverlay(engine::GameObject &zone, const engine::Vec2 &size, std::shared_ptr<engine::Material> material);
std::shared_ptr<engine::Material> ZoneMaterial(const engine::Vec4 &colour);
// The marker: a bright ring with a centre disc, in its object's xy plane facing the pitch.
// Returns the centre's material (its colour tells an ordinary goal from one in a high zone).
std::shared_ptr<engine::Material> DressGoalMarker(engine::GameObject &marker, float radius);
engine::TrailRenderer &	DressBallTrail(engine::GameObject &ball);

} // namespace scenes::penalty_looks
