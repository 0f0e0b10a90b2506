#pragma once
// InputSource: one feed of the merged input state (keyboard, game controllers, touch screen,
// mouse, on-screen controls, scripted input).
//
// Device sources report first; the touches and pointer they give are committed; then virtual
// sources (the on-screen controls) run, read those touches through Input and add their axes and
// buttons, so an on-screen press shows in the same frame.

#include "engine/input/InputFrame.h"

namespace engine {

enum class InputStage { Device, Virtual };

class InputSource {
public:
	virtual				~InputSource() = default;
	virtual InputStage	Stage() const { return InputStage::Device; }
	virtual void		Contribute(InputFrame &frame) = 0;
	// Focus lost, scene change: let go of everything held.
	virtual void		ReleaseAll() {}
};

} // namespace engine
