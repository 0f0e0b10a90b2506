/*
 * Finds an action by exact name; the first match wins, null when absent.
 */
#include "engine/input/ControlScheme.h"

namespace engine {

const ControlAction *ControlScheme::Find(std::string_view name) const {
	for (const ControlAction &a : actions) {
		if (a.name == name) {
			return &a;
		}
	}
	return nullptr;
}

} // namespace engine
