#pragma once
// ControlScheme: the game's named actions and axes, and the keys and controller buttons that work
// them until the player remaps them.
//
// An action reported as a button reads as Input's named button of that name while any of its keys
// or controller buttons is held. An axis reads -1 while its negative action's keys are held, +1 for
// its positive one (both cancel); controllers drive the axes "Horizontal" and "Vertical" from the
// left stick and the d-pad whatever the scheme says. Escape and a controller's Back are the device
// back key, the named button "back", in every scheme.

#include "engine/input/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ControllerButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

struct ControlAction {
	std::string			name;
	std::vector<KeyCode> keys;
	std::vector<ControllerButton> pads;
	bool				button = true;			// false: only drives an axis
};

struct ControlAxis {
	std::string			name;
	std::string			negative;				// the action that pushes it to -1
	std::string			positive;
};

struct ControlScheme {
	std::vector<ControlAction> actions;
	std::vector<ControlAxis> axes;

	const ControlAction *Find(std::string_view name) const;
};

} // namespace engine
