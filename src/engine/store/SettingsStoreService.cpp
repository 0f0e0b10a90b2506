/*
 * Saves pending settings when polled; after a failed save, the next retryFrames polls only count
 * down before another try.
 */
#include "engine/store/SettingsStoreService.h"

#include "engine/store/SettingsStore.h"

namespace engine {

SettingsStoreService::~SettingsStoreService() { SettingsStore::Save(); }

void SettingsStoreService::PollInput() {
	if (waitFrames > 0) {
		--waitFrames;
		return;
	}
	if (SettingsStore::HasUnsavedChanges() && !SettingsStore::Save()) {
		waitFrames = retryFrames;
	}
}

} // namespace engine
