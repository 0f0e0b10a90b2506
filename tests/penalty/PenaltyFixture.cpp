/*
 * Gives each test a clean career and a headless engine, runs the real shoot-out scene in it and
 * hands out the scene's live objects. SetUp clears the shared statics before it makes the engine,
 * and TearDown destroys the engine before clearing them again. Flow, Ball and Judge dereference
 * pointers that are there only once StartShootOut has built the scene, so a test calls that first.
 */
#include "penalty/PenaltyFixture.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/PenaltyStatics.h"
#include "penalty/ShootAI.h"
#include "scenes/PaneltyScene.h"
#include "sound/Sound_Manager.h"

namespace penaltytest {

using engine::SettingsStore;
namespace keys = career::keys;

void PenaltyTest::ResetRun() {
	SettingsStore::Reset();
	SettingsStore::OpenInMemory();
	career::GameValues::ResetStatics();
	// Most tests watch a shoot-out, not the first-time tutorial (either flag starts it).
	career::GameValues::PaneltyTutorial = 0;
	career::GameValues::MatchTutorial = 0;
	sound::Sound_Manager::ResetStatics();
	penalty::ResetStatics();
	// The scale is global, so a test that ended paused would freeze the next one.
	engine::Time::SetScale(1.0f);
}

void PenaltyTest::SetUp() {
	ResetRun();
	headless = std::make_unique<testkit::HeadlessEngine>(frameSeconds);
	app::InstallGameServices(headless->Get(), true);
	career::GameValues::SelectedTeam = kUserTeam;
	SettingsStore::SetInt(keys::flag_player_no, kUserTeam);
	SettingsStore::SetInt(keys::flag_oplayer_no, kOpponentTeam);
}

void PenaltyTest::TearDown() {
	headless.reset();
	ResetRun();
}

void PenaltyTest::StartShootOut() {
	// Passed on again because a test may have changed frameSeconds since SetUp.
	headless->frameSeconds = frameSeconds;
	engine::SceneManager::Register(std::string(scenes::kPanelty), scenes::kPaneltyIndex, scenes::BuildPanelty, scenes::kPaneltyTiming);
	headless->Get().StartScene(scenes::kPanelty);
	headless->Step();
}

penalty::PaneltyGamePlay &PenaltyTest::Flow() { return *penalty::PaneltyGamePlay::instance; }
penalty::ShootAI &PenaltyTest::Ball() { return *penalty::ShootAI::shareAI; }
penalty::GoalDetermine &PenaltyTest::Judge() { return *penalty::GoalDetermine::share; }

std::string PenaltyTest::TextOf(const std::string &path) {
	engine::GameObject *o = engine::UiDriver::Find(path);
	engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
	// The missing path becomes the text, so a failed comparison names it.
	return label ? label->Shown() : "<no label " + path + ">";
}

std::string PenaltyTest::SpriteOf(const std::string &path) {
	engine::GameObject *o = engine::UiDriver::Find(path);
	engine::Image *image = o ? o->GetComponent<engine::Image>() : nullptr;
	return image ? image->sprite : "<no image " + path + ">";
}

void PenaltyTest::PlaceBall(const engine::Vec3 &at, const engine::Vec3 &velocity) {
	engine::Rigidbody *body = Ball().Object().GetComponent<engine::Rigidbody>();
	// Body and transform are both moved, so they agree before the next physics step.
	body->SetPosition(at);
	Ball().GetTransform().SetPosition(at);
	body->SetVelocity(velocity);
}

} // namespace penaltytest
