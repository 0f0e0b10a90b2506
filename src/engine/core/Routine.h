#pragma once
// Routine: a resumable step of game logic written as a C++20 coroutine.
//
//   Routine Blink(Light &l) { for (;;) { l.Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait; later resumptions happen in the frame loop's
// routine stage (or at the end of the frame for WaitEndOfFrame).

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

using RoutineId = uint32_t;

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitRequest {
	WaitKind			kind = WaitKind::None;
	float				seconds = 0.0f;
	std::function<bool()> until;
};

class Routine {
public:
	struct promise_type {
		WaitRequest		wait;
		Routine			get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
		std::suspend_never initial_suspend() noexcept { return {}; }
		std::suspend_always final_suspend() noexcept { return {}; }
		void			return_void() {}
		void			unhandled_exception();
	};
	using Handle = std::coroutine_handle<promise_type>;

						Routine() = default;
	explicit			Routine(Handle h) : handle(h) {}
						Routine(Routine &&other) noexcept : handle(other.handle) { other.handle = nullptr; }
	Routine &			operator=(Routine &&other) noexcept;
						Routine(const Routine &) = delete;
	Routine &			operator=(const Routine &) = delete;
						~Routine();

	bool				Done() const { return !handle || handle.done(); }
	Handle				Release() { Handle h = handle; handle = nullptr; return h; }

private:
	Handle				handle = nullptr;
};

// Awaitables. Each records what the routine waits for; the scheduler resumes it.
struct WaitBase {
	WaitRequest			request;
	bool				await_ready() const noexcept { return false; }
	void				await_suspend(Routine::Handle h) { h.promise().wait = request; }
	void				await_resume() const noexcept {}
};

struct WaitSeconds : WaitBase {
	explicit			WaitSeconds(float s) { request = { WaitKind::Seconds, s, {} }; }
};
struct WaitRealSeconds : WaitBase {
	explicit			WaitRealSeconds(float s) { request = { WaitKind::RealSeconds, s, {} }; }
};
struct WaitFrame : WaitBase {
						WaitFrame() { request = { WaitKind::NextFrame, 0.0f, {} }; }
};
struct WaitEndOfFrame : WaitBase {
						WaitEndOfFrame() { request = { WaitKind::EndOfFrame, 0.0f, {} }; }
};
struct WaitUntil : WaitBase {
	explicit			WaitUntil(std::function<bool()> pred) { request = { WaitKind::Until, 0.0f, std::move(pred) }; }
};

} // namespace engine
