#include "scenes/startup/StartupScene.h"

#include "ads/AdsRig.h"
#include "career/GameValues.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "looks/MatchLooks.h"
#include "looks/TeamTable.h"
#include "match/Tags.h"
#include "menu/LoadingManager.h"
#include "menu/SetLanguage.h"
#include "scenes/GamePlayScene.h"
#include "scenes/startup/IntroCameraAnim.h"

#include <iterator>
#include <string>
#include <vector>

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

// The canvas of the start-up: the loading screen, faded out until the flight has ended, and over
// it the language panel of a first start, which holds the flight until the player has chosen.
void BuildScreens(engine::Scene &scene, IntroCameraAnim &flight) {
	engine::Canvas &canvas = engine::UiFactory::CreateCanvas(scene, "StartupCanvas", 5);
	GameObject &screen = engine::UiScreen::Build(canvas.Object(), menu::LoadingManager::Describe());
	flight.LoadingScreen = &screen.AddComponent<engine::CanvasGroup>();
	flight.LoadingScreen->alpha = 0.0f;
	flight.LoadingScreen->blocksRaycasts = false;
	flight.holdUntilBegun = true;
	engine::UiScreen::Build(canvas.Object(), menu::SetLanguage::Describe(menu::SetLanguage::Offered(), [&flight] { flight.Begin(); }));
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
	BuildScreens(scene, flight);
	ads::BuildRunAdvertising(scene);
	looks::DarkenCameras(scene);
}

} // namespace scenes
