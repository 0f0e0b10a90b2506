/*
 * Registers the classic menu's scenes and holds the builders that fill them. Each builder takes
 * its canvas from one shared helper, adds a logic object carrying the sound and the controller,
 * then builds screens described from that controller onto the canvas. The five page scenes share
 * one builder and differ only in the panel they open on.
 */
#include "scenes/classic/ClassicScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "looks/TeamTable.h"
#include "menu/GameSettings.h"
#include "menu/classic/ClassicPanels.h"
#include "menu/classic/ClassicSound.h"
#include "menu/classic/Menu.h"
#include "menu/classic/NewMainMenu.h"
#include "sound/Sound_Manager.h"
#include "ui/GameLanguages.h"

namespace scenes {

using menu::classic::ClassicPanel;

namespace {

constexpr engine::SceneTiming kClassicClock{ 0.02f, engine::Time::kDefaultMaximumDelta };
constexpr int kFirstClassicIndex = 10;

// Both builders call this first, so the languages and the stored settings are in place before any
// panel is described.
engine::GameObject &Canvas(engine::Scene &scene) {
	ui::EnsureLanguages();
	menu::GameSettings::ApplyStored();
	// The buttons' click; the classic switch then decides whether anything is heard.
	scene.CreateObject("SoundManager").AddComponent<sound::Sound_Manager>().CollectAllAudiosources = false;
	return engine::UiFactory::CreateCanvas(scene, "ClassicCanvas").Object();
}

void BuildFrontPage(engine::Scene &scene) {
	engine::GameObject &canvas = Canvas(scene);
	engine::GameObject &logic = scene.CreateObject("NewMainMenu");
	logic.AddComponent<menu::classic::ClassicSound>();
	auto &front = logic.AddComponent<menu::classic::NewMainMenu>();
	engine::UiScreen::Build(canvas, menu::classic::FrontPage(front));
	engine::UiScreen::Build(canvas, menu::classic::LoadingWindow(front.loadingWindow));
}

void BuildMenu(engine::Scene &scene, ClassicPanel openOn) {
	engine::GameObject &canvas = Canvas(scene);
	engine::GameObject &logic = scene.CreateObject("Menu");
	logic.AddComponent<menu::classic::ClassicSound>();
	auto &m = logic.AddComponent<menu::classic::Menu>();
	m.openOn = openOn;
	m.text_country = looks::TeamNames();
	m.tex_Flag = looks::FlagSprites();
	// The panels are described from the controller and its flags, so tex_Flag has to be filled
	// before this loop.
	for (const engine::UiNode &panel : menu::classic::MenuPanels(m, m.tex_Flag)) {
		engine::UiScreen::Build(canvas, panel);
	}
}

} // namespace

void RegisterClassicScenes() {
	using namespace menu::classic;
	engine::SceneManager::Register(kFrontPageScene, kFirstClassicIndex, BuildFrontPage, kClassicClock);
	const std::pair<const char *, ClassicPanel> pages[] = {
		{ kHomeScene, ClassicPanel::Home }, { kQuickPlayScene, ClassicPanel::QuickPlay },
		{ kTournamentSetUpScene, ClassicPanel::Tournament }, { kTournamentScene, ClassicPanel::Tournament },
		{ kSettingsScene, ClassicPanel::Settings },
	};
	// The front page holds 10, so the pages take 11 (kHomeScene) to 15 (kSettingsScene) in array
	// order. A page inserted in the middle moves the index of each one after it. Both tournament
	// scenes open on the same panel.
	int index = kFirstClassicIndex + 1;
	for (const auto &page : pages) {
		// The panel is captured by value, not as a structured binding (the browser build's compiler
		// cannot capture those yet).
		const ClassicPanel panel = page.second;
		engine::SceneManager::Register(page.first, index++, [panel](engine::Scene &s) { BuildMenu(s, panel); }, kClassicClock);
	}
}

} // namespace scenes
