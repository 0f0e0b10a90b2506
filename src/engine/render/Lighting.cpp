/*
 * Holds the one Lighting that callers share, built on first use.
 */
#include "engine/render/Lighting.h"

namespace engine {

Lighting &Lighting::Current() {
	static Lighting lighting;
	return lighting;
}

} // namespace engine
