#pragma once
// MatchTally: the figures of one whole match, counted from the match's own events as they are
// raised and from the ball after every frame (both halves; the tally outlives the scene reload
// between them).
//
// What the figures mean, so that they can be trusted beside the career's own counters:
//   shots        every shot released, wherever it was taken from
//   on target    a shot whose flight, as it leaves the foot, crosses the goal line inside the frame
//   saves        a shot on target that the defending keeper went for (a gather or a dive) and that
//                did not go in: the next shot, a restart or 3 s of play without a goal settle it
//   keeper acts  every gather and dive, saves or not
//   passes       released; completed when the next player to own the ball is a team-mate
//   tackles      the ball won from the other side's feet
//   possession   the share of the seconds of open play the user's side had the ball, of those
//                either side had it
//   game plan    the seconds of open play the computer spent in each stance

#include "app/FrameLoop.h"
#include "match/MatchEvents.h"
#include "match/plan/GamePlan.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace match {
class InGameState_Script;
}

namespace app {

struct GoalRecord {
	int					minute = 0;
	bool				userTeam = false;
	float				halfSeconds = 0.0f;		// seconds of play into its half
};

// One side's figures.
struct SideTally {
	int					shots = 0;
	int					shotsOnTarget = 0;
	int					saves = 0;				// made by this side's keeper
	int					keeperActions = 0;		// this side's keeper's gathers and dives
	int					passes = 0;
	int					passesCompleted = 0;
	int					tackles = 0;
	int					goalKicks = 0;			// taken by this side's keeper
	float				possessionSeconds = 0.0f;
};

class MatchTally : public FrameObserver {
public:
	static constexpr float	SHOT_SETTLES_AFTER = 3.0f;	// seconds of play

						MatchTally();
						~MatchTally() override;
						MatchTally(const MatchTally &) = delete;
	MatchTally &		operator=(const MatchTally &) = delete;

	// Events after this are not counted (the match is over once its result panel is left).
	void				Stop();
	Verdict				AfterFrame(const LoopFrame &frame) override;

	// The user's share of the possession, 0..1 (0.5 when nobody ever had the ball).
	float				PossessionShare() const;
	const SideTally &	Side(bool user) const { return user ? player : opponent; }
	float				StanceSeconds(match::Stance stance) const { return stanceSeconds[static_cast<size_t>(stance)]; }

	std::vector<GoalRecord> goals;
	SideTally			player;
	SideTally			opponent;
	int					throwIns = 0;
	int					corners = 0;
	int					replays = 0;
	float				halftimeAt = -1.0f;			// seconds of play on the match clock; -1: never
	float				fulltimeAt = -1.0f;

private:
	// A shot not yet settled as a goal, a save or neither.
	struct PendingShot {
		bool			open = false;
		bool			user = false;
		bool			onTarget = false;
		bool			keeperWent = false;
		float			at = 0.0f;
	};
	// A pass until the next owner of the ball shows whether it arrived.
	struct PendingPass {
		bool			open = false;
		bool			user = false;
		engine::GameObject *passer = nullptr;
	};

	void				Count(const match::MatchEvent &event);
	void				OnShot(bool user);
	void				SettleShot();
	void				WatchBall(const match::InGameState_Script &state);
	void				WatchGamePlan(const match::InGameState_Script &state);
	SideTally &			SideOf(bool user) { return user ? player : opponent; }
	static float		PlayClock();

	PendingShot			shot;
	PendingPass			pass;
	std::array<float, 4> stanceSeconds{};
	engine::GameObject *lastOwner = nullptr;
	float				halfStartedAt = 0.0f;
	int					subscription = 0;
};

} // namespace app
