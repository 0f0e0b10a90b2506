#pragma once
// Scheduler: the delayed calls and resumable routines of every component, run by the frame loop.

#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
	// Delayed calls (game time).
	void				Invoke(Component *owner, std::string_view name, float delay, float interval, std::function<void()> call);
	void				Cancel(const Component *owner, std::string_view name);
	void				CancelAll(const Component *owner);
	bool				IsInvoking(const Component *owner, std::string_view name) const;
	bool				IsInvoking(const Component *owner) const;

	// Routines.
	RoutineId			Start(Component *owner, Routine routine);
	void				Stop(RoutineId id);
	void				StopAll(const Component *owner);
	int					RunningRoutines() const;

	// Frame loop stages.
	void				RunDue();			// delayed calls and routines whose wait is over
	void				RunEndOfFrame();	// routines waiting for the end of the frame
	void				Clear();			// everything goes, without running

	// A component is going away: nothing of it may run again.
	void				Forget(const Component *owner) { CancelAll(owner); StopAll(owner); }

private:
	struct DelayedCall {
		Component *		owner;
		std::string		name;
		double			due;
		float			interval;	// < 0: once
		std::function<void()> call;
		uint64_t		order;
		bool			dead = false;
	};
	struct RoutineEntry {
		RoutineId		id;
		Component *		owner;
		Routine::Handle	handle;
		double			wakeAt = 0.0;
		long			wakeFrame = 0;
		bool			dead = false;
	};

	void				Arm(RoutineEntry &entry);
	bool				Ready(const RoutineEntry &entry) const;
	void				Resume(size_t index);
	void				Sweep();

	std::vector<DelayedCall>	calls;
	std::vector<RoutineEntry>	routines;
	uint64_t			nextOrder = 0;
	RoutineId			nextId = 1;
	int					runDepth = 0;
};

} // namespace engine
