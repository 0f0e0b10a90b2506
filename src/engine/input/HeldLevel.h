#pragma once
// HeldLevel: one key or button of a source as the frame should see it. A release that comes
// before any frame has seen the press waits until one has, so a quick tap always shows.

namespace engine {

struct HeldLevel {
	bool				down = false;		// the device holds it
	bool				seen = false;		// a frame has reported it held since it went down
	bool				releaseDue = false;	// released, but no frame has seen it yet

	// Pressed again before the frame saw the release: it simply stays held.
	void				Press() { if (down) { releaseDue = false; return; } down = true; seen = false; }
	void				Release() { if (!down) return; if (seen) { down = false; } else { releaseDue = true; } }
	void				Drop() { down = seen = releaseDue = false; }
	// The level this frame reports; applies a due release afterwards.
	bool				Report() {
							const bool level = down;
							seen = seen || down;
							if (releaseDue) { down = false; releaseDue = false; }
							return level;
						}
};

} // namespace engine
