#include "looks/MatchLooks.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "looks/Arena.h"
#include "looks/BallRenderer.h"
#include "looks/BannerControl.h"
#include "looks/FigureRenderer.h"
#include "looks/GoalRenderer.h"
#include "looks/LookPainters.h"

namespace looks {

using engine::GameObject;

void DressHall(engine::Scene &scene, float halfWidth, float halfLength, float goalHalfWidth, bool drawnSurface) {
	looks::CourtLayout layout;
	layout.halfWidth = halfWidth;
	layout.halfLength = halfLength;
	layout.goalHalfWidth = goalHalfWidth;
	// The camera follows the ball from 25 beside it, out to about 52 when the ball is at a touch
	// line: there it looks down over the side stands' rows, which end 6.6 up, in front of their wall.
	layout.sideStandGap = 20.0f;
	const looks::ArenaObjects hall = looks::Arena::Build(scene, layout);
	// The boards turn through their sponsors; a match's court wears one of the hall's schemes.
	if (hall.boards) {
		auto &banner = hall.boards->AddComponent<BannerControl>();
		banner.material = hall.boards->GetComponent<engine::MeshRenderer>()->material;
		banner.panels = static_cast<int>(Arena::SponsorNames().size());
	}
	if (hall.court && drawnSurface) {
		auto &ground = hall.court->AddComponent<Groundchange>();
		ground.ground_m = hall.courtMaterial;
		ground.layout = layout;
		// The court's picture comes with the scheme drawn at the start, before the first frame is
		// drawn: loading the hall's default one as well would paint and upload a picture that two
		// starts in three throw away (about 100 ms on a software rasteriser).
		hall.courtMaterial->mainTexture = nullptr;
	}
}

void DarkenCameras(engine::Scene &scene) {
	for (const auto &object : scene.Objects()) {
		if (engine::Camera *camera = object->GetComponent<engine::Camera>()) {
			camera->clearColor = kHallRoof;
		}
	}
}

void DressGoal(GameObject &frame, float width, float height, float depth, float outwards) {
	frame.AddComponent<looks::GoalRenderer>(width, height, depth, outwards);
}

looks::FigureRenderer &DressFigure(GameObject &figure, const looks::KitLook &kit, int number, int seed) {
	return figure.AddComponent<looks::FigureRenderer>(kit, looks::BodyFor(seed), number);
}

void DressBall(GameObject &model, const looks::BallLook &look, float radius) {
	model.AddComponent<looks::BallRenderer>(look, radius);
}

void DressShadow(GameObject &shadow, float radius) {
	// Flat on the floor itself: the game keeps shadow objects a little above it, and a disc up
	// there would cut through the figures' boots.
	shadow.AddComponent<engine::BlobShadow>().radius = radius;
}

void DressSelectionMarker(GameObject &marker, float lift) {
	// The ring hangs below the marker so it lies on the floor, not at the height it is kept at.
	GameObject &ring = marker.GetScene().CreateObject(marker.Name() + "_Ring", &marker);
	ring.GetTransform().SetLocalPosition(engine::Vec3(0.0f, -lift, 0.0f));
	ring.AddComponent<engine::MeshRenderer>(looks::SelectionRingMesh(), looks::SelectionRingMaterial());
}

} // namespace looks
