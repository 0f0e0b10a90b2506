/*
 * Turns KeyCode values into the names that settings strings use and back again, with both
 * directions reading one constant table from top to bottom. KeyName compares keys, KeyFromName
 * compares names, and each stops at the first match, so the order of the rows decides the result.
 * Several names may lead to one key, but a key has one name on the way out: "enter" is read as
 * KeyCode::Return, which is written back as "Return".
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// One row of the table. A key may fill several rows, and the first of them holds the name that
// KeyName gives back, so a new alias must go below the key's canonical row.
struct Named {
	KeyCode				key;
	// Views a string literal, which lasts as long as the program, so the view that KeyName hands
	// out stays valid.
	std::string_view	name;
};

// Canonical names first (KeyName returns them), aliases after.
constexpr Named kNames[] = {
	{ KeyCode::A, "A" }, { KeyCode::B, "B" }, { KeyCode::C, "C" }, { KeyCode::D, "D" }, { KeyCode::E, "E" },
	{ KeyCode::F, "F" }, { KeyCode::G, "G" }, { KeyCode::H, "H" }, { KeyCode::I, "I" }, { KeyCode::J, "J" },
	{ KeyCode::K, "K" }, { KeyCode::L, "L" }, { KeyCode::M, "M" }, { KeyCode::N, "N" }, { KeyCode::O, "O" },
	{ KeyCode::P, "P" }, { KeyCode::Q, "Q" }, { KeyCode::R, "R" }, { KeyCode::S, "S" }, { KeyCode::T, "T" },
	{ KeyCode::U, "U" }, { KeyCode::V, "V" }, { KeyCode::W, "W" }, { KeyCode::X, "X" }, { KeyCode::Y, "Y" },
	{ KeyCode::Z, "Z" },
	{ KeyCode::Alpha0, "Alpha0" }, { KeyCode::Alpha1, "Alpha1" }, { KeyCode::Alpha2, "Alpha2" },
	{ KeyCode::Alpha3, "Alpha3" }, { KeyCode::Alpha4, "Alpha4" }, { KeyCode::Alpha5, "Alpha5" },
	{ KeyCode::Alpha6, "Alpha6" }, { KeyCode::Alpha7, "Alpha7" }, { KeyCode::Alpha8, "Alpha8" },
	{ KeyCode::Alpha9, "Alpha9" },
	{ KeyCode::Space, "Space" }, { KeyCode::Return, "Return" }, { KeyCode::Escape, "Escape" },
	{ KeyCode::Backspace, "Backspace" }, { KeyCode::Tab, "Tab" }, { KeyCode::Delete, "Delete" },
	{ KeyCode::Insert, "Insert" }, { KeyCode::Home, "Home" }, { KeyCode::End, "End" },
	{ KeyCode::PageUp, "PageUp" }, { KeyCode::PageDown, "PageDown" },
	{ KeyCode::LeftShift, "LShift" }, { KeyCode::RightShift, "RShift" },
	{ KeyCode::LeftControl, "LCtrl" }, { KeyCode::RightControl, "RCtrl" },
	{ KeyCode::LeftAlt, "LAlt" }, { KeyCode::RightAlt, "RAlt" },
	{ KeyCode::UpArrow, "UpArrow" }, { KeyCode::DownArrow, "DownArrow" },
	{ KeyCode::LeftArrow, "LeftArrow" }, { KeyCode::RightArrow, "RightArrow" },
	{ KeyCode::F1, "F1" }, { KeyCode::F2, "F2" }, { KeyCode::F3, "F3" }, { KeyCode::F4, "F4" },
	{ KeyCode::F5, "F5" }, { KeyCode::F6, "F6" }, { KeyCode::F7, "F7" }, { KeyCode::F8, "F8" },
	{ KeyCode::F9, "F9" }, { KeyCode::F10, "F10" }, { KeyCode::F11, "F11" }, { KeyCode::F12, "F12" },
	{ KeyCode::Minus, "Minus" }, { KeyCode::Equals, "Equals" }, { KeyCode::Comma, "Comma" },
	{ KeyCode::Period, "Period" }, { KeyCode::Slash, "Slash" }, { KeyCode::Semicolon, "Semicolon" },
	{ KeyCode::Quote, "Quote" }, { KeyCode::LeftBracket, "LeftBracket" }, { KeyCode::RightBracket, "RightBracket" },
	{ KeyCode::Backslash, "Backslash" }, { KeyCode::BackQuote, "BackQuote" },
	{ KeyCode::Keypad0, "Keypad0" }, { KeyCode::Keypad1, "Keypad1" }, { KeyCode::Keypad2, "Keypad2" },
	{ KeyCode::Keypad3, "Keypad3" }, { KeyCode::Keypad4, "Keypad4" }, { KeyCode::Keypad5, "Keypad5" },
	{ KeyCode::Keypad6, "Keypad6" }, { KeyCode::Keypad7, "Keypad7" }, { KeyCode::Keypad8, "Keypad8" },
	{ KeyCode::Keypad9, "Keypad9" }, { KeyCode::KeypadEnter, "KeypadEnter" },
	{ KeyCode::KeypadPlus, "KeypadPlus" }, { KeyCode::KeypadMinus, "KeypadMinus" },
	// Aliases.
	{ KeyCode::Return, "Enter" }, { KeyCode::Escape, "Esc" },
	{ KeyCode::LeftShift, "LeftShift" }, { KeyCode::LeftShift, "Shift" },
	{ KeyCode::RightShift, "RightShift" },
	{ KeyCode::LeftControl, "LeftControl" }, { KeyCode::LeftControl, "Ctrl" }, { KeyCode::LeftControl, "Control" },
	{ KeyCode::RightControl, "RightControl" },
	{ KeyCode::LeftAlt, "LeftAlt" }, { KeyCode::LeftAlt, "Alt" }, { KeyCode::RightAlt, "RightAlt" },
	{ KeyCode::UpArrow, "Up" }, { KeyCode::DownArrow, "Down" }, { KeyCode::LeftArrow, "Left" },
	{ KeyCode::RightArrow, "Right" },
	{ KeyCode::Alpha0, "0" }, { KeyCode::Alpha1, "1" }, { KeyCode::Alpha2, "2" }, { KeyCode::Alpha3, "3" },
	{ KeyCode::Alpha4, "4" }, { KeyCode::Alpha5, "5" }, { KeyCode::Alpha6, "6" }, { KeyCode::Alpha7, "7" },
	{ KeyCode::Alpha8, "8" }, { KeyCode::Alpha9, "9" },
	{ KeyCode::Delete, "Del" }, { KeyCode::Backspace, "BackSpace" },
};

// Compares two names without regard to case, so "lshift" matches "LShift". Only case is forgiven:
// a space before or after the name makes it differ.
bool SameName(std::string_view a, std::string_view b) {
	// Equal lengths are what let the loop below index b by a's size.
	if (a.size() != b.size()) {
		return false;
	}
	for (size_t i = 0; i < a.size(); ++i) {
		// tolower is undefined for negative values other than EOF, and a plain char may be
		// negative for bytes above 127, hence the casts.
		if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
			return false;
		}
	}
	return true;
}

} // namespace

std::string_view KeyName(KeyCode key) {
	for (const Named &n : kNames) {
		if (n.key == key) {
			return n.name;
		}
	}
	// KeyCode::None and KeyCode::Count have no row and end up here.
	return "None";
}

KeyCode KeyFromName(std::string_view name) {
	for (const Named &n : kNames) {
		if (SameName(n.name, name)) {
			return n.key;
		}
	}
	// An empty name gets here too, as no row has one, and so does "None", which a caller therefore
	// can't tell from an unknown name.
	return KeyCode::None;
}

} // namespace engine
