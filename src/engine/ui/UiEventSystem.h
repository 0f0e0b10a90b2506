#pragma once
// UiEventSystem: routes fingers to UI elements: hit tests in reverse draw order, so only the
// top-most element under a finger receives it, and an element that is on top but not
// interactable swallows the press.
//
// Every finger (touch screen, mouse acting as a touch, scripted touches) is followed from its
// press to its release; the element it went down on keeps receiving it.

#include "engine/input/Touch.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace engine {

class GameObject;
class Graphic;

struct UiHit {
	GameObject *		object = nullptr;		// the top-most element under the point
	PointerHandler *	handler = nullptr;		// who takes the press (nullptr: swallowed / none)
};

class UiEventSystem {
public:
	static UiEventSystem &Get();

	// Top-most raycast-catching element at a screen point of the current scene.
	UiHit				HitTest(const Vec2 &screenPos) const;
	UiHit				HitTest(const Vec2 &screenPos, const Vec2 &screenSize) const;

	// This frame's touches (the input stage calls it).
	void				Process(const std::vector<Touch> &touches);
	// One finger's events, as Process sends them; UiDriver uses these too.
	void				Press(int fingerId, const Vec2 &position);
	void				Drag(int fingerId, const Vec2 &position);
	void				Release(int fingerId, const Vec2 &position);
	void				Cancel(int fingerId);
	void				CancelAll();

	// Whether a finger went down on a UI element and is still held there (game code that reads
	// raw touches, such as a swipe, can leave such fingers alone).
	bool				Captures(int fingerId) const;
	// Whether a point lies on an element that catches presses.
	bool				IsOverUi(const Vec2 &screenPos) const { return HitTest(screenPos).object != nullptr; }

	// A handler is going away: no finger may still point at it.
	void				Forget(PointerHandler *handler);
	bool				AnyPressed() const { return !fingers.empty(); }

private:
	struct Finger {
		int				id;
		PointerHandler *handler;
		Vec2			pressPosition;
		Vec2			last;
	};
	Finger *			Find(int id);
	static bool			Alive(PointerHandler *h);

	std::vector<Finger>	fingers;
};

} // namespace engine
