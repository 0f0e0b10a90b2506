/*
 * Applies the stored sound choice to the global output volume: Awake remembers the current volume,
 * Set switches between that and silence, and OnDestroy restores it.
 */
#include "menu/classic/ClassicSound.h"

#include "career/StoreKeys.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/SettingsStore.h"

namespace menu::classic {

using engine::SettingsStore;
namespace keys = career::keys;

bool ClassicSound::StoredOn() { return SettingsStore::GetInt(keys::sound, 1) == 1; }

void ClassicSound::Awake() {
	// Must be read before Apply, which may set the volume to zero.
	volumeFound = engine::AudioListener::Volume();
	Apply(StoredOn());
}

void ClassicSound::OnDestroy() { engine::AudioListener::SetVolume(volumeFound); }

void ClassicSound::Set(bool on) {
	SettingsStore::SetInt(keys::sound, on ? 1 : 0);
	SettingsStore::Save();
	Apply(on);
}

void ClassicSound::Apply(bool on) { engine::AudioListener::SetVolume(on ? volumeFound : 0.0f); }

} // namespace menu::classic
