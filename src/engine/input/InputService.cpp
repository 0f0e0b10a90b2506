/*
 * Runs the input stage and publishes its result through Input. PollInput fills one shared frame in
 * two passes, committing after each, and the frame is not cleared between them. The service
 * created last is the current one.
 */
#include "engine/input/InputService.h"

#include <algorithm>

namespace engine {

namespace {
InputService *gService = nullptr;
}

InputService::InputService() {
	gService = this;
	Input::Attach(&state, &scripted);
}

InputService::~InputService() {
	Input::Detach(&state);
	CloseSdlControllers();
	if (gService == this) {
		gService = nullptr;
	}
}

InputService *InputService::Current() { return gService; }

void InputService::SetControlScheme(const ControlScheme &scheme) {
	keyboard.SetScheme(scheme);
	gamepads.SetScheme(scheme);
}

void InputService::AddSource(InputSource *source) {
	// A source listed twice would contribute twice per frame.
	if (source && std::find(extra.begin(), extra.end(), source) == extra.end()) {
		extra.push_back(source);
	}
}

void InputService::RemoveSource(InputSource *source) { std::erase(extra, source); }

void InputService::PollInput() {
	frame.Clear();
	// Order matters for the pointer: the last source to set it wins, so a finger overrides the
	// mouse.
	InputSource *devices[] = { &keyboard, &mouse, &touchScreen, &gamepads, &scripted };
	for (InputSource *s : devices) {
		s->Contribute(frame);
	}
	for (InputSource *s : extra) {
		if (s->Stage() == InputStage::Device) {
			s->Contribute(frame);
		}
	}
	// Committed before the virtual sources run, because they read this frame's touches through
	// Input.
	state.CommitDevices(frame);
	// Sources may remove themselves while reporting (a UI element going away): walk a copy.
	const std::vector<InputSource *> late = extra;
	for (InputSource *s : late) {
		if (s->Stage() == InputStage::Virtual && std::find(extra.begin(), extra.end(), s) != extra.end()) {
			s->Contribute(frame);
		}
	}
	// Device buttons wait until here too, so a button fed by both stages steps once.
	state.CommitControls(frame);
}

void InputService::ReleaseEverything() {
	InputSource *devices[] = { &keyboard, &mouse, &touchScreen, &gamepads };
	for (InputSource *s : devices) {
		s->ReleaseAll();
	}
	for (InputSource *s : extra) {
		s->ReleaseAll();
	}
}

} // namespace engine
