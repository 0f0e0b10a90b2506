#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

// Something on this object catches presses: a raycast picture, or a handler of its own.
bool CatchesPresses(const GameObject &o) {
	for (const Graphic *g : o.GetComponents<Graphic>()) {
		if (g->Enabled() && g->raycastTarget) {
			return true;
		}
	}
	for (const auto &c : o.Components()) {
		if (auto *h = dynamic_cast<PointerHandler *>(c.get()); h && c->Enabled()) {
			return true;
		}
	}
	return false;
}

// The handler nearest above the hit element (itself first).
PointerHandler *HandlerAbove(GameObject &o) {
	for (Transform *t = &o.GetTransform(); t; t = t->Parent()) {
		for (const auto &c : t->Object().Components()) {
			if (auto *h = dynamic_cast<PointerHandler *>(c.get()); h && c->IsActiveAndEnabled()) {
				return h;
			}
		}
	}
	return nullptr;
}

// The nearest element above `h` that follows a travelling finger.
PointerHandler *DragTakerAbove(PointerHandler &h) {
	const Transform *parent = h.HandlerComponent().Object().GetTransform().Parent();
	for (const Transform *t = parent; t; t = t->Parent()) {
		for (const auto &c : t->Object().Components()) {
			if (auto *taker = dynamic_cast<PointerHandler *>(c.get());
				taker && c->IsActiveAndEnabled() && taker->TakesDrags() && taker->AcceptsPointer()) {
				return taker;
			}
		}
	}
	return nullptr;
}

// How far a finger travels before a press becomes a drag: a tenth of an inch on a phone.
float DragStartPixels() { return 12.0f * std::max(1.0f, static_cast<float>(Screen::Height()) / 720.0f); }

} // namespace

UiEventSystem &UiEventSystem::Get() {
	static UiEventSystem system;
	return system;
}

UiHit UiEventSystem::HitTest(const Vec2 &screenPos) const { return HitTest(screenPos, ScreenSize()); }

UiHit UiEventSystem::HitTest(const Vec2 &screenPos, const Vec2 &screenSize) const {
	// The walk is back to front, so the last element containing the point is the top-most.
	GameObject *top = nullptr;
	UiLayout::Walk(screenSize, [&](const UiVisit &v) {
		if (v.blocksRaycasts && (!v.clipped || v.clip.Contains(screenPos)) && CatchesPresses(v.object) &&
			v.frame.ScreenRect().Contains(screenPos)) {
			top = &v.object;
		}
	});
	UiHit hit;
	hit.object = top;
	if (top) {
		PointerHandler *h = HandlerAbove(*top);
		hit.handler = h && h->AcceptsPointer() ? h : nullptr;	// on top but locked: swallowed
	}
	return hit;
}

UiEventSystem::Finger *UiEventSystem::Find(int id) {
	for (Finger &f : fingers) {
		if (f.id == id) {
			return &f;
		}
	}
	return nullptr;
}

bool UiEventSystem::Captures(int fingerId) const {
	return std::any_of(fingers.begin(), fingers.end(), [fingerId](const Finger &f) { return f.id == fingerId; });
}

bool UiEventSystem::Alive(PointerHandler *h) { return h && h->HandlerComponent().IsActiveAndEnabled(); }

void UiEventSystem::Process(const std::vector<Touch> &touches) {
	for (const Touch &t : touches) {
		switch (t.phase) {
		case TouchPhase::Began: Press(t.fingerId, t.position); break;
		case TouchPhase::Moved: Drag(t.fingerId, t.position); break;
		case TouchPhase::Stationary: break;
		case TouchPhase::Ended: Release(t.fingerId, t.position); break;
		case TouchPhase::Canceled: Cancel(t.fingerId); break;
		}
	}
}

void UiEventSystem::Press(int fingerId, const Vec2 &position) {
	Cancel(fingerId);	// a finger id reused before its release was seen
	const UiHit hit = HitTest(position);
	if (!hit.handler) {
		return;
	}
	fingers.push_back({ fingerId, hit.handler, position, position });
	PointerEvent e{ fingerId, position, Vec2(0.0f), position };
	hit.handler->OnPointerDown(e);
}

void UiEventSystem::Drag(int fingerId, const Vec2 &position) {
	Finger *f = Find(fingerId);
	if (!f) {
		return;
	}
	if (!Alive(f->handler)) {
		Cancel(fingerId);
		return;
	}
	if (!f->handler->TakesDrags() && glm::length(position - f->pressPosition) > DragStartPixels()) {
		if (PointerHandler *taker = DragTakerAbove(*f->handler)) {
			f->handler->OnPointerCancel();
			f->handler = taker;
			taker->OnPointerDown(PointerEvent{ fingerId, f->pressPosition, Vec2(0.0f), f->pressPosition });
			f->last = f->pressPosition;
		}
	}
	PointerEvent e{ fingerId, position, position - f->last, f->pressPosition };
	f->last = position;
	f->handler->OnDrag(e);
}

void UiEventSystem::Release(int fingerId, const Vec2 &position) {
	Finger *f = Find(fingerId);
	if (!f) {
		return;
	}
	const Finger finger = *f;
	std::erase_if(fingers, [fingerId](const Finger &x) { return x.id == fingerId; });
	if (!Alive(finger.handler)) {
		if (finger.handler) {
			finger.handler->OnPointerCancel();
		}
		return;
	}
	PointerEvent e{ fingerId, position, position - finger.last, finger.pressPosition };
	finger.handler->OnPointerUp(e);
	// A click only when the finger comes up over the element it went down on; the up handler
	// may have hidden it, in which case there is no click either.
	if (Alive(finger.handler) && HitTest(position).handler == finger.handler) {
		finger.handler->OnPointerClick(e);
	}
}

void UiEventSystem::Cancel(int fingerId) {
	Finger *f = Find(fingerId);
	if (!f) {
		return;
	}
	PointerHandler *h = f->handler;
	std::erase_if(fingers, [fingerId](const Finger &x) { return x.id == fingerId; });
	if (h) {
		h->OnPointerCancel();
	}
}

void UiEventSystem::CancelAll() {
	const std::vector<Finger> all = fingers;
	fingers.clear();
	for (const Finger &f : all) {
		if (f.handler) {
			f.handler->OnPointerCancel();
		}
	}
}

void UiEventSystem::Forget(PointerHandler *handler) {
	std::erase_if(fingers, [handler](const Finger &f) { return f.handler == handler; });
}

} // namespace engine
