/*
 * Shows and changes the state of shop items. No button remembers its state: UpdateStatus asks
 * career::StateOf each time, and Buy and Choose pass the request to the career code, then refresh
 * the whole grid, because selecting one item also changes the button of the item selected before.
 */
#include "menu/ShopButtons.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/ClothChange.h"
#include "menu/MainManager.h"
#include "menu/Popup.h"
#include "sound/Sound_Manager.h"

namespace menu {

using career::ItemState;
using career::Purchase;

void ShopButton::UpdateStatus() {
	const ItemState state = career::StateOf(kind, Index);
	Show(SelectedButton, state == ItemState::Selected);
	Show(SelectButton, state == ItemState::Owned);
	Show(BuyButton, state == ItemState::Locked);
}

// The buttons of one kind sit side by side in their panel's grid.
void ShopButton::RefreshAll() const {
	const engine::Transform *grid = Object().GetTransform().Parent();
	if (!grid) {
		return;
	}
	for (ShopButton *button : grid->Object().GetComponentsInChildren<ShopButton>(true)) {
		button->UpdateStatus();
	}
}

// Too little currency ends the call before the refresh, as no state has changed. The counters and
// the unlock sound belong to a real purchase only, while the other results still refresh the grid.
void ShopButton::Buy() {
	const Purchase result = career::Buy(kind, Index, Price);
	if (result == Purchase::TooExpensive) {
		if (Popup *p = Popup::instance) {
			p->ShowInsufficientCash(true);
		}
		return;
	}
	if (result == Purchase::Bought) {
		if (MainManager *m = MainManager::instance) {
			m->UpdateUIElements();
		}
		if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
			s->PlayUnlockSound();
		}
	}
	RefreshAll();
}

void ShopButton::Choose() {
	if (career::Choose(kind, Index)) {
		RefreshAll();
	}
}

// ---- kits ----

ClothChange *Uniform::Preview() { return MainManager::instance ? MainManager::instance->PlayerCloth : nullptr; }

void Uniform::UpdateStatus() {
	ShopButton::UpdateStatus();
	// With no menu manager or figure the controls are still updated and only the dressing is
	// skipped.
	if (ClothChange *preview = Preview()) {
		preview->ChangeCloth(career::GameValues::PlayerUniform);
	}
}

void Uniform::PreviewUniform() {
	if (ClothChange *preview = Preview()) {
		preview->ChangeCloth(Index);
	}
}

void Uniform::SelectUniform() { Choose(); }

void Uniform::BuyUniform() { Buy(); }

} // namespace menu
