#pragma once
// TouchTracker: turns one source's raw finger events into touches with phases and deltas.
//
// A finger that goes down and up between two frames still shows Began in one frame and Ended in
// the next, so no tap is lost. Ended and Canceled touches are reported for exactly one frame.

#include "engine/input/Touch.h"

#include <vector>

namespace engine {

class TouchTracker {
public:
	void				Begin(int id, const Vec2 &position);
	void				Move(int id, const Vec2 &position);
	void				End(int id, const Vec2 &position);
	void				End(int id);		// at its last position
	void				Cancel(int id);
	void				CancelAll();
	void				Clear();

	// The touches of this frame (call once per frame); advances the phases.
	std::vector<Touch>	Frame();
	bool				Active(int id) const;
	bool				AnyActive() const;

private:
	struct Contact {
		int				id;
		Vec2			position;
		Vec2			lastReported;
		bool			reported = false;	// Began has been shown
		bool			ending = false;
		bool			canceled = false;
	};
	Contact *			FindLive(int id);
	const Contact *		FindLive(int id) const;

	std::vector<Contact> contacts;		// in begin order
};

} // namespace engine
