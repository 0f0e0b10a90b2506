/*
 * Fills the advertising identifiers from macros fixed at compile time, and keeps one component
 * reachable through a static pointer across scene changes.
 */
#include "ads/AdIds.h"

#include "engine/core/GameObject.h"

#ifndef FUTSAL_AD_NETWORK1_APP
#define FUTSAL_AD_NETWORK1_APP ""
#endif
#ifndef FUTSAL_AD_NETWORK1_BANNER
#define FUTSAL_AD_NETWORK1_BANNER ""
#endif
#ifndef FUTSAL_AD_NETWORK1_INTERSTITIAL
#define FUTSAL_AD_NETWORK1_INTERSTITIAL ""
#endif
#ifndef FUTSAL_AD_NETWORK1_REWARDED
#define FUTSAL_AD_NETWORK1_REWARDED ""
#endif
#ifndef FUTSAL_AD_NETWORK2_GAME
#define FUTSAL_AD_NETWORK2_GAME ""
#endif
#ifndef FUTSAL_AD_NETWORK4_APP_KEY
#define FUTSAL_AD_NETWORK4_APP_KEY ""
#endif

namespace ads {

AdIdentifiers AdIdentifiers::Build() {
	// Filled by position, so the order must match the fields of AdIdentifiers; all are strings,
	// and a swapped pair would still compile.
	return { FUTSAL_AD_NETWORK1_APP, FUTSAL_AD_NETWORK1_BANNER, FUTSAL_AD_NETWORK1_INTERSTITIAL,
			 FUTSAL_AD_NETWORK1_REWARDED, FUTSAL_AD_NETWORK2_GAME, FUTSAL_AD_NETWORK4_APP_KEY };
}

void AdIds::Awake() {
	if (instance && instance != this) {
		engine::GameObject::Destroy(&Object());
		return;
	}
	instance = this;
	Object().KeepAcrossScenes();
}

AdIds::~AdIds() {
	// A rejected duplicate is destroyed too, and must not clear the survivor's pointer.
	if (instance == this) {
		instance = nullptr;
	}
}

} // namespace ads
