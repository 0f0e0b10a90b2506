#pragma once
// TestControls: a control scheme for the engine's input tests, shaped like a game's: three
// buttons worked by keys and controller buttons, and two axes from four key actions.

#include "engine/input/ControlScheme.h"

namespace testkit {

inline const engine::ControlScheme &TestControls() {
	using engine::ControllerButton;
	using engine::KeyCode;
	static const engine::ControlScheme scheme = {
		{
			{ "pass", { KeyCode::Space, KeyCode::J }, { ControllerButton::A } },
			{ "shoot", { KeyCode::LeftShift, KeyCode::K }, { ControllerButton::B, ControllerButton::X } },
			{ "pause", { KeyCode::P }, { ControllerButton::Start } },
			{ "left", { KeyCode::LeftArrow, KeyCode::A }, {}, false },
			{ "right", { KeyCode::RightArrow, KeyCode::D }, {}, false },
			{ "up", { KeyCode::UpArrow, KeyCode::W }, {}, false },
			{ "down", { KeyCode::DownArrow, KeyCode::S }, {}, false },
		},
		{
			{ "Horizontal", "left", "right" },
			{ "Vertical", "down", "up" },
		},
	};
	return scheme;
}

} // namespace testkit
