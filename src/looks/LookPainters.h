#pragma once
// LookPainters: the procedural pictures and meshes of figures, balls and flags, and a spread of
// body looks so a crowd of figures looks varied. Every picture is painted when first drawn (see
// Texture), so a headless run paints none.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "looks/KitLook.h"

#include <memory>

namespace looks {

// Skin and hair colours (and hair length) picked by a seed, such as a figure's number.
BodyLook				BodyFor(int seed);

// The shirt's wrap-around picture: the pattern, a big number on the back (u = 0.25) and a small
// one on the chest (u = 0.75); number 0 (the referee) wears none. Kept for reuse per kit and number.
std::shared_ptr<engine::Texture> ShirtTexture(const KitLook &kit, int number);
// A flag 96 x 64 pixels.
std::shared_ptr<engine::Texture> FlagTexture(const FlagLook &flag);
// A faceted ball of the given radius centred at the origin, painted per face.
std::shared_ptr<engine::Mesh>	BallMesh(const BallLook &look, float radius);
// The pictures of the shot-power meter: `steps` images from empty to full, index 0 at rest.
std::shared_ptr<engine::Texture> PowerMeterTexture(int step, int steps);
// The meter's quad: 1.2 x 0.22 in its object's xy plane, facing -z (for a camera-facing renderer).
std::shared_ptr<engine::Mesh>	MeterMesh();
// The selection marker under the selected player: a flat ring with a pointer, lying on the ground.
std::shared_ptr<engine::Mesh>	SelectionRingMesh(float radius = 0.6f);
// Its material: a bright unlit see-through colour.
std::shared_ptr<engine::Material> SelectionRingMaterial(const engine::Vec4 &color = engine::Vec4(1.0f, 0.85f, 0.2f, 0.85f));

} // namespace looks
