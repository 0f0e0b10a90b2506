/*
 * The builder adds the camera and shadow components to the scene's objects, fills in their
 * references and returns pointers to what it made. Missing objects are skipped rather than treated
 * as errors, so a scene without a main camera still gets its save cameras and shadows, with the
 * main, chase, switcher and player pointers left null.
 */
#include "match/cameras/MatchCameraRig.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "match/cameras/Camera_Script.h"
#include "match/cameras/ChaseCameras.h"
#include "match/cameras/FlythroughCameraController.h"
#include "match/cameras/Shadows.h"
#include "match/Sphere.h"

namespace match {

namespace {

void AddMainCameras(engine::Scene &scene, const MatchCameraRefs &refs, MatchCameras &out) {
	engine::GameObject &camera = *refs.mainCamera;
	out.main = &camera.AddComponent<Camera_Script>();
	// Without a ball the target stays null, and Camera_Script then leaves the camera where it
	// stands.
	out.main->target = refs.ball ? &refs.ball->GetTransform() : nullptr;
	out.main->sideLimit = refs.sideLimit;
	out.main->endLimit = refs.endLimit;

	out.chase = &camera.AddComponent<SmoothFollow>();
	out.chase->footballScript = refs.ball;
	out.chase->targetOffsetPos = refs.chaseOffset;
	// Both follow components move this same object, so only one may be enabled at a time. Starting
	// with the chase off also agrees with the switcher's flag, which starts false.
	out.chase->SetEnabled(false);

	out.switcher = &camera.AddComponent<CamerControler>();
	out.switcher->camera_a = out.main;
	out.switcher->camera_b = out.chase;

	engine::GameObject &player = scene.CreateObject("PlayerCamera");
	player.GetTransform().SetPosition(camera.GetTransform().Position());
	player.AddComponent<engine::Camera>().SetEnabled(false);
	out.player = &player.AddComponent<PlayerCamera>();
	out.player->footballScript = refs.ball;
	out.player->targetOffsetPos = refs.playerCameraOffset;
}

void AddShadows(engine::Scene &scene, const MatchCameraRefs &refs, MatchCameras &out) {
	for (engine::GameObject *figure : refs.figures) {
		// Null figures leave no gap in out.shadows, so its indexes need not match those of
		// refs.figures.
		if (!figure) {
			continue;
		}
		engine::GameObject &shadow = scene.CreateObject("Shadow_" + figure->Name());
		shadow.AddComponent<followShadow>().followGO = &figure->GetTransform();
		shadow.AddComponent<Sombra_Script>();
		// Calling an empty std::function throws, hence the test.
		if (refs.dressShadow) {
			refs.dressShadow(shadow);
		}
		out.shadows.push_back(&shadow);
	}
}

} // namespace

MatchCameras BuildMatchCameras(engine::Scene &scene, const MatchCameraRefs &refs) {
	MatchCameras out;
	if (refs.mainCamera) {
		AddMainCameras(scene, refs, out);
	}
	for (const SaveCameraRefs &save : refs.saveCameras) {
		if (!save.object) {
			continue;
		}
		auto &flight = save.object->AddComponent<FlythroughCameraController>();
		flight.movePath = save.movePath;
		flight.lookPath = save.lookPath;
		flight.lookTarget = save.lookTarget;
		// The flight gets its own object here, so that it switches off its own camera when it
		// ends.
		flight.goalkeepercamera = save.object;
		out.saves.push_back(&flight);
	}
	AddShadows(scene, refs, out);
	return out;
}

} // namespace match
