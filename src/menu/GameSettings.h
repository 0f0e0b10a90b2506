#pragma once
// GameSettings: the desktop settings beside the career record: fullscreen, pausing when the game
// loses the focus, the interface language and the keys of the controls. Each is kept in the
// settings store under a key of its own and applied at once when the player changes it, so the
// next run starts as the player left it (the window opens fullscreen or not, the rest is applied
// when the menu comes up).
//
//   "Fullscreen"          int 0/1, default 0
//   "ControlBindings"     string, the key bindings ("pass=Space,J;shoot=LShift,K"), default none
// and, kept by their own owners: "PauseOnFocusLoss" (PlatformSettings), "SelectedLanguage" and
// "isLanguageSelected" (the language panel's keys, SetLanguage).

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyBindings;
enum class KeyCode;
}

namespace menu {

namespace settingkeys {
inline constexpr std::string_view Fullscreen = "Fullscreen";
inline constexpr std::string_view ControlBindings = "ControlBindings";
}

// The actions the controls panel lists, in its order.
inline constexpr const char *kControlActions[] = { "pass", "shoot", "pause", "up", "down", "left", "right" };

class GameSettings {
public:
	// The stored choices applied to the application's life, the language and the keys.
	static void			ApplyStored();

	// The window's state when there is one (F11 switches it too), else the stored choice.
	static bool			Fullscreen();
	// Has a window to switch (headless runs have none).
	static bool			CanSwitchFullscreen();
	static void			SetFullscreen(bool on);

	static bool			PauseOnFocusLoss();
	static void			SetPauseOnFocusLoss(bool on);

	static int			Language();
	// The language in panel order, stored and shown at once; one outside the table stays put.
	static void			SetLanguage(int index);
	static void			StepLanguage(int direction);
	static std::string	LanguageName();

	// The keyboard's bindings of the running game (none without an input service).
	static engine::KeyBindings *Bindings();
	// "Space, J" for an action.
	static std::string	KeysOf(std::string_view action);
	// The action takes `key` as its key; an action that had it lets it go, so one key never works
	// two actions. Escape (the back key) and unknown actions are refused. Stored at once.
	static bool			Rebind(std::string_view action, engine::KeyCode key);
	static void			ResetControls();
};

} // namespace menu
