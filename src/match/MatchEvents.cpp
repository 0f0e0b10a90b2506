/*
 * Names match events, stamps them and turns them into log lines. Raise reads the minute and both
 * goal counts from Score at the moment of the call, so a caller that changes the score must update
 * Score first or the event carries the old figures. Listeners subscribe to the single event that
 * Raised returns and may pass what they receive to Describe.
 */
#include "match/MatchEvents.h"

#include "match/Score.h"

#include <fmt/format.h>

namespace match {

const char *ToString(MatchEventKind kind) {
	switch (kind) {
	case MatchEventKind::Goal:			return "GOAL";
	case MatchEventKind::ThrowIn:		return "throw-in";
	case MatchEventKind::Corner:		return "corner";
	case MatchEventKind::GoalKick:		return "goal kick";
	case MatchEventKind::KickOff:		return "kick-off";
	case MatchEventKind::KeeperSave:	return "keeper save";
	case MatchEventKind::Shot:			return "shot";
	case MatchEventKind::Pass:			return "pass";
	case MatchEventKind::Tackle:		return "tackle";
	case MatchEventKind::ReplayStart:	return "replay start";
	case MatchEventKind::ReplayEnd:		return "replay end";
	case MatchEventKind::HalfTime:		return "half time";
	case MatchEventKind::FullTime:		return "full time";
	case MatchEventKind::ChallengeWon:	return "challenge won";
	case MatchEventKind::ChallengeLost:	return "challenge lost";
	}
	// Reached only by a value outside the listed kinds, such as a bad cast.
	return "?";
}

engine::Event<const MatchEvent &> &MatchEvents::Raised() {
	// Built on the first call, so a listener can subscribe during static initialisation, whatever
	// the order of the source files.
	static engine::Event<const MatchEvent &> event;
	return event;
}

void MatchEvents::Raise(MatchEventKind kind, bool userTeam) {
	Raised().Raise(MatchEvent{ kind, userTeam, Score::time, Score::Goal_player, Score::Goal_oplayer });
}

std::string MatchEvents::Describe(const MatchEvent &event) {
	const char *side = event.userTeam ? "user" : "computer";
	switch (event.kind) {
	case MatchEventKind::Goal:
		// The minute is padded to two places, so minute 7 gives "min  7 GOAL user 1-0" and the
		// columns line up.
		return fmt::format("min {:2} GOAL {} {}-{}", event.minute, side, event.userGoals, event.computerGoals);
	case MatchEventKind::HalfTime:
	case MatchEventKind::FullTime:
		return fmt::format("min {:2} {} {}-{}", event.minute, ToString(event.kind), event.userGoals, event.computerGoals);
	case MatchEventKind::KickOff:
	case MatchEventKind::ReplayStart:
	case MatchEventKind::ReplayEnd:
	case MatchEventKind::ChallengeWon:
	case MatchEventKind::ChallengeLost:
		return fmt::format("min {:2} {}", event.minute, ToString(event.kind));
	default:
		return fmt::format("min {:2} {} {}", event.minute, ToString(event.kind), side);
	}
}

} // namespace match
