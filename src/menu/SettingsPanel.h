#pragma once
// SettingsPanel: the settings screen's own state: the two level sliders (they drive the mixer
// through the scene's sound manager), the language, fullscreen, pausing on focus loss, the way to
// the controls and the reset of the career behind its confirmation.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Toggle;
}

namespace menu {

class ControlsPanel;

class SettingsPanel : public engine::Component {
public:
	static constexpr float	kMinLevel = 0.0f;		// the mixer's units: 0 silent, 10 full
	static constexpr float	kMaxLevel = 10.0f;

	engine::Slider *		SoundSlider = nullptr;
	engine::Slider *		MusicSlider = nullptr;
	engine::Label *			LanguageText = nullptr;
	engine::Toggle *		FullscreenToggle = nullptr;
	engine::Toggle *		PauseToggle = nullptr;
	ControlsPanel *			Controls = nullptr;
	engine::GameObject *	ResetDialog = nullptr;

	void					ChangeSound(float level);
	void					ChangeMusic(float level);
	void					StepLanguage(int direction);
	void					OpenControls(bool isOpen);
	void					AskReset();
	// Forgets the whole career (every stored key) and brings the menu up afresh, as on a first run.
	void					ResetCareer();
	// Leaves for the classic menu; the levels the sliders set go with the player (the panel's own
	// closing, which keeps them otherwise, never runs on this way out).
	void					OpenClassicMenu();
	// Shows what is stored now (the levels, the language, the switches).
	void					Refresh();

protected:
	void					Start() override { Refresh(); }
};

} // namespace menu
