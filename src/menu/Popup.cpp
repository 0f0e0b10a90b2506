/*
 * Shows and hides the dialogs whose objects the dialog descriptions stored in Popup's pointers.
 */
#include "menu/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/ui/Graphic.h"
#include "menu/MainManager.h"
#include "sound/Sound_Manager.h"

namespace menu {

// Registers the reset with scene lifetime, so the static pointer does not carry over to another
// scene.
const engine::RunStatics::Registrar kPopupStatics{ "Popup", engine::RunStatics::Lifetime::Scene, &Popup::ResetStatics };

void PlayDialogSound() {
	if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
		s->DialogOpenSound();
	}
}

void Popup::Awake() {
	// The first Popup stays the instance; a second one neither replaces it nor clears it when
	// destroyed.
	if (!instance) {
		instance = this;
	}
}

void Popup::OnDestroy() {
	if (instance == this) {
		instance = nullptr;
	}
}

void Popup::ShowChangeTeamPopup(bool DoEnable) {
	if (DoEnable) {
		PlayDialogSound();
	}
	Show(ChangeTeamPopup, DoEnable);
}

void Popup::ShowDefaultPopup(const std::string &Body, bool DoEnable) {
	if (DoEnable) {
		PlayDialogSound();
	}
	if (DefaultPopupBodyText) {
		// The body is set on closing too, so callers pass an empty key then.
		DefaultPopupBodyText->SetKey(Body);
	}
	Show(DefaultPopup, DoEnable);
}

void Popup::OpenQuitDialog(bool isOpen) {
	if (isOpen) {
		PlayDialogSound();
	}
	Show(QuitDialog, isOpen);
}

// Unlike the other three, this one opens without the dialog sound.
void Popup::ShowInsufficientCash(bool isOpen) { Show(InsufficientCashDialog, isOpen); }

bool Popup::AnyOpen() const {
	return Shown(ChangeTeamPopup) || Shown(DefaultPopup) || Shown(QuitDialog) || Shown(InsufficientCashDialog);
}

} // namespace menu
