#pragma once
// Touch: one finger (or the mouse acting as one) on the screen, as game code reads it.

#include "engine/core/MathUtil.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
	int					fingerId = 0;
	Vec2				position = Vec2(0.0f);		// pixels, origin bottom left, y up
	Vec2				deltaPosition = Vec2(0.0f);	// since the last frame
	TouchPhase			phase = TouchPhase::Began;
};

// Mouse buttons as GetMouseButton numbers them.
enum MouseButton { kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2, kMouseButtonCount = 3 };

// The finger id the mouse takes when it acts as a touch; touch screens use 0, 1, 2 ...
constexpr int	kMouseTouchId = 100;

} // namespace engine
