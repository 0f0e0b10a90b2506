#include "menu/MenuRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "menu/ControlsPanel.h"
#include "menu/GameSettings.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/Popup.h"
#include "menu/PressAgainToExit.h"
#include "menu/SettingsPanel.h"
#include "sound/Sound_Manager.h"
#include "ui/GameLanguages.h"

namespace menu {

using engine::UiScreen;

namespace {

// The levels shown on the sliders are the ones the sound manager applies at the start.
void WireSound(engine::Scene &scene, SettingsPanel &settings) {
	engine::GameObject &o = scene.CreateObject("SoundManager");
	sound::Sound_Manager &sound = o.AddComponent<sound::Sound_Manager>();
	sound.CollectAllAudiosources = false;
	sound.SoundSlider = [&settings](float level) {
		if (settings.SoundSlider) {
			settings.SoundSlider->SetValueWithoutNotify(level);
		}
	};
	sound.MusicSlider = [&settings](float level) {
		if (settings.MusicSlider) {
			settings.MusicSlider->SetValueWithoutNotify(level);
		}
	};
}

} // namespace

MenuRefs BuildMenu(engine::Scene &scene) {
	ui::EnsureLanguages();
	GameSettings::ApplyStored();
	engine::GameObject &logic = scene.CreateObject("MainManager");
	MenuRefs r;
	r.manager = &logic.AddComponent<MainManager>();
	r.popup = &logic.AddComponent<Popup>();
	r.back = &logic.AddComponent<PressAgainToExit>();
	r.settings = &logic.AddComponent<SettingsPanel>();
	r.controls = &logic.AddComponent<ControlsPanel>();
	r.settings->Controls = r.controls;
	MainManager &m = *r.manager;
	Popup &p = *r.popup;

	engine::GameObject &canvas = engine::UiFactory::CreateCanvas(scene, "MenuCanvas").Object();
	for (const engine::UiNode &panel : {
			 HomePanel(m, *r.back), PlayModePanel(m), TeamSelectPanel(m), MatchViewPanel(m), FieldPositionPanel(m),
			 UpgradePanel(m), StatsPanel(m), SettingsPanelNode(m, *r.settings), ControlsPanelNode(*r.controls),
			 PrivacyPanel(m), LoadingPanel(m), ChangeTeamDialog(m, p), MessageDialog(p), QuitDialog(m, p),
			 InsufficientCashDialog(p), ResetCareerDialog(*r.settings), PressAgainToast(*r.back) }) {
		UiScreen::Build(canvas, panel);
	}
	WireSound(scene, *r.settings);
	return r;
}

} // namespace menu
