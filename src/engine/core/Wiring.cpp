/*
 * Gathers the names of a component's unset references and logs them as one error.
 */
#include "engine/core/Wiring.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

// False if at least one is missing: with door and key unset, the message ends in "no door, key".
bool CheckWiring(const Component &component, std::string_view kind, std::initializer_list<WiredRef> refs) {
	std::string missing;
	for (const WiredRef &r : refs) {
		if (!r.set) {
			missing += missing.empty() ? "" : ", ";
			missing += r.name;
		}
	}
	if (missing.empty()) {
		return true;
	}
	Log::Errorf("'{}' ({}) is not wired: no {}", component.Object().Name(), kind, missing);
	return false;
}

} // namespace engine
