/*
 * Reads, applies and stores the player's desktop settings. ApplyStored brings the saved choices
 * into the running game, and the setters change the live state and the store together. Window and
 * key bindings are looked up afresh on each call and may be absent, in which case the live part is
 * skipped.
 */
#include "menu/GameSettings.h"

#include "career/StoreKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/Window.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "menu/PlatformSettings.h"
#include "menu/SetLanguage.h"

#include <algorithm>

namespace menu {

using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// Null without an engine or a platform service, so callers test it first.
engine::Window *GameWindow() {
	if (!engine::Engine::Exists()) {
		return nullptr;
	}
	engine::PlatformService *platform = engine::Engine::Get().GetService<engine::PlatformService>();
	return platform ? &platform->GetWindow() : nullptr;
}

void StoreBindings(const engine::KeyBindings &bindings) {
	SettingsStore::SetString(settingkeys::ControlBindings, bindings.Serialize());
	SettingsStore::Save();
}

} // namespace

void GameSettings::ApplyStored() {
	PlatformSettings::Apply();
	// Before `::` the name means the SetLanguage class, not this class's own method.
	SetLanguage::ApplyStoredChoice();
	if (engine::KeyBindings *b = Bindings()) {
		const std::string stored = SettingsStore::GetString(settingkeys::ControlBindings);
		// The defaults go in first, so they stand when nothing is stored.
		b->ResetToDefaults();
		if (!stored.empty() && !b->Parse(stored)) {
			engine::Log::Warning("The stored key bindings could not be read; the default keys are used");
		}
	}
}

bool GameSettings::Fullscreen() {
	const engine::Window *window = GameWindow();
	return window && window->IsOpen() ? window->Fullscreen() : SettingsStore::GetInt(settingkeys::Fullscreen, 0) == 1;
}

bool GameSettings::CanSwitchFullscreen() { return GameWindow() != nullptr; }

void GameSettings::SetFullscreen(bool on) {
	SettingsStore::SetInt(settingkeys::Fullscreen, on ? 1 : 0);
	engine::Window *window = GameWindow();
	// The window is switched by a toggle, so calling it when the state already matches would turn
	// the setting the wrong way round.
	if (window && window->IsOpen() && window->Fullscreen() != on) {
		window->ToggleFullscreen();
	}
}

bool GameSettings::PauseOnFocusLoss() { return PlatformSettings::PauseOnFocusLoss(); }

void GameSettings::SetPauseOnFocusLoss(bool on) { PlatformSettings::SetPauseOnFocusLoss(on); }

int GameSettings::Language() { return engine::StringTable::Current(); }

void GameSettings::SetLanguage(int index) {
	if (index < 0 || index >= engine::StringTable::LanguageCount()) {
		return;
	}
	engine::StringTable::SetLanguage(index);
	SettingsStore::SetInt(keys::isLanguageSelected, 1);
	SettingsStore::SetInt(keys::SelectedLanguage, index);
}

void GameSettings::StepLanguage(int direction) {
	const int count = engine::StringTable::LanguageCount();
	if (count > 0) {
		// Wraps both ways. With 3 languages, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2; adding
		// count keeps the left side of the last % from going negative.
		SetLanguage((Language() + direction % count + count) % count);
	}
}

std::string GameSettings::LanguageName() { return engine::StringTable::Get("language.name"); }

engine::KeyBindings *GameSettings::Bindings() {
	engine::InputService *input = engine::InputService::Current();
	return input ? &input->Keyboard().Bindings() : nullptr;
}

std::string GameSettings::KeysOf(std::string_view action) {
	const engine::KeyBindings *b = Bindings();
	if (!b) {
		return {};
	}
	std::string shown;
	for (engine::KeyCode key : b->KeysFor(action)) {
		shown += (shown.empty() ? "" : ", ") + std::string(engine::KeyName(key));
	}
	return shown;
}

bool GameSettings::Rebind(std::string_view action, engine::KeyCode key) {
	engine::KeyBindings *b = Bindings();
	const bool known = std::any_of(std::begin(kControlActions), std::end(kControlActions),
								   [&](const char *a) { return action == a; });
	if (!b || !known || key == engine::KeyCode::Escape || key == engine::KeyCode::None) {
		return false;
	}
	// Walks a copy, because Bind changes the bindings during the loop. With
	// "pass=Space,J;shoot=LShift,K", giving J to shoot leaves pass with Space and shoot with J
	// alone. An action whose sole key is taken ends up with none.
	for (const engine::KeyBindings::Binding &other : std::vector(b->All())) {
		std::vector<engine::KeyCode> kept = other.keys;
		std::erase(kept, key);
		if (kept.size() != other.keys.size()) {
			b->Bind(other.action, kept);
		}
	}
	b->Bind(action, { key });
	StoreBindings(*b);
	return true;
}

void GameSettings::ResetControls() {
	if (engine::KeyBindings *b = Bindings()) {
		b->ResetToDefaults();
		// With the stored string gone, the next ApplyStored keeps the defaults.
		SettingsStore::DeleteKey(settingkeys::ControlBindings);
		SettingsStore::Save();
	}
}

} // namespace menu
