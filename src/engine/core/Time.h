#pragma once
// Time: the clock every timed thing in a scene reads, scaled by the global time scale.

namespace engine {

class Time {
public:
	// The clock a scene gets unless it declares its own (SceneManager's SceneTiming).
	static constexpr float kDefaultFixedDelta = 0.02f;
	static constexpr float kDefaultMaximumDelta = 0.3333333f;

	// Scaled frame time; inside a fixed step it is the fixed step.
	static float		Delta();
	static float		UnscaledDelta();
	static float		SmoothDelta();
	static float		FixedDelta();
	static float		Now();				// scaled seconds since the engine started
	static float		UnscaledNow();		// real seconds since the engine started
	static float		FixedNow();
	// The same clocks at full precision, for timers: a float clock loses milliseconds after hours of
	// play and stops advancing after days (a soak, a game left running).
	static double		PreciseNow();
	static double		PreciseUnscaledNow();
	static float		Scale();
	static float		MaximumDelta();
	static long			FrameCount();
	static bool			InFixedStep();

	// Zero freezes everything timed: frame time, delayed calls, game-time routines, physics.
	static void			SetScale(float scale);
	static void			SetFixedDelta(float seconds);
	static void			SetMaximumDelta(float seconds);

	// Called by the frame loop only.
	static void			BeginFrame(float realSeconds);
	static float		TakeFixedSteps();	// scaled time this frame contributes to the fixed-step accumulator
	static void			EnterFixedStep();
	static void			LeaveFixedStep();
	static void			Reset();
};

} // namespace engine
