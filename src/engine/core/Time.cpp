/*
 * Holds the one clock behind Time's static functions and moves it in BeginFrame. Real time is
 * capped and scaled into the game delta, which adds up in now, while unscaledNow takes the full
 * real time. Between EnterFixedStep and LeaveFixedStep, Delta and PreciseNow answer from the fixed
 * clock instead, so code called inside a step reads step time through the same functions.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
	float delta = 0.0f;
	float unscaledDelta = 0.0f;
	float smoothDelta = 0.0f;
	double now = 0.0;
	double unscaledNow = 0.0;
	double fixedNow = 0.0;
	float scale = 1.0f;
	float fixedDelta = Time::kDefaultFixedDelta;
	float maximumDelta = Time::kDefaultMaximumDelta;
	long frameCount = 0;
	bool inFixedStep = false;
};

Clock &C() {
	static Clock clock;
	return clock;
}

} // namespace

float Time::Delta() { return C().inFixedStep ? C().fixedDelta : C().delta; }
float Time::UnscaledDelta() { return C().unscaledDelta; }
float Time::SmoothDelta() { return C().smoothDelta; }
float Time::FixedDelta() { return C().fixedDelta; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::UnscaledNow() { return static_cast<float>(C().unscaledNow); }
float Time::FixedNow() { return static_cast<float>(C().fixedNow); }
double Time::PreciseNow() { return C().inFixedStep ? C().fixedNow : C().now; }
double Time::PreciseUnscaledNow() { return C().unscaledNow; }
float Time::Scale() { return C().scale; }
float Time::MaximumDelta() { return C().maximumDelta; }
long Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixedStep; }

void Time::SetScale(float scale) { C().scale = std::max(0.0f, scale); }
void Time::SetFixedDelta(float seconds) { C().fixedDelta = std::max(0.0001f, seconds); }
// The floor is the fixed step in force at this moment, so set the fixed step first when changing
// both.
void Time::SetMaximumDelta(float seconds) { C().maximumDelta = std::max(C().fixedDelta, seconds); }

// The cap comes before the scale: 0.5 real seconds with a maximum of 0.25 and scale 2 give a delta
// of 0.5.
void Time::BeginFrame(float realSeconds) {
	Clock &c = C();
	c.unscaledDelta = std::max(0.0f, realSeconds);
	c.unscaledNow += c.unscaledDelta;
	// The maximum frame step keeps one long stall from becoming a burst of catch-up steps.
	c.delta = std::min(c.unscaledDelta, c.maximumDelta) * c.scale;
	c.now += c.delta;
	// Exponential smoothing as engines report it: steady under one-frame hitches.
	c.smoothDelta = c.frameCount == 0 ? c.delta : c.smoothDelta + (c.delta - c.smoothDelta) * 0.2f;
	++c.frameCount;
}

float Time::TakeFixedSteps() { return C().delta; }

void Time::EnterFixedStep() {
	C().inFixedStep = true;
	// Advanced on entry, so after a reset the first default step reads 0.02.
	C().fixedNow += C().fixedDelta;
}

void Time::LeaveFixedStep() { C().inFixedStep = false; }

void Time::Reset() { C() = Clock{}; }

} // namespace engine
