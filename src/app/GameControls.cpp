/*
 * Builds one constant table of seven actions and two axes on first use, and hands every caller a
 * reference to it.
 */
#include "app/GameControls.h"

#include "engine/input/ControlScheme.h"

namespace app {

using engine::KeyCode;
using engine::ControllerButton;

const engine::ControlScheme &GameControls() {
	// The axes point at actions by name, so a renamed direction has to change in both lists.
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

} // namespace app
