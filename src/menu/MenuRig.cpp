/*
 * Assembles the main menu in a scene and wires its parts together. BuildMenu puts the controllers
 * on one "MainManager" object, connects them by pointers and callbacks, and then builds the panels
 * and dialogs that fill the controllers' pointers. Sound and rewarded videos are wired last, and
 * the caller gets pointers to the main controllers. The order matters: descriptions take
 * references to components, so these have to exist first.
 */
#include "menu/MenuRig.h"

#include "ads/AdsLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiScreen.h"
#include "menu/ClothChange.h"
#include "menu/ControlsPanel.h"
#include "menu/DailyRewardView.h"
#include "menu/GameSettings.h"
#include "menu/MainManager.h"
#include "menu/MenuParts.h"
#include "menu/OnRewardedComplete.h"
#include "menu/MenuPanels.h"
#include "menu/Popup.h"
#include "menu/PressAgainToExit.h"
#include "menu/SettingsPanel.h"
#include "sound/Sound_Manager.h"
#include "tournament/TournamentManager.h"
#include "ui/GameLanguages.h"

namespace menu {

using engine::UiScreen;

namespace {

// The levels shown on the sliders are the ones the sound manager applies at the start.
void WireSound(engine::Scene &scene, SettingsPanel &settings) {
	engine::GameObject &o = scene.CreateObject("SoundManager");
	sound::Sound_Manager &sound = o.AddComponent<sound::Sound_Manager>();
	// The manager is told not to gather the audio sources by itself.
	sound.CollectAllAudiosources = false;
	// Both callbacks test the slider when called, since its pointer may not be filled, and set it
	// without notifying, so showing a level does not fire the slider's own change handler.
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

// The run's ad networks pay a rewarded video through the game's one listener, which needs no menu.
void WireRewards() {
	// Without an AdsLoader there is nobody to report rewards, and the menu is built all the same.
	if (ads::AdsLoader *loader = ads::AdsLoader::instance) {
		loader->onReward = [] { OnRewardedComplete::instance().OnRewardedVideoCompleted(); };
	}
}

} // namespace

// Languages and stored settings are applied before any component or panel is made, so these start
// from the player's choices.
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
	DailyRewardView &daily = logic.AddComponent<DailyRewardView>();
	m.dailyReward = &daily;
	tournament::TournamentManager &t = logic.AddComponent<tournament::TournamentManager>();
	t.SelectedColor = look::kHighlight;
	// The tournament reaches MainManager only through these callbacks. They capture it by
	// reference, which works because both components sit on the same object.
	t.cancelChallenge = [&m] { m.CancelChallangeMode(); };
	t.startMatch = [&m] {
		// The mode is set before loading, so the match starts as a tournament match whatever was
		// chosen before.
		m.SetGameMode("Tournament");
		m.LoadGamePlay();
	};
	m.tournamentManager = &t;

	BuildPreviewFigure(scene, m);
	engine::GameObject &canvas = engine::UiFactory::CreateCanvas(scene, "MenuCanvas").Object();
	// The whole list is described before the first panel is built. Its order is the drawing order:
	// dialogs come after the panels and the toast last, so a panel added after them would cover
	// them.
	for (const engine::UiNode &panel : {
			 HomePanel(m, *r.back), PlayModePanel(m), TeamSelectPanel(m), MatchViewPanel(m), FieldPositionPanel(m),
			 TournamentPanel(m, t), TournamentMatchPanel(m, t), ChallangePanel(m), UpgradePanel(m), UniformPanel(m), BallPanel(m),
			 TournamentWonPanel(m), DailyRewardPanel(m, daily), StatsPanel(m), SettingsPanelNode(m, *r.settings), ControlsPanelNode(*r.controls),
			 PrivacyPanel(m), LoadingPanel(m), ChangeTeamDialog(m, p), MessageDialog(p), QuitDialog(m, p),
			 InsufficientCashDialog(p), ResetCareerDialog(*r.settings), PressAgainToast(*r.back) }) {
		UiScreen::Build(canvas, panel);
	}
	// Comes after the panels, so slider pointers filled by the build are already in place.
	WireSound(scene, *r.settings);
	WireRewards();
	return r;
}

} // namespace menu
