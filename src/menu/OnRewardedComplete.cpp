/*
 * Pays the free-currency reward once per request and refreshes the menu if one is loaded.
 */
#include "menu/OnRewardedComplete.h"

#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "menu/MainManager.h"
#include "menu/Popup.h"

namespace menu {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

OnRewardedComplete &OnRewardedComplete::instance() {
	static OnRewardedComplete listener;
	return listener;
}

int OnRewardedComplete::GiveReward() {
	// A missing flag reads as 0, so a report nobody asked for pays nothing.
	if (SettingsStore::GetInt(keys::FreeCash, 0) != 1) {
		return 0;
	}
	GameValues::Add(GameValues::PlayerMoney, kReward);
	SettingsStore::SetInt(keys::FreeCash, 0);
	GameValues::Save();
	// Both instances may be null; the payment is already saved.
	if (MainManager *m = MainManager::instance) {
		m->UpdateUIElements();
	}
	if (Popup *p = Popup::instance) {
		p->ShowDefaultPopup("popup.rewarded", true);
	}
	return kReward;
}

} // namespace menu
