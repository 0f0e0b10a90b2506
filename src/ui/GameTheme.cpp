/*
 * Fills the shared UI theme with this game's look and click sound.
 */
#include "ui/GameTheme.h"

#include "engine/ui/UiScreen.h"
#include "sound/Sound_Manager.h"

namespace ui {

void UseGameTheme() {
	engine::UiTheme &theme = engine::UiTheme::Current();
	// Starts from defaults, so fields not set below keep no earlier value.
	theme = engine::UiTheme{};
	theme.buttonSprite = "ui/rounded";
	theme.buttonSize = engine::Vec2(300.0f, 70.0f);
	theme.panelColour = engine::Vec4(0.03f, 0.06f, 0.12f, 0.82f);
	theme.backdropColour = engine::Vec4(0.0f, 0.0f, 0.0f, 0.7f);
	theme.toastSprite = "ui/pill";
	theme.beforeClick = [] {
		if (sound::Sound_Manager *sound = sound::Sound_Manager::instance) {
			sound->PlayClickSound();
		}
	};
}

} // namespace ui
