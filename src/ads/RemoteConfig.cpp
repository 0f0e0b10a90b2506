/*
 * Reads a switch as an integer from the settings store, any non-zero value being true.
 */
#include "ads/RemoteConfig.h"

#include "engine/store/SettingsStore.h"

namespace ads {

bool RemoteBool(const char *name, bool fallback) {
	return engine::SettingsStore::GetInt(name, fallback ? 1 : 0) != 0;
}

} // namespace ads
