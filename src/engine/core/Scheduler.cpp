/*
 * Keeps two lists, delayed calls and suspended coroutines, and runs the entries that are due when
 * the frame loop calls RunDue and RunEndOfFrame. Cancelling or finishing only marks an entry dead;
 * Sweep removes it, but while runDepth is above zero it leaves routines in place so that indices
 * and running frames stay valid. A routine cycles through Arm, which notes when its wait ends,
 * Ready, which tests that, and Resume, which runs it to its next wait and arms it again.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Returning from here sends the coroutine to its final suspend point, so the exception does not
// travel on into whoever resumed it.
void Routine::promise_type::unhandled_exception() {
	Log::Error("a routine threw an exception; it is stopped");
}

Routine &Routine::operator=(Routine &&other) noexcept {
	if (this != &other) {
		if (handle) {
			handle.destroy();
		}
		handle = other.handle;
		other.handle = nullptr;
	}
	return *this;
}

Routine::~Routine() {
	if (handle) {
		handle.destroy();
	}
}

// A name already queued gets a second entry instead of being replaced. A call added with no delay
// from inside RunDue still runs in that same pass.
void Scheduler::Invoke(Component *owner, std::string_view name, float delay, float interval, std::function<void()> call) {
	calls.push_back({ owner, std::string(name), Time::PreciseNow() + std::max(0.0f, delay), interval, std::move(call), nextOrder++ });
}

void Scheduler::Cancel(const Component *owner, std::string_view name) {
	for (DelayedCall &c : calls) {
		if (c.owner == owner && c.name == name) {
			c.dead = true;
		}
	}
}

void Scheduler::CancelAll(const Component *owner) {
	for (DelayedCall &c : calls) {
		if (c.owner == owner) {
			c.dead = true;
		}
	}
}

bool Scheduler::IsInvoking(const Component *owner, std::string_view name) const {
	return std::any_of(calls.begin(), calls.end(),
					   [&](const DelayedCall &c) { return !c.dead && c.owner == owner && c.name == name; });
}

bool Scheduler::IsInvoking(const Component *owner) const {
	return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall &c) { return !c.dead && c.owner == owner; });
}

RoutineId Scheduler::Start(Component *owner, Routine routine) {
	// The routine has already run up to its first wait (or to its end).
	if (routine.Done()) {
		// Ids start at 1, so 0 tells the caller there is nothing to stop.
		return 0;
	}
	RoutineEntry entry{ nextId++, owner, routine.Release() };
	Arm(entry);
	routines.push_back(std::move(entry));
	return routines.back().id;
}

void Scheduler::Stop(RoutineId id) {
	for (RoutineEntry &r : routines) {
		if (r.id == id) {
			r.dead = true;
		}
	}
	Sweep();
}

void Scheduler::StopAll(const Component *owner) {
	for (RoutineEntry &r : routines) {
		if (r.owner == owner) {
			r.dead = true;
		}
	}
	Sweep();
}

int Scheduler::RunningRoutines() const {
	return static_cast<int>(std::count_if(routines.begin(), routines.end(), [](const RoutineEntry &r) { return !r.dead; }));
}

void Scheduler::Arm(RoutineEntry &entry) {
	const WaitRequest &w = entry.handle.promise().wait;
	switch (w.kind) {
	case WaitKind::Seconds: entry.wakeAt = Time::PreciseNow() + w.seconds; break;
	case WaitKind::RealSeconds: entry.wakeAt = Time::PreciseUnscaledNow() + w.seconds; break;
	default: entry.wakeFrame = Time::FrameCount(); break;
	}
}

bool Scheduler::Ready(const RoutineEntry &entry) const {
	const WaitRequest &w = entry.handle.promise().wait;
	switch (w.kind) {
	case WaitKind::Seconds: return Time::PreciseNow() >= entry.wakeAt;
	case WaitKind::RealSeconds: return Time::PreciseUnscaledNow() >= entry.wakeAt;
	// Strictly later: a routine that starts waiting in frame 7 is not ready before frame 8.
	case WaitKind::NextFrame: return Time::FrameCount() > entry.wakeFrame;
	case WaitKind::Until: return !w.until || w.until();
	case WaitKind::EndOfFrame: return false;	// handled by RunEndOfFrame
	default: return true;
	}
}

void Scheduler::Resume(size_t index) {
	// Resuming may start or stop routines (the vector may grow), so copy out what is needed.
	Routine::Handle h = routines[index].handle;
	h.resume();
	RoutineEntry &entry = routines[index];
	if (entry.dead) {
		// The routine was stopped while it ran, so it must not be armed again; Sweep destroys its
		// frame once runDepth is back to zero.
		return;
	}
	if (h.done()) {
		entry.dead = true;
	} else {
		Arm(entry);
	}
}

void Scheduler::RunDue() {
	++runDepth;
	// Delayed calls in the order they fall due; a call may add or cancel calls.
	for (;;) {
		const double now = Time::PreciseNow();
		DelayedCall *next = nullptr;
		for (DelayedCall &c : calls) {
			if (!c.dead && c.due <= now && (!next || c.due < next->due || (c.due == next->due && c.order < next->order))) {
				next = &c;
			}
		}
		if (!next) {
			break;
		}
		// Copied because the call may add or cancel entries, which can move or destroy the stored
		// function while it runs.
		std::function<void()> call = next->call;
		if (next->interval >= 0.0f) {
			// Stepping from the old due time keeps the rhythm: due 1.0 with interval 0.5 at time
			// 2.1 runs for 1.0, 1.5 and 2.0, then waits for 2.5. The floor makes an interval of 0
			// move past now, so the loop can end.
			next->due += std::max(next->interval, 0.0001f);
			next->order = nextOrder++;
		} else {
			next->dead = true;
		}
		call();
	}
	// Fixed here, so routines started by a resumed routine wait for the next pass.
	const size_t count = routines.size();
	for (size_t i = 0; i < count; ++i) {
		if (!routines[i].dead && routines[i].handle.promise().wait.kind != WaitKind::EndOfFrame && Ready(routines[i])) {
			Resume(i);
		}
	}
	--runDepth;
	Sweep();
}

void Scheduler::RunEndOfFrame() {
	++runDepth;
	const size_t count = routines.size();
	for (size_t i = 0; i < count; ++i) {
		if (!routines[i].dead && routines[i].handle.promise().wait.kind == WaitKind::EndOfFrame) {
			Resume(i);
		}
	}
	--runDepth;
	Sweep();
}

void Scheduler::Sweep() {
	std::erase_if(calls, [](const DelayedCall &c) { return c.dead; });
	if (runDepth > 0) {
		return;	// a routine is on the stack; its frame must not be destroyed under it
	}
	for (RoutineEntry &r : routines) {
		if (r.dead && r.handle) {
			r.handle.destroy();
			r.handle = nullptr;
		}
	}
	std::erase_if(routines, [](const RoutineEntry &r) { return r.dead; });
}

void Scheduler::Clear() {
	calls.clear();
	for (RoutineEntry &r : routines) {
		r.dead = true;
	}
	Sweep();
}

} // namespace engine
