#pragma once
// KeyCode: the keyboard keys the game and its bindings name, independent of any platform layer.

#include <string_view>

namespace engine {

enum class KeyCode {
	None,
	A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
	Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
	Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
	LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
	UpArrow, DownArrow, LeftArrow, RightArrow,
	F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
	Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, BackQuote,
	Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
	KeypadEnter, KeypadPlus, KeypadMinus,
	Count
};

constexpr int	kKeyCount = static_cast<int>(KeyCode::Count);

// Names as bindings and settings strings write them ("Space", "LShift", "LeftArrow", "J", "F11").
std::string_view	KeyName(KeyCode key);
// Case-insensitive; accepts the names above and a few common aliases ("Enter", "Esc", "Up",
// "LeftShift", "Shift", "Ctrl", "0"). KeyCode::None when unknown.
KeyCode				KeyFromName(std::string_view name);

} // namespace engine
