#pragma once
// UiDriver: presses UI elements from code (tests, the autoplay, the command line's --press) the
// way a finger would.
//
// Paths name objects: the first part is any object of the scene by name, the rest its children
// ("HalfTimePanel/SecondHalfButton"), each part found at any depth below the one before it, so
// the layout groups between a screen and its buttons are not part of a button's path. A click is a press and release at the element's centre
// through the UI event system, so whatever lies on top of the element gets it instead, and a
// hidden or non-interactable element gets nothing.

#include "engine/core/MathUtil.h"
#include "engine/ui/UiTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class UiDriver {
public:
	static GameObject *	Find(std::string_view path);
	// Active in the hierarchy and with a non-empty rectangle on the screen.
	static bool			IsVisible(std::string_view path);
	static UiRect		RectOf(std::string_view path);
	// The short path of a pressable element: its screen (the nearest FocusScope above it, else the
	// canvas's child it lies in) and its own name, "PausePanel/ResumeButton".
	static std::string	PathOf(const GameObject &element);

	// Press and release at the element's centre, now. True when the element (or a handler inside
	// it) received the click.
	static bool			Click(std::string_view path);

	// Whether a person could press it now: shown, interactable, and the top-most thing that takes
	// a press at its centre (no panel, dialog or fade over it).
	static bool			IsPressable(std::string_view path);
	// Clicks it when it is pressable and logs "pressed <path>"; false (and no click) otherwise.
	static bool			Press(std::string_view path);
	// Scrolls the list it lies in (if any) so it comes wholly into view, as a person scrolls to an
	// entry before tapping it; it is in view from the list's next layout. False when it is hidden,
	// not interactable, or in no scroll view.
	static bool			ScrollIntoView(std::string_view path);
	// The paths of everything pressable now, in creation order; each finds its element again.
	static std::vector<std::string> PressablePaths();
	// The same at a screen point.
	static bool			ClickAt(const Vec2 &screenPos);
	// Drags from the element's centre by `offset` pixels and holds (for joysticks and sliders);
	// Lift ends it.
	static bool			PressAndDrag(std::string_view path, const Vec2 &offset, int fingerId = 900);
	static void			Lift(int fingerId = 900);

	// Through the scripted input instead: a touch begins at the element's centre at the next
	// input stage and ends one frame later, exactly as a real tap (needs an InputService).
	static bool			Tap(std::string_view path, int fingerId = 901);
	// A swipe from `from` to `to` over `frames` input stages, then lifted.
	static void			Swipe(const Vec2 &from, const Vec2 &to, int frames, int fingerId = 902);

	static constexpr int kDriverFinger = 999;
};

} // namespace engine
