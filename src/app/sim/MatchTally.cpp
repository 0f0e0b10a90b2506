#include "app/sim/MatchTally.h"

#include "match/InGameState_Script.h"

namespace app {

using match::MatchEventKind;

MatchTally::MatchTally() {
	subscription = match::MatchEvents::Raised().Subscribe([this](const match::MatchEvent &e) { Count(e); });
}

MatchTally::~MatchTally() { Stop(); }

void MatchTally::Stop() {
	if (subscription) {
		match::MatchEvents::Raised().Unsubscribe(subscription);
		subscription = 0;
	}
}

void MatchTally::Count(const match::MatchEvent &e) {
	switch (e.kind) {
	case MatchEventKind::Goal:			goals.push_back({ e.minute, e.userTeam }); break;
	case MatchEventKind::Shot:			(e.userTeam ? shotsPlayer : shotsOpponent) += 1; break;
	case MatchEventKind::ThrowIn:		throwIns += 1; break;
	case MatchEventKind::Corner:		corners += 1; break;
	case MatchEventKind::GoalKick:		(e.userTeam ? goalKicksPlayer : goalKicksOpponent) += 1; break;
	case MatchEventKind::KeeperSave:	saves += 1; break;
	case MatchEventKind::ReplayStart:	replays += 1; break;
	case MatchEventKind::HalfTime:		halftimeAt = match::InGameState_Script::timer; break;
	case MatchEventKind::FullTime:		fulltimeAt = match::InGameState_Script::timer; break;
	default:							break;
	}
}

} // namespace app
