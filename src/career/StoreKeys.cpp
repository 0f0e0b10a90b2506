/*
 * Reads and writes the half-time flag as its two stored strings; anything but "True" means first
 * half.
 */
#include "career/StoreKeys.h"

#include "engine/store/SettingsStore.h"

namespace career {

using engine::SettingsStore;

bool IsSecondHalf() { return SettingsStore::GetString(keys::isHalfTime, keys::kFalse) == keys::kTrue; }

void SetSecondHalf(bool secondHalf) { SettingsStore::SetString(keys::isHalfTime, secondHalf ? keys::kTrue : keys::kFalse); }

} // namespace career
