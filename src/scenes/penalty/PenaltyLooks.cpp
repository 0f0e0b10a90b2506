/*
 * Makes the shoot-out's small visuals out of painted textures and flat, unlit, see-through meshes.
 * The icons go to the sprite library under fixed names, while the dressing functions add renderers
 * to objects the caller owns. Materials are shared pointers, so a caller that keeps one can
 * recolour what wears it later.
 */
#include "scenes/penalty/PenaltyLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TexturePainter.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace scenes::penalty_looks {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace paint = engine::paint;

namespace {

constexpr int	kIconSize = 64;

// The painter captures the colour and the mark by value because it may run long after this call
// has returned. On 64 pixels the white disc has a radius of 29.4 and the coloured one 25.6, which
// leaves a rim of about 4 pixels.
std::shared_ptr<engine::Texture> Icon(const Vec4 &disc, int mark) {
	return engine::Texture::Painted(kIconSize, kIconSize, Vec4(0.0f), [disc, mark](engine::Texture &t) {
		const Vec2 c(kIconSize * 0.5f);
		paint::FillCircle(t, c, kIconSize * 0.46f, Vec4(1.0f, 1.0f, 1.0f, 0.9f));
		paint::FillCircle(t, c, kIconSize * 0.40f, disc);
		const Vec4 white(1.0f);
		if (mark == 1) {		// a tick
			// Texture y counts upwards here: the tick's elbow at (28, 22) is its lowest point.
			// Both strokes share that point, so they join.
			paint::FillBand(t, Vec2(18, 33), Vec2(28, 22), 7.0f, white);
			paint::FillBand(t, Vec2(28, 22), Vec2(47, 44), 7.0f, white);
		} else if (mark == 2) {	// a cross
			paint::FillBand(t, Vec2(21, 21), Vec2(43, 43), 7.0f, white);
			paint::FillBand(t, Vec2(21, 43), Vec2(43, 21), 7.0f, white);
		}
	});
}

} // namespace

void InstallKickIcons() {
	engine::SpriteLibrary::Register(kKickGoal, Icon(Vec4(0.16f, 0.68f, 0.3f, 1.0f), 1));
	engine::SpriteLibrary::Register(kKickMiss, Icon(Vec4(0.84f, 0.22f, 0.2f, 1.0f), 2));
	engine::SpriteLibrary::Register(kKickNone, Icon(Vec4(0.25f, 0.29f, 0.36f, 1.0f), 0));
}

std::shared_ptr<engine::Material> ZoneMaterial(const Vec4 &colour) {
	auto m = engine::Material::Create(colour);
	m->blend = engine::BlendMode::Transparent;
	m->lit = false;
	m->doubleSided = true;
	return m;
}

// The size is baked into the mesh, leaving the object's own scale alone. The material is kept, not
// copied, so changing its colour changes each zone that wears it.
engine::MeshRenderer &DressZoneOverlay(engine::GameObject &zone, const Vec2 &size, std::shared_ptr<engine::Material> material) {
	engine::MeshBuilder b;
	b.SetTransform(glm::scale(engine::Mat4(1.0f), Vec3(size.x, size.y, 1.0f)));
	b.Billboard(true);
	return zone.AddComponent<engine::MeshRenderer>(b.Build(), std::move(material));
}

// Ring and disc use quads of the same size, 2 * radius across, and the textures set their
// proportions: the disc's 30 of 64 pixels makes it about 0.47 of the radius. Only the disc's
// material is returned, so the ring stays white.
std::shared_ptr<engine::Material> DressGoalMarker(engine::GameObject &marker, float radius) {
	auto ringTexture = engine::Texture::Painted(128, 128, Vec4(0.0f), [](engine::Texture &t) {
		paint::FillRing(t, Vec2(64.0f), 58.0f, 10.0f, Vec4(1.0f));
	});
	ringTexture->repeat = false;
	auto ring = engine::Material::Create(Vec4(1.0f, 1.0f, 1.0f, 0.5f), ringTexture);
	ring->blend = engine::BlendMode::Transparent;
	ring->lit = false;
	ring->doubleSided = true;
	engine::MeshBuilder b;
	b.SetTransform(glm::scale(engine::Mat4(1.0f), Vec3(radius * 2.0f)));
	b.Billboard(true);
	marker.AddComponent<engine::MeshRenderer>(b.Build(), ring);

	auto discTexture = engine::Texture::Painted(128, 128, Vec4(0.0f), [](engine::Texture &t) {
		paint::FillCircle(t, Vec2(64.0f), 30.0f, Vec4(1.0f));
	});
	discTexture->repeat = false;
	auto centre = engine::Material::Create(Vec4(1.0f, 1.0f, 1.0f, 0.9f), discTexture);
	centre->blend = engine::BlendMode::Transparent;
	centre->lit = false;
	centre->doubleSided = true;
	engine::GameObject &disc = marker.GetScene().CreateObject(marker.Name() + "_Centre", &marker);
	// The pitch lies towards -z, so this small step puts the disc in front of the ring; in one
	// plane the two would compete for the same depth.
	disc.GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, -0.01f));
	engine::MeshBuilder d;
	d.SetTransform(glm::scale(engine::Mat4(1.0f), Vec3(radius * 2.0f)));
	d.Billboard(true);
	disc.AddComponent<engine::MeshRenderer>(d.Build(), centre);
	return centre;
}

engine::TrailRenderer &DressBallTrail(engine::GameObject &ball) {
	auto &trail = ball.AddComponent<engine::TrailRenderer>();
	// Slightly narrower than the ball, which is 0.22 across.
	trail.width = 0.2f;
	trail.color = Vec4(1.0f, 0.95f, 0.75f, 0.55f);
	return trail;
}

} // namespace scenes::penalty_looks
