#pragma once
// MatchEvents: one event that every match component raises when something worth telling happens
// (a goal, a restart, a save, the replay); the sounds, the headless log and the autoplay listen.

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace match {

enum class MatchEventKind : int32_t {
	Goal,			// userTeam scored
	ThrowIn,		// userTeam throws
	Corner,			// userTeam takes the corner
	GoalKick,		// userTeam's keeper kicks
	KickOff,		// play restarts from the centre after a goal
	KeeperSave,		// userTeam's keeper gathered the ball or dived
	Shot,			// userTeam shot
	Pass,			// userTeam passed
	Tackle,			// userTeam won the ball from the other side
	ReplayStart,
	ReplayEnd,
	HalfTime,
	FullTime,
	ChallengeWon,
	ChallengeLost
};

struct MatchEvent {
	MatchEventKind		kind;
	bool				userTeam = false;	// the side the event is for (see the kinds)
	int32_t				minute = 0;			// match minute when it happened
	int32_t				userGoals = 0;		// the score just after it
	int32_t				computerGoals = 0;
};

const char *			ToString(MatchEventKind kind);

class MatchEvents {
public:
	static engine::Event<const MatchEvent &> &Raised();
	// Raises an event stamped with the current match minute and score (Score).
	static void			Raise(MatchEventKind kind, bool userTeam);
	// The line the headless run prints for an event, e.g. "min 12 GOAL user 1-0".
	static std::string	Describe(const MatchEvent &event);
};

} // namespace match
