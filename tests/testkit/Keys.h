#pragma once
// Keys: a key tapped on the keyboard as a person taps it: down for one frame, let go the next.

#include "engine/input/InputService.h"
#include "engine/input/KeyCode.h"
#include "testkit/HeadlessEngine.h"

namespace testkit {

inline void TapKey(HeadlessEngine &engine, engine::KeyCode key) {
	engine::KeyboardSource &keys = engine::InputService::Current()->Keyboard();
	keys.KeyDown(key);
	engine.Step();
	keys.KeyUp(key);
	engine.Step();
}

} // namespace testkit
