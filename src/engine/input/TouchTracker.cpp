/*
 * Collects finger events between frames as contacts and turns them into touches when Frame is
 * called. The event methods change only positions and flags; Frame works out phase and delta,
 * remembers what it reported and drops contacts whose end was shown.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

// Skips contacts that are ending, so a finger id used again before the next Frame starts a new
// contact.
TouchTracker::Contact *TouchTracker::FindLive(int id) {
	for (Contact &c : contacts) {
		if (c.id == id && !c.ending) {
			return &c;
		}
	}
	return nullptr;
}

const TouchTracker::Contact *TouchTracker::FindLive(int id) const {
	for (const Contact &c : contacts) {
		if (c.id == id && !c.ending) {
			return &c;
		}
	}
	return nullptr;
}

void TouchTracker::Begin(int id, const Vec2 &position) {
	if (Contact *c = FindLive(id)) {
		c->position = position;		// a repeated begin is the same finger
		return;
	}
	// Position and lastReported start out equal.
	contacts.push_back({ id, position, position });
}

void TouchTracker::Move(int id, const Vec2 &position) {
	if (Contact *c = FindLive(id)) {
		c->position = position;
	}
}

void TouchTracker::End(int id, const Vec2 &position) {
	if (Contact *c = FindLive(id)) {
		c->position = position;
		c->ending = true;
	}
}

void TouchTracker::End(int id) {
	if (Contact *c = FindLive(id)) {
		c->ending = true;
	}
}

void TouchTracker::Cancel(int id) {
	if (Contact *c = FindLive(id)) {
		c->ending = true;
		c->canceled = true;
	}
}

void TouchTracker::CancelAll() {
	for (Contact &c : contacts) {
		// A finger already lifted keeps its Ended phase instead of turning into Canceled.
		if (!c.ending) {
			c.ending = true;
			c.canceled = true;
		}
	}
}

void TouchTracker::Clear() { contacts.clear(); }

std::vector<Touch> TouchTracker::Frame() {
	std::vector<Touch> out;
	out.reserve(contacts.size());
	for (Contact &c : contacts) {
		Touch t;
		t.fingerId = c.id;
		t.position = c.position;
		// Tested before ending, so a quick tap gives Began now and Ended on the next call. The
		// delta of a Began touch stays zero.
		if (!c.reported) {
			// Began is always shown, even for a finger already lifted: its end shows next frame.
			t.phase = TouchPhase::Began;
			c.reported = true;
		} else if (c.ending) {
			t.phase = c.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
			t.deltaPosition = c.position - c.lastReported;
		} else {
			t.deltaPosition = c.position - c.lastReported;
			t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
		}
		// Baseline for the next delta: reported at x = 10 and then moved to 14 and 17, a finger
		// shows one delta of 7.
		c.lastReported = c.position;
		out.push_back(t);
	}
	// Contacts whose end has now been shown are gone.
	std::erase_if(contacts, [&](const Contact &c) {
		return c.ending && std::any_of(out.begin(), out.end(), [&](const Touch &t) {
			return t.fingerId == c.id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
		});
	});
	return out;
}

bool TouchTracker::Active(int id) const { return FindLive(id) != nullptr; }

bool TouchTracker::AnyActive() const {
	return std::any_of(contacts.begin(), contacts.end(), [](const Contact &c) { return !c.ending; });
}

} // namespace engine
