/*
 * Turns goal, half-time and full-time events into sound manager calls, from the subscription made
 * in Awake until OnDestroy drops it.
 */
#include "flow/MatchSoundCues.h"

#include "match/MatchEvents.h"
#include "sound/Sound_Manager.h"

namespace flow {

using namespace match;

void MatchSoundCues::Awake() {
	subscription = MatchEvents::Raised().Subscribe([](const MatchEvent &event) { Play(event); });
}

void MatchSoundCues::OnDestroy() {
	MatchEvents::Raised().Unsubscribe(subscription);
	subscription = 0;
}

void MatchSoundCues::Play(const MatchEvent &event) {
	// Looked up again for each event, so nothing is cached across scenes; with no manager the
	// event passes in silence.
	sound::Sound_Manager *sound = sound::Sound_Manager::instance;
	if (!sound) {
		return;
	}
	switch (event.kind) {
	case MatchEventKind::Goal:		sound->PlayGoalSound(); break;
	case MatchEventKind::HalfTime:	sound->MatchHalfWistle(); break;
	case MatchEventKind::FullTime:	sound->MatchFullWistle(); break;
	default:						break;
	}
}

} // namespace flow
