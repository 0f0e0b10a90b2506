#include "menu/ClothChange.h"

#include "career/GameValues.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "looks/FigureRenderer.h"
#include "looks/MatchLooks.h"
#include "looks/TeamTable.h"
#include "menu/MainManager.h"
#include "menu/MenuParts.h"

namespace menu {

void ClothChange::Start() { ChangeCloth(career::GameValues::PlayerUniform); }

void ClothChange::OnDestroy() {
	if (MainManager::instance && MainManager::instance->PlayerCloth == this) {
		MainManager::instance->PlayerCloth = nullptr;
	}
	figure = nullptr;
}

void ClothChange::ChangeCloth(int id) {
	worn = id >= 0 && id < looks::kSelectableKitCount ? id : 0;
	if (figure) {
		figure->SetKit(looks::SelectableKit(worn));
		figure->SetNumber(number);
	}
}

// The camera stands to the figure's left, so the figure shows at the right of the kit panel, beside
// the kits; its clear colour is the panels' background, so the panel over it may be see-through.
void BuildPreviewFigure(engine::Scene &scene, MainManager &m) {
	engine::GameObject &camera = scene.CreateObject("PreviewCamera");
	camera.GetTransform().SetPosition(engine::Vec3(1.45f, 1.05f, 5.2f));
	camera.GetTransform().SetEulerAngles(engine::Vec3(0.0f, 180.0f, 0.0f));
	engine::Camera &view = camera.AddComponent<engine::Camera>();
	view.fieldOfView = 30.0f;
	view.clearColor = look::kBackground;

	engine::GameObject &figure = scene.CreateObject("Player");
	figure.GetTransform().SetEulerAngles(engine::Vec3(0.0f, 20.0f, 0.0f));
	looks::FigureRenderer &look = looks::DressFigure(figure, looks::SelectableKit(0), 10, 7);
	ClothChange &cloth = figure.AddComponent<ClothChange>();
	cloth.figure = &look;
	m.Player = &figure;
	m.PlayerCloth = &cloth;
	figure.SetActive(false);
}

} // namespace menu
