/*
 * Builds the settings screen and carries out what its controls ask for. SettingsPanelNode lays out
 * the rows and has the controls that show a value stored in the SettingsPanel's fields through
 * Keep; Refresh later writes the current levels, language and switches into them. In the other
 * direction a control's callback calls the component or GameSettings, and the levels go on to the
 * sound manager. Callbacks and kept fields are held by reference, so the manager and the panel
 * must outlive the built screen.
 */
#include "menu/SettingsPanel.h"

#include "career/GameValues.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/ControlsPanel.h"
#include "menu/GameSettings.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "menu/Popup.h"
#include "sound/Sound_Manager.h"

namespace menu {

using career::GameValues;
using engine::Place;
using engine::UiNode;
using engine::Vec2;

// The sound manager is looked up at each call; with none present the level is dropped, since
// nothing is stored here.
void SettingsPanel::ChangeSound(float level) {
	if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
		s->ChangeSound(level);
	}
}

void SettingsPanel::ChangeMusic(float level) {
	if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
		s->ChangeMusic(level);
	}
}

// The direction is -1 from the previous button and 1 from the next one. The label does not follow
// the setting by itself, so the refresh rewrites it.
void SettingsPanel::StepLanguage(int direction) {
	GameSettings::StepLanguage(direction);
	Refresh();
}

void SettingsPanel::OpenControls(bool isOpen) {
	if (Controls) {
		Controls->Open(isOpen);
	}
}

void SettingsPanel::AskReset() {
	PlayDialogSound();
	Show(ResetDialog, true);
}

void SettingsPanel::ResetCareer() {
	// The reset comes before ApplyStored, which would otherwise work from the old values, and both
	// come before the load so that the menu starts from the reset state.
	GameValues::ResetAll();
	GameSettings::ApplyStored();
	engine::SceneManager::Load("mainmenu");
}

void SettingsPanel::OpenClassicMenu() {
	GameValues::Save();
	engine::SceneManager::Load("NewMainMenu");
}

// A field can be null: the fullscreen row is not built where switching is not possible. The
// WithoutNotify setters keep the change callbacks from running, so showing a value does not set it
// again.
void SettingsPanel::Refresh() {
	if (SoundSlider) {
		SoundSlider->SetValueWithoutNotify(GameValues::SoundVolume);
	}
	if (MusicSlider) {
		MusicSlider->SetValueWithoutNotify(GameValues::MusicVolume);
	}
	if (LanguageText) {
		LanguageText->SetText(GameSettings::LanguageName());
	}
	if (FullscreenToggle) {
		FullscreenToggle->SetIsOnWithoutNotify(GameSettings::Fullscreen());
	}
	if (PauseToggle) {
		PauseToggle->SetIsOnWithoutNotify(GameSettings::PauseOnFocusLoss());
	}
}

namespace {

UiNode Caption(std::string name, std::string key) {
	return UiNode::Label(std::move(name), std::move(key)).Size(340.0f, 48.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption);
}

UiNode Line(std::string name, UiNode caption, UiNode control) {
	return UiNode::Row(std::move(name)).Spacing(20.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({ std::move(caption), std::move(control) });
}

// The name is the stem of the row's parts: "Sound" gives SoundRow, SoundCaption and SoundSlider.
// It is read several times in one call whose arguments have no fixed order, so it must not be
// moved from.
UiNode Level(std::string name, std::string key, engine::Slider *&kept, std::function<void(float)> changed) {
	return Line(name + "Row", Caption(name + "Caption", std::move(key)),
				UiNode::Slider(name + "Slider", SettingsPanel::kMinLevel, SettingsPanel::kMaxLevel, 5.0f, std::move(changed))
					.Size(360.0f, 34.0f).Keep(kept));
}

// The toggle is built with false whatever is stored; Refresh puts in the real state when the
// component starts.
UiNode Switch(std::string name, std::string key, engine::Toggle *&kept, std::function<void(bool)> changed) {
	return Line(name + "Row", Caption(name + "Caption", std::move(key)),
				UiNode::Toggle(name + "Toggle", false, std::move(changed)).Size(56.0f, 56.0f).Keep(kept));
}

} // namespace

// The settings screen; closing it saves the career, which keeps the levels.
UiNode SettingsPanelNode(MainManager &m, SettingsPanel &s) {
	UiNode lines = UiNode::Column("Lines").Spacing(12.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Center, Vec2(0.0f, 20.0f));
	lines.Add(Level("Sound", "menu.sound", s.SoundSlider, [&s](float v) { s.ChangeSound(v); }));
	lines.Add(Level("Music", "menu.music", s.MusicSlider, [&s](float v) { s.ChangeMusic(v); }));
	lines.Add(Line("LanguageRow", Caption("LanguageCaption", "menu.language"), UiNode::Row("LanguageChoice").Spacing(10.0f).Children({
		UiNode::Button("LanguagePrevButton", "menu.previous", [&s] { s.StepLanguage(-1); }).Size(look::kArrow),
		UiNode::Text("LanguageText", "").Size(220.0f, 48.0f).Bold().Keep(s.LanguageText),
		UiNode::Button("LanguageNextButton", "menu.next", [&s] { s.StepLanguage(1); }).Size(look::kArrow),
	})));
	if (GameSettings::CanSwitchFullscreen()) {
		lines.Add(Switch("Fullscreen", "settings.fullscreen", s.FullscreenToggle, [](bool on) { GameSettings::SetFullscreen(on); }));
	}
	lines.Add(Switch("PauseOnFocusLoss", "settings.pause_on_focus_loss", s.PauseToggle,
					 [](bool on) { GameSettings::SetPauseOnFocusLoss(on); }));
	// The panel's own close callback and the back button make the same call, so both ways out run
	// the same closing steps.
	return MenuPanel("settingsScreen", [&m] { m.OpenSettings(false); }).KeepObject(m.settingsScreen).Children({
		Heading("menu.settings"),
		std::move(lines),
		UiNode::Row("Actions").Spacing(20.0f).At(Place::Bottom, Vec2(0.0f, 30.0f)).Children({
			UiNode::Button("BackButton", "common.back", [&m] { m.OpenSettings(false); }).Size(look::kSmallButton),
			UiNode::Button("ControlsButton", "settings.controls", [&s] { s.OpenControls(true); }).Size(look::kSmallButton),
			UiNode::Button("ResetButton", "settings.reset_career", [&s] { s.AskReset(); }).Size(look::kSmallButton),
			UiNode::Button("ClassicMenuButton", "settings.classic_menu", [&s] { s.OpenClassicMenu(); }).Size(look::kSmallButton),
		}),
	});
}

} // namespace menu
