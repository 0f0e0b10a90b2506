/*
 * Sets up and plays one unattended penalty shoot-out, then reports it. PreparePenaltyFlags fills
 * the store before the scene starts; PlayShootOut then runs the frame loop with a watcher that
 * works the controls before each frame and passes on newly judged kicks after it. The watcher
 * writes the running score straight into the caller's result, while the kicks are copied from its
 * recorder once the loop ends.
 */
#include "app/penalty/ShootOutRun.h"

#include "app/FrameLoop.h"
#include "app/autoplay/PenaltyAutoplay.h"
#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "flow/QuickMatch.h"
#include "penalty/PaneltyGamePlay.h"

namespace app {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

void PreparePenaltyFlags(int difficulty) {
	// A time scale left at 0 by an earlier freeze would keep the shoot-out from moving.
	engine::Time::SetScale(1.0f);
	if (difficulty >= 0) {
		GameValues::GameDifficulity = difficulty;
		GameValues::Save();
	}
	const int user = GameValues::SelectedTeam;
	SettingsStore::SetInt(keys::flag_player_no, user);
	const int stored = SettingsStore::GetInt(keys::flag_oplayer_no, -1);
	// A stored opponent is kept only if it is a team number from 0 to kTeamCount - 1 and not the
	// user's own team.
	if (!SettingsStore::HasKey(keys::flag_oplayer_no) || stored == user || stored < 0 || stored >= career::kTeamCount) {
		SettingsStore::SetInt(keys::flag_oplayer_no, flow::DrawOpponent(user));
	}
}

// Allows 240 seconds of frames: at 60 fps that is 14400.
int ShootOutFrameLimit(int fps) { return 240 * fps; }

namespace {

// The hands and eyes of an unattended shoot-out: the penalty autoplay on the controls before each
// frame, the running result read from the flow, each judged kick told as it happens. The frame
// that left the result panel is the shoot-out's last.
class ShootOutWatch : public FrameObserver {
public:
						ShootOutWatch(ShootOutResult &result, uint32_t seed, int fps,
									  const std::function<void(int, const penalty::KickRecord &)> &onKick, const FrameCheck &check)
							: r(result), autoplay(seed), frameSeconds(1.0f / static_cast<float>(fps)), onKick(onKick), check(check) {}

	Verdict				BeforeFrame(const LoopFrame &) override {
							if (engine::Input::Running()) {
								autoplay.Think(engine::Input::Scripted(), frameSeconds);
							}
							// Read after the autoplay has thought but before the frame is played,
							// so the figures are already taken when the press on the result button
							// makes this the last frame.
							ReadFlow();
							return autoplay.PressedResult() ? Verdict::LastFrame : Verdict::Go;
						}
	Verdict				AfterFrame(const LoopFrame &) override {
							// told counts the kicks already passed on, so each is told once, even
							// if several were judged in one frame. The number given is one-based.
							for (; told < recorder.Kicks().size(); ++told) {
								if (onKick) {
									onKick(static_cast<int>(told) + 1, recorder.Kicks()[told]);
								}
							}
							return Verdict::Go;
						}
	const penalty::KickRecorder &Recorder() const { return recorder; }

private:
	void				ReadFlow() {
							// Without a flow instance the last figures read stay in place.
							if (const penalty::PaneltyGamePlay *flow = penalty::PaneltyGamePlay::instance) {
								r.result = flow->Result();
								r.reward = flow->Reward();
								r.playerGoals = flow->PlayerGoals;
								r.opponentGoals = flow->OpponentGoals;
								// Stays true once any result has been seen.
								r.finished = r.finished || !r.result.empty();
							}
						}

	ShootOutResult &	r;
	penalty::KickRecorder recorder;
	PenaltyAutoplay		autoplay;
	const float			frameSeconds;
	// Held by reference, so the caller's function must outlive the watcher.
	const std::function<void(int, const penalty::KickRecord &)> &onKick;
	const FrameCheck &	check;
	size_t				told = 0;
};

} // namespace

ShootOutResult PlayShootOut(engine::Engine &engine, uint32_t seed, int fps, int frameLimit,
							const std::function<void(int, const penalty::KickRecord &)> &onKick, const FrameCheck &afterFrame) {
	// Declared before the watcher, which keeps a reference to it.
	ShootOutResult r;
	ShootOutWatch watch(r, seed, fps, onKick, afterFrame);
	const float startedAt = engine::Time::Now();
	FrameLoop loop(engine, frameLimit);
	loop.Watch(watch);
	r.frames = loop.Run(FixedFrames(fps));
	r.kicks = watch.Recorder().Kicks();
	r.gameSeconds = engine::Time::Now() - startedAt;
	return r;
}

} // namespace app

#include "app/CommandLine.h"
#include "engine/core/Log.h"

namespace app {

int RunShootOutHeadless(engine::Engine &engine, const Options &options) {
	// A frame count given in the options replaces the usual limit. Running out of it is then
	// expected, so the warning below is kept for the default limit.
	const int limit = options.frames > 0 ? options.frames : ShootOutFrameLimit(options.fps);
	const ShootOutResult r = PlayShootOut(engine, options.seed, options.fps, limit, [](int number, const penalty::KickRecord &kick) {
		engine::Log::Info(penalty::KickRecorder::Describe(number, kick));
	});
	if (r.finished) {
		engine::Log::Infof("shoot-out {} {}-{}, reward {}", r.result, r.playerGoals, r.opponentGoals, r.reward);
	} else if (options.frames <= 0) {
		engine::Log::Warningf("The shoot-out did not reach its result within {} frames", limit);
	}
	return 0;
}

} // namespace app
