#pragma once
// KeyBindings: which keyboard keys stand for which action of the control scheme; remappable
// through a settings string.
//
// The scheme names the actions and their default keys; Escape is the device back key and is never
// an action. Settings string: "jump=Space,J;fire=LShift" - actions separated by ';', keys by ','.
// Actions the string leaves out keep their current keys; an action listed with no keys is unbound.

#include "engine/input/ControlScheme.h"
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

	// Takes the scheme's actions with their default keys.
	void				SetScheme(const ControlScheme &scheme);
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
	std::vector<Binding> defaults;
	std::vector<Binding> bindings;
};

} // namespace engine
