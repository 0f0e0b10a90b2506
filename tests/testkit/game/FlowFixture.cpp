/*
 * Gives flow tests a clean run, a headless engine with the game's services, and a small match
 * scene to play in. SetUp() resets the run before creating the engine, and TearDown() resets it
 * again once the engine is gone. A test sets its match flags first and then calls StartMatch();
 * the lookups search the current scene on each call, so they follow scene changes.
 */
#include "testkit/game/FlowFixture.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "flow/MatchFlowRig.h"
#include "flow/Next_half.h"
#include "flow/PauseScript.h"
#include "match/cameras/MatchCameraRig.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"
#include "sound/Sound_Manager.h"

namespace flowtest {

using engine::SettingsStore;
namespace keys = career::keys;

// A match reduced to its state script, cameras and the panels the flow needs. The order matters:
// the flow finds its references by searching the scene, so the canvas and panels must exist before
// the last line.
void BuildMiniMatch(engine::Scene &scene) {
	engine::GameObject &camera = scene.CreateObject("MainCamera");
	camera.SetTag("MainCamera");
	camera.AddComponent<engine::Camera>();
	auto &match = camera.AddComponent<match::InGameState_Script>();
	match::MatchCameraRefs cameras;
	cameras.mainCamera = &camera;
	match::BuildMatchCameras(scene, cameras);

	engine::GameObject &canvas = engine::UiFactory::CreateCanvas(scene, "MatchCanvas").Object();
	engine::UiFactory::CreateElement(canvas, "GameUI", engine::Vec2(0.0f), engine::Vec2(0.0f)).GetComponent<engine::RectTransform>()->Stretch();
	match.nexthalf = &engine::UiFactory::CreatePanel(canvas, "NextHalfPanel");
	match.gameover = &engine::UiFactory::CreatePanel(canvas, "GameOverPanel");
	// Both panels start hidden, so a test that sees one knows the flow opened it.
	match.nexthalf->SetActive(false);
	match.gameover->SetActive(false);
	flow::BuildMatchFlow(scene, flow::FindMatchFlowRefs(scene));
}

void FlowTest::ResetRun() {
	testkit::ResetRun();
	SettingsStore::OpenInMemory();
	engine::StringTable::SetLanguage(0);
	// Most tests watch a match, not the first-time tutorial.
	career::GameValues::MatchTutorial = 0;
	career::GameValues::PaneltyTutorial = 0;
}

void FlowTest::SetUp() {
	// Before the engine exists, so the services start on the empty store and language 0.
	ResetRun();
	headless = std::make_unique<testkit::HeadlessEngine>(frameSeconds);
	app::InstallGameServices(headless->Get(), true);
}

void FlowTest::TearDown() {
	// The engine goes before the reset, so anything its teardown writes is wiped too.
	headless.reset();
	ResetRun();
}

// Stores what a quick match needs; call it before StartMatch(), which does not set these itself.
void FlowTest::QuickMatchFlags(int minutes) {
	career::GameValues::GameTime = minutes;
	career::GameValues::SelectedTeam = 3;
	SettingsStore::SetInt(keys::flag_player_no, 3);
	SettingsStore::SetInt(keys::flag_oplayer_no, 11);
	SettingsStore::SetInt(keys::is_match_start, 1);
	SettingsStore::SetInt(keys::is_Quickmatch, 1);
	career::SetSecondHalf(false);
}

void FlowTest::StartMatch() {
	// Carries over a frame time the test changed after SetUp(), where the engine got its first
	// value.
	headless->frameSeconds = frameSeconds;
	headless->StartScene("GamePlay", BuildMiniMatch);
	headless->Step();
}

match::InGameState_Script *FlowTest::Match() { return Scene().FindFirst<match::InGameState_Script>(); }
flow::PauseScript *FlowTest::Pause() { return Scene().FindFirst<flow::PauseScript>(); }

flow::Next_half *FlowTest::FullTime() {
	engine::GameObject *panel = engine::UiDriver::Find("GameOverPanel");
	return panel ? panel->GetComponent<flow::Next_half>() : nullptr;
}

engine::HeadlessAudio &FlowTest::Audio() { return *engine::AudioSystem::Headless(); }

std::string FlowTest::TextOf(const std::string &path) {
	engine::GameObject *o = engine::UiDriver::Find(path);
	engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
	// Names the path instead of returning an empty text, so a failed comparison shows which label
	// was not found.
	return label ? label->Shown() : "<no label " + path + ">";
}

bool FlowTest::Visible(const std::string &path) { return engine::UiDriver::IsVisible(path); }

bool FlowTest::StepUntilVisible(const std::string &path, int maxFrames) {
	return headless->StepUntil([&] { return Visible(path); }, maxFrames);
}

} // namespace flowtest
