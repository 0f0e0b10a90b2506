#pragma once
// InputFrame: what the input sources report for one frame before it is merged into the state.
//
// Levels (held or not) are the truth; a press and release that both fall between two frames are
// reported as a tap, which counts as held for this frame, so the press still shows. Touch contacts are reported as raw
// begin/move/end events per source; TouchTracker turns them into phases.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct InputFrame {
	struct Axis {
		std::string		name;
		float			value = 0.0f;
	};
	struct Button {
		std::string		name;
		bool			held = false;
		bool			tapped = false;	// went down and up since the last frame: counts as held now
	};

	// Axes merge by largest magnitude; buttons, keys and mouse buttons by "any source holds it".
	void				SetAxis(std::string_view name, float value);
	void				SetButton(std::string_view name, bool held, bool tapped = false);
	void				SetKey(KeyCode key, bool held, bool tapped = false);
	void				SetMouseButton(int button, bool held, bool tapped = false);
	void				SetPointer(const Vec2 &position) { pointer = position; }
	void				AddTouch(const Touch &touch) { touches.push_back(touch); }
	// A source's touches of this frame; with drivesPointer the first one also acts as the
	// pointer (position and left button), as phones present touches to pointer code.
	void				AddTouches(const std::vector<Touch> &sourceTouches, bool drivesPointer);
	void				Clear();

	std::vector<Axis>	axes;
	std::vector<Button>	buttons;
	std::array<bool, kKeyCount>	keysHeld{};
	std::array<bool, kKeyCount>	keysTapped{};
	std::array<bool, kMouseButtonCount> mouseHeld{};
	std::array<bool, kMouseButtonCount> mouseTapped{};
	std::optional<Vec2>	pointer;		// set by the source whose pointer moved this frame
	float				wheel = 0.0f;	// mouse wheel notches this frame, up positive
	std::vector<Touch>	touches;
};

// A stick's deflection with a radial dead zone: 0 inside it, then rising smoothly from 0 at its
// edge to 1 at full deflection, direction kept, length capped at 1.
Vec2					ApplyDeadZone(const Vec2 &deflection, float deadZone);

} // namespace engine
