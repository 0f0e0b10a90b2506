#pragma once
// PenaltyTypes: the words the shoot-out's components share: the zones of the goal mouth, the
// judged-kick callback and the side a computer kick goes to.

#include "engine/core/Event.h"

#include <cstdint>

namespace penalty {

// Where a goal went in. The high-value zones are the top and the four sides and corners.
enum class Area : int32_t {
	Top = 0,
	Left = 1,
	Right = 2,
	Normal = 3,
	CornerLeft = 4,
	CornerRight = 5,
	None = 6
};

const char *			ToString(Area area);

// A kick has been judged: whether it was a goal, and where it went in (None for no goal).
using GoalEvent = engine::Event<bool, Area>;

// The side of a computer kick: Left ends at negative x, Right at positive x, Both draws one.
enum class Direction : int32_t {
	Left = 0,
	Right = 1,
	Both = 2
};

} // namespace penalty
