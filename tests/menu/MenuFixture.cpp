/*
 * Drives the menu through its buttons without a window. SetUp opens an in-memory store and
 * registers the scenes, the test writes its career into that store, and StartMenu then builds the
 * scene from it. Press and Back step frames themselves, so the readers called after them see the
 * outcome.
 */
#include "MenuFixture.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/InputService.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "menu/MainManager.h"
#include "scenes/MainMenuScene.h"

namespace menutest {

using engine::SettingsStore;
namespace keys = career::keys;

void MenuTest::SetUp() {
	testkit::ResetRun();
	SettingsStore::OpenInMemory();
	engine::Screen::Set(1280, 720);
	headless = std::make_unique<testkit::HeadlessEngine>(1.0f / 30.0f);
	app::InstallGameServices(headless->Get(), true);
	engine::SceneManager::Register(std::string(scenes::kMainMenu), scenes::kMainMenuIndex, scenes::BuildMainMenu);
	engine::SceneManager::Register("GamePlay", 2, [](engine::Scene &) {});
	engine::SceneManager::Register("Panelty", 3, [](engine::Scene &) {});
}

void MenuTest::TearDown() {
	headless.reset();
	// Scene registrations, language and screen size are static state that outlives the engine, so
	// they are put back here for the next test.
	for (const char *scene : { "mainmenu", "GamePlay", "Panelty" }) {
		engine::SceneManager::Unregister(scene);
	}
	engine::StringTable::SetLanguage(0);
	engine::Screen::Set(1280, 720);
	testkit::ResetRun();
}

void MenuTest::StartMenu() {
	headless->Get().StartScene(scenes::kMainMenu);
	headless->Step(4);		// past the moment the sound manager makes its players
}

void MenuTest::Press(const std::string &path) {
	// A failed ASSERT returns from Press alone and the calling test runs on, so the first failure
	// reported is the one to read.
	ASSERT_TRUE(Visible(path)) << path << " is not shown";
	ASSERT_TRUE(engine::UiDriver::Click(path)) << path;
	headless->Step();
}

void MenuTest::Back() {
	engine::InputService *input = engine::InputService::Current();
	input->Keyboard().KeyDown(engine::KeyCode::Escape);
	headless->Step();
	input->Keyboard().KeyUp(engine::KeyCode::Escape);
	headless->Step();
}

void MenuTest::StepSeconds(float seconds) { headless->StepSeconds(seconds); }

bool MenuTest::Visible(const std::string &path) { return engine::UiDriver::IsVisible(path); }

std::string MenuTest::TextOf(const std::string &path) {
	engine::GameObject *o = engine::UiDriver::Find(path);
	engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
	// A missing label gives a text naming its path, so a comparison fails readably instead of
	// crashing.
	return label ? label->Shown() : "<no label " + path + ">";
}

bool MenuTest::Interactable(const std::string &path) {
	engine::GameObject *o = engine::UiDriver::Find(path);
	engine::Selectable *s = o ? o->GetComponent<engine::Selectable>() : nullptr;
	return s && s->IsInteractable();
}

void MenuTest::ReturningPlayer(int team) {
	// Only the store is written, so call this before StartMenu.
	SettingsStore::SetInt(keys::isFirstRun, 1);
	SettingsStore::SetInt(keys::flag_player_no, team);
}

// Dereferences the shared instance unchecked: call it after StartMenu.
menu::MainManager &MenuTest::Menu() { return *menu::MainManager::instance; }

} // namespace menutest
