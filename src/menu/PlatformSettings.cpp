/*
 * Carries the stored focus-loss choice into the running application and installs the link rules.
 */
#include "menu/PlatformSettings.h"

#include "career/StoreKeys.h"
#include "engine/platform/AppLife.h"
#include "engine/store/SettingsStore.h"
#include "menu/GameLinks.h"

namespace menu {

void PlatformSettings::Apply() {
	engine::AppLife::pauseOnFocusLoss = PauseOnFocusLoss();
	GameLinks::Install();
}

bool PlatformSettings::PauseOnFocusLoss() { return engine::SettingsStore::GetInt(career::keys::PauseOnFocusLoss, 1) != 0; }

void PlatformSettings::SetPauseOnFocusLoss(bool on) {
	engine::SettingsStore::SetInt(career::keys::PauseOnFocusLoss, on ? 1 : 0);
	// Set beside the store, so a change works at once without another Apply.
	engine::AppLife::pauseOnFocusLoss = on;
}

} // namespace menu
