/*
 * Tallies match events as they are raised and, once a frame, looks at the match's state for stalls
 * and freezes. The events arrive through a subscription held for the object's lifetime; Watch must
 * be called after each frame for the stall and freeze figures to move. PrintSummary then puts both
 * sources into one line.
 */
#include "app/autoplay/MatchReport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"

namespace app {

using match::MatchEventKind;

// The kind is used directly as an index into the 16 counters, so ChallengeLost has to stay the
// last kind for this check to cover them all.
static_assert(static_cast<size_t>(MatchEventKind::ChallengeLost) < 16, "MatchReport counts every kind");

MatchReport::MatchReport() {
	// The handler captures this, which is why the destructor unsubscribes and copying is deleted.
	subscription = match::MatchEvents::Raised().Subscribe([this](const match::MatchEvent &e) { OnEvent(e); });
}

MatchReport::~MatchReport() { match::MatchEvents::Raised().Unsubscribe(subscription); }

void MatchReport::OnEvent(const match::MatchEvent &event) {
	counts[static_cast<size_t>(event.kind)] += 1;
	if (event.kind == MatchEventKind::FullTime || event.kind == MatchEventKind::ChallengeWon ||
		event.kind == MatchEventKind::ChallengeLost) {
		fullTime = true;
	}
	// Passes and tackles are too many to list; the summary counts them.
	if (event.kind != MatchEventKind::Pass && event.kind != MatchEventKind::Tackle) {
		engine::Log::Info(match::MatchEvents::Describe(event));
	}
}

void MatchReport::Watch(float) {
	const match::InGameState_Script *match = match::FindMatchState();
	if (!match) {
		return;
	}
	sawMatch = true;
	if (match->state != match::InGameState::PLAYING) {
		longestStop = std::max(longestStop, match->TimeInState());
		// One warning per stoppage: the flag clears only once play resumes, so passing from one
		// stopped state straight to another adds no second stall.
		if (match->TimeInState() > kStallSeconds && !stallReported) {
			engine::Log::Warningf("Play stands in {} for {:.0f} s", match::ToString(match->state), match->TimeInState());
			stallReported = true;
			++stalls;
		}
	} else {
		stallReported = false;
	}
	// Only an unbroken run of frozen frames counts; one moving frame starts it again from 0.
	frozenFrames = engine::Time::Scale() == 0.0f ? frozenFrames + 1 : 0;
}

void MatchReport::PrintSummary() const {
	if (!sawMatch) {
		return;
	}
	engine::Log::Infof("minute {} score {}-{}: shots {}, passes {}, tackles {}, saves {}, throw-ins {}, corners {}, "
					   "goal kicks {}, replays {}, longest stop {:.1f} s",
					   match::Score::time, match::Score::Goal_player, match::Score::Goal_oplayer, Count(MatchEventKind::Shot),
					   Count(MatchEventKind::Pass), Count(MatchEventKind::Tackle), Count(MatchEventKind::KeeperSave),
					   Count(MatchEventKind::ThrowIn), Count(MatchEventKind::Corner), Count(MatchEventKind::GoalKick),
					   Count(MatchEventKind::ReplayStart), longestStop);
}

} // namespace app
