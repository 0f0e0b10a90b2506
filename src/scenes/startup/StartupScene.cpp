#include "scenes/startup/StartupScene.h"

#include "career/GameValues.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "flow/QuickMatch.h"
#include "match/cameras/IntroCameraAnim.h"

#include <iterator>
#include <string>

namespace scenes {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Two cubic Bezier segments (anchor, control, control, anchor, control, control, anchor): high
// behind the user's goal, sweeping round the corner flag, down to the main camera's side view.
constexpr Vec3			kFlight[] = {
	Vec3(0.0f, 30.0f, -80.0f), Vec3(-30.0f, 24.0f, -70.0f), Vec3(-48.0f, 18.0f, -40.0f), Vec3(-40.0f, 14.0f, -5.0f),
	Vec3(-32.0f, 11.0f, 25.0f), Vec3(10.0f, 10.0f, 30.0f), Vec3(25.0f, 10.0f, 0.0f),
};

GameObject &BuildLoadingScreen(engine::Scene &scene, engine::CanvasGroup *&fade) {
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "StartupCanvas", 5);
	GameObject &screen = engine::UiFactory::CreatePanel(canvas.Object(), "LoadingScreen", engine::Vec4(0.02f, 0.03f, 0.06f, 1.0f));
	engine::Label &title = engine::UiFactory::CreateLabel(screen, "Title", Vec2(0.0f, 60.0f), Vec2(900.0f, 120.0f), "FUTSAL", 96.0f);
	title.bold = true;
	engine::UiFactory::CreateLabel(screen, "LoadingText", Vec2(0.0f, -80.0f), Vec2(600.0f, 60.0f), "LOADING...", 36.0f);
	fade = &screen.AddComponent<engine::CanvasGroup>();
	fade->alpha = 0.0f;
	fade->blocksRaycasts = false;
	return screen;
}

// Without the main menu, start what the menu's quick match would.
void HandOverToQuickMatch() {
	career::GameValues::LoadValues();
	flow::SetQuickMatchFlags(flow::DrawOpponent(career::GameValues::SelectedTeam));
}

} // namespace

void BuildStartupScene(engine::Scene &scene) {
	GameObject &camera = scene.CreateObject("IntroCamera");
	camera.SetTag("MainCamera");
	camera.GetTransform().SetPosition(kFlight[0]);
	camera.GetTransform().LookAt(Vec3(0.0f));
	camera.AddComponent<engine::Camera>().fieldOfView = 55.0f;

	auto &flight = camera.AddComponent<game::IntroCameraAnim>();
	for (size_t i = 0; i < std::size(kFlight); ++i) {
		GameObject &point = scene.CreateObject("IntroPath" + std::to_string(i));
		point.GetTransform().SetPosition(kFlight[i]);
		flight.CameraPath.push_back(&point.GetTransform());
	}
	BuildLoadingScreen(scene, flight.LoadingScreen);
	if (!engine::SceneManager::Has("mainmenu")) {
		flight.nextScene = "GamePlay";
		flight.beforeLoad = HandOverToQuickMatch;
	}
}

} // namespace scenes
