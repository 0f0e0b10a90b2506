/*
 * Builds the shot-power bar and keeps it above the user's selected player. Create makes the
 * object, its unlit transparent material and its renderer, hidden at first. From then on
 * LateUpdate reads the ball's owner, selected player and meter image to decide whether the bar
 * shows, where it stands and which picture it wears.
 */
#include "match/ShotMeter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "looks/LookPainters.h"
#include "match/Sphere.h"

namespace scenes {

ShotMeter &ShotMeter::Create(engine::GameObject &ballObject, match::Sphere &ball) {
	engine::GameObject &o = ballObject.GetScene().CreateObject("ShotMeter");
	o.GetTransform().SetLocalScale(engine::Vec3(kSize));
	auto material = engine::Material::Create();
	material->lit = false;
	material->blend = engine::BlendMode::Transparent;
	material->doubleSided = true;
	// Wearing its resting picture from the start, so the renderer is ready for it before play.
	if (!ball.shoot_texture.empty()) {
		material->mainTexture = engine::SpriteLibrary::Find(ball.shoot_texture.front());
	}
	auto &bar = o.AddComponent<engine::MeshRenderer>(looks::MeterMesh(), material);
	bar.faceCamera = true;
	bar.visible = false;
	ShotMeter &meter = o.AddComponent<ShotMeter>();
	meter.ball = &ball;
	meter.bar = &bar;
	return meter;
}

void ShotMeter::LateUpdate() {
	if (!ball || !bar) {
		return;
	}
	engine::GameObject *player = ball->inputPlayer;
	// Image 0 is the resting picture and does not count as charging. Without the ball, the bar
	// therefore appears only at the second meter step, when the index reaches 1.
	const bool charging = ball->shownMeterImage > 0;
	bar->visible = player && (charging || ball->owner == player);
	if (!bar->visible) {
		return;
	}
	const engine::Vec3 feet = player->GetTransform().Position();
	// The height is fixed rather than added to the player's own, so the bar stays level when his y
	// changes.
	GetTransform().SetPosition(engine::Vec3(feet.x, kAboveFeet, feet.z));
	ShowImage(ball->shownMeterImage);
}

// The picture changes only when the step does; the sprites are painted once and kept.
void ShotMeter::ShowImage(int index) {
	// shown starts at -1, so the first valid index is always applied. An index outside the list
	// keeps the current picture.
	if (index == shown || index < 0 || index >= static_cast<int>(ball->shoot_texture.size())) {
		return;
	}
	shown = index;
	bar->material->mainTexture = engine::SpriteLibrary::Find(ball->shoot_texture[index]);
}

} // namespace scenes
