#pragma once
// MatchSoundCues: plays the match's game sounds when the match tells of its moments: the goal
// sound on a goal, the whistles at half time and full time.
//
// The match raises its events (match/MatchEvents.h) without knowing the sound manager; this
// component listens while its scene lives. The win and lose jingles of the result panels are played
// by the panels themselves (Next_half), once each, so a lost challenge is not heard twice.

#include "engine/core/Component.h"

namespace match {
struct MatchEvent;
}

namespace flow {


class MatchSoundCues : public engine::Component {
protected:
	void					Awake() override;
	void					OnDestroy() override;

private:
	static void				Play(const match::MatchEvent &event);

	int						subscription = 0;
};

} // namespace flow
