#pragma once
// KeyBindings: which keyboard keys stand for which action; remappable through a settings string.
//
// Actions and their defaults:
//   pass  = Space, J        (also the tackle)
//   shoot = LShift, K       (hold to fill the meter, release to shoot)
//   pause = P
//   left  = LeftArrow, A    right = RightArrow, D    ("Horizontal" axis)
//   down  = DownArrow, S    up    = UpArrow, W       ("Vertical" axis)
// Escape is the device back key and is not an action. Q is left free: the match reads it directly.
//
// Settings string: "pass=Space,J;shoot=LShift,K;pause=P" - actions separated by ';', keys by ','.
// Actions the string leaves out keep their current keys; an action listed with no keys is unbound.

#include "engine/input/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyBindings {
public:
	struct Binding {
		std::string		action;
		std::vector<KeyCode> keys;
	};

						KeyBindings() { ResetToDefaults(); }

	static const std::vector<Binding> &Defaults();
	void				ResetToDefaults();

	const std::vector<KeyCode> &KeysFor(std::string_view action) const;
	void				Bind(std::string_view action, std::vector<KeyCode> keys);
	bool				IsHeld(std::string_view action, const bool *keysHeld) const;
	const std::vector<Binding> &All() const { return bindings; }

	// Applies a settings string; false (and nothing changed) if any part of it is malformed:
	// an entry without '=', an unknown action or an unknown key name.
	bool				Parse(std::string_view settings);
	std::string			Serialize() const;

private:
	Binding *			Find(std::string_view action);
	std::vector<Binding> bindings;
};

} // namespace engine
