#pragma once
// FrameLoop: the one loop every run of the game steps its frames with, headless or in a window, a
// single scene or whole matches; what a run needs to see or do around each frame is an observer.
//
// One pass: every observer's BeforeFrame in the order they were added (the hands on the controls
// decide here), the engine's frame, every observer's AfterFrame. The loop ends at the frame bound,
// when the game quits, or when an observer says so.

#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The frame at hand, as the observers see it.
struct LoopFrame {
	int					index = 0;			// frames played before this one
	float				seconds = 0.0f;		// real time this frame steps
	bool				last = false;		// after the frame: no frame follows it
};

// FrameObserver: one thing a run watches or does around every frame.
class FrameObserver {
public:
	enum class Verdict {
		Go,
		LastFrame,		// before a frame: play it as the last; after one: end here
		StopNow			// end without playing the frame at hand (after one: end here)
	};

	virtual				~FrameObserver() = default;
	virtual Verdict		BeforeFrame(const LoopFrame &) { return Verdict::Go; }
	virtual Verdict		AfterFrame(const LoopFrame &) { return Verdict::Go; }
};

// How long each frame steps: a fixed frame time, or the real time since the last frame.
using FrameClock = std::function<float()>;
FrameClock				FixedFrames(int fps);

class FrameLoop {
public:
	// `bound`: frames at most; 0 plays until the game quits or an observer ends the run.
						FrameLoop(engine::Engine &engine, int bound);

	void				Watch(FrameObserver &observer);
	// Plays the frames; the number played.
	int					Run(const FrameClock &clock);
	// One frame of the run, for a host that hands out frames itself (the browser calls back once per
	// display refresh and may not be kept waiting): Run is Step until it returns false. False when
	// the run has ended, the frame at hand played or not; the calls after that play nothing.
	bool				Step(const FrameClock &clock);
	int					Played() const { return played; }
	bool				Ended() const { return ended; }
	// True when the last run ended at its frame bound rather than by a quit or an observer.
	bool				HitBound() const { return hitBound; }

private:
	bool				AllBefore(const LoopFrame &frame, bool &last);
	bool				AllAfter(const LoopFrame &frame);

	engine::Engine &	engine;
	const int			bound;
	std::vector<FrameObserver *> observers;
	int					played = 0;
	bool				ended = false;
	bool				hitBound = false;
};

} // namespace app
