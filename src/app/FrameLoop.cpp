#include "app/FrameLoop.h"

#include "engine/core/Engine.h"

namespace app {

FrameClock FixedFrames(int fps) {
	const float seconds = 1.0f / static_cast<float>(fps);
	return [seconds] { return seconds; };
}

FrameLoop::FrameLoop(engine::Engine &engine, int bound) : engine(engine), bound(bound) {}

void FrameLoop::Watch(FrameObserver &observer) { observers.push_back(&observer); }

// False when an observer ends the run before this frame; `last` when one wants it to be the last.
bool FrameLoop::AllBefore(const LoopFrame &frame, bool &last) {
	for (FrameObserver *o : observers) {
		const FrameObserver::Verdict v = o->BeforeFrame(frame);
		if (v == FrameObserver::Verdict::StopNow) {
			return false;
		}
		last = last || v == FrameObserver::Verdict::LastFrame;
	}
	return true;
}

// Every observer sees the frame; false when any of them ends the run here.
bool FrameLoop::AllAfter(const LoopFrame &frame) {
	bool go = true;
	for (FrameObserver *o : observers) {
		go = o->AfterFrame(frame) == FrameObserver::Verdict::Go && go;
	}
	return go;
}

int FrameLoop::Run(const FrameClock &clock) {
	played = 0;
	ended = false;
	hitBound = false;
	while (Step(clock)) {
	}
	return played;
}

bool FrameLoop::Step(const FrameClock &clock) {
	if (ended || engine.QuitRequested()) {
		ended = true;
		return false;
	}
	if (bound > 0 && played >= bound) {
		hitBound = true;
		ended = true;
		return false;
	}
	LoopFrame frame;
	frame.index = played;
	frame.seconds = clock();
	bool lastAsked = false;
	if (!AllBefore(frame, lastAsked)) {
		ended = true;
		return false;
	}
	engine.Frame(frame.seconds);
	++played;
	frame.last = lastAsked || engine.QuitRequested() || (bound > 0 && played == bound);
	ended = !AllAfter(frame) || lastAsked;
	return !ended;
}

} // namespace app
