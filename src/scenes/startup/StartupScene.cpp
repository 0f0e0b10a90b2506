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
#include "looks/MatchLooks.h"
#include "looks/TeamTable.h"
#include "match/Tags.h"
#include "scenes/GamePlayScene.h"
#include "scenes/startup/IntroCameraAnim.h"

#include <iterator>
#include <string>

namespace scenes {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Two cubic Bezier segments (anchor, control, control, anchor, control, control, anchor). The camera
// faces along its path, so the flight always heads over the court: from high in the corner behind
// the user's goal, down over the user's half, low across the centre circle towards the far goal.
constexpr Vec3			kFlight[] = {
	Vec3(-30.0f, 22.0f, -56.0f), Vec3(-22.0f, 17.0f, -42.0f), Vec3(-12.0f, 11.0f, -28.0f), Vec3(-4.0f, 7.0f, -14.0f),
	Vec3(0.8f, 4.6f, -5.6f), Vec3(2.0f, 5.0f, 14.0f), Vec3(6.0f, 6.0f, 26.0f),
};

GameObject &BuildLoadingScreen(engine::Scene &scene, engine::CanvasGroup *&fade) {
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "StartupCanvas", 5);
	GameObject &screen = engine::UiFactory::CreatePanel(canvas.Object(), "LoadingScreen", engine::Vec4(0.02f, 0.03f, 0.06f, 1.0f));
	engine::Label &title = engine::UiFactory::CreateLabel(screen, "Title", Vec2(0.0f, 60.0f), Vec2(900.0f, 120.0f), "", 96.0f);
	title.SetKey("title.game");
	title.bold = true;
	engine::UiFactory::CreateLabel(screen, "LoadingText", Vec2(0.0f, -80.0f), Vec2(600.0f, 60.0f), "", 36.0f).SetKey("loading.title");
	fade = &screen.AddComponent<engine::CanvasGroup>();
	fade->alpha = 0.0f;
	fade->blocksRaycasts = false;
	return screen;
}

// The empty hall the flight passes over: the match's court with its goals and the ball waiting on
// the centre spot.
void BuildHall(engine::Scene &scene) {
	using namespace pitch;
	looks::DressHall(scene, kHalfWidth, kHalfLength, kGoalHalfWidth);
	for (const float end : { -1.0f, 1.0f }) {
		GameObject &goal = scene.CreateObject(end < 0.0f ? "Goal_User" : "Goal_Oponent");
		goal.GetTransform().SetPosition(Vec3(0.0f, 0.0f, end * kHalfLength));
		looks::DressGoal(goal, 2.0f * kGoalHalfWidth, kGoalHeight, kGoalDepth, end);
	}
	GameObject &ball = scene.CreateObject("Ball");
	ball.GetTransform().SetPosition(Vec3(0.0f, kBallRadius, 0.0f));
	looks::DressBall(ball, looks::Ball(career::GameValues::SelectedBall), kBallRadius);
	looks::DressShadow(ball, kBallShadowRadius);
}

// Without the main menu, start what the menu's quick match would.
void HandOverToQuickMatch() {
	career::GameValues::LoadValues();
	flow::SetQuickMatchFlags(flow::DrawOpponent(career::GameValues::SelectedTeam));
}

} // namespace

void BuildStartupScene(engine::Scene &scene) {
	BuildHall(scene);
	GameObject &camera = scene.CreateObject("IntroCamera");
	camera.SetTag(match::tags::MainCamera);
	camera.GetTransform().SetPosition(kFlight[0]);
	camera.GetTransform().LookAt(Vec3(0.0f));
	camera.AddComponent<engine::Camera>().fieldOfView = 55.0f;

	auto &flight = camera.AddComponent<scenes::IntroCameraAnim>();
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
	looks::DarkenCameras(scene);
}

} // namespace scenes
