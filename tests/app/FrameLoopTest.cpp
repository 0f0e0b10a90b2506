// The one frame loop every runner plays: observers in order around each frame, and the ways a run
// ends (its bound, an observer before or after a frame, the game quitting).

#include "app/FrameLoop.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using app::FrameObserver;
using app::LoopFrame;
using Verdict = FrameObserver::Verdict;

// Writes what it sees into a shared trace and answers as told at one frame.
class Scripted : public FrameObserver {
public:
						Scripted(std::string name, std::vector<std::string> &trace) : name(std::move(name)), trace(trace) {}

	Verdict				BeforeFrame(const LoopFrame &f) override {
							trace.push_back(name + ".before" + std::to_string(f.index));
							return f.index == atFrame && before ? *before : Verdict::Go;
						}
	Verdict				AfterFrame(const LoopFrame &f) override {
							trace.push_back(name + ".after" + std::to_string(f.index) + (f.last ? "!" : ""));
							return f.index == atFrame && after ? *after : Verdict::Go;
						}

	int					atFrame = -1;
	std::optional<Verdict> before;
	std::optional<Verdict> after;

private:
	std::string			name;
	std::vector<std::string> &trace;
};

TEST(FrameLoop, ObserversSeeEachFrameInOrderAndEndTheRunAsTheyAsk) {
	struct Case {
		const char *	what;
		int				bound;
		int				atFrame;
		std::optional<Verdict> before;
		std::optional<Verdict> after;
		int				played;
		std::vector<std::string> tail;		// the trace's last entries
	};
	const std::vector<Case> cases = {
		{ "the bound ends it, its last frame marked", 2, -1, {}, {}, 2,
		  { "a.before1", "b.before1", "a.after1!", "b.after1!" } },
		{ "stop before a frame: it is not played", 0, 1, Verdict::StopNow, {}, 1,
		  { "a.after0", "b.after0", "a.before1" } },
		{ "a last frame asked for before it: played, then the end", 0, 1, Verdict::LastFrame, {}, 2,
		  { "a.before1", "b.before1", "a.after1!", "b.after1!" } },
		{ "stop after a frame: every observer still sees it", 0, 2, {}, Verdict::StopNow, 3,
		  { "a.before2", "b.before2", "a.after2", "b.after2" } },
	};
	// Each case is played by Run and again one Step at a time, as the browser hands out frames:
	// both see the same frames and end alike, and a Step after the end plays nothing.
	for (const Case &c : cases) {
		std::vector<std::string> runTrace;
		for (const bool stepped : { false, true }) {
			SCOPED_TRACE(std::string(c.what) + (stepped ? ", stepped" : ""));
			testkit::HeadlessEngine eng;
			std::vector<std::string> trace;
			Scripted a("a", trace);
			Scripted b("b", trace);
			a.atFrame = c.atFrame;
			a.before = c.before;
			a.after = c.after;
			app::FrameLoop loop(eng.Get(), c.bound);
			loop.Watch(a);
			loop.Watch(b);
			if (stepped) {
				int calls = 0;
				while (loop.Step(app::FixedFrames(60)) && ++calls < 100) {
				}
				EXPECT_TRUE(loop.Ended());
				EXPECT_FALSE(loop.Step(app::FixedFrames(60)));
				EXPECT_EQ(loop.Played(), c.played);
				EXPECT_EQ(trace, runTrace);
			} else {
				EXPECT_EQ(loop.Run(app::FixedFrames(60)), c.played);
				runTrace = trace;
			}
			EXPECT_EQ(loop.HitBound(), c.bound > 0);
			ASSERT_GE(trace.size(), c.tail.size());
			EXPECT_EQ(std::vector<std::string>(trace.end() - static_cast<long>(c.tail.size()), trace.end()), c.tail);
			EXPECT_EQ(engine::Time::FrameCount(), c.played);
		}
	}
}

// A quit asked for during a frame makes it the last, as a window closing does.
class Quitter : public FrameObserver {
public:
	explicit			Quitter(engine::Engine &engine) : engine(engine) {}
	Verdict				BeforeFrame(const LoopFrame &f) override {
							if (f.index == 3) {
								engine.Quit();
							}
							return Verdict::Go;
						}
	Verdict				AfterFrame(const LoopFrame &f) override {
							lastSeen = f.last;
							return Verdict::Go;
						}
	bool				lastSeen = false;

private:
	engine::Engine &	engine;
};

TEST(FrameLoop, AQuitEndsTheRunAfterItsFrameWithThatFrameMarkedLast) {
	testkit::HeadlessEngine eng;
	Quitter quitter(eng.Get());
	app::FrameLoop loop(eng.Get(), 0);
	loop.Watch(quitter);
	EXPECT_EQ(loop.Run(app::FixedFrames(30)), 4);
	EXPECT_TRUE(quitter.lastSeen);
	EXPECT_FALSE(loop.HitBound());
	EXPECT_NEAR(engine::Time::UnscaledNow(), 4.0f / 30.0f, 1e-5f);
}

} // namespace
