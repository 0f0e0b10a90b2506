#pragma once
// GoalKeeperUserDive: the dive of the keeper in the user's hands. The user picks the side: the one
// held as the ball is struck, or the first one held after it; once picked it stands for the kick.
// The keeper dives to a point of his own on that side, never to the ball's line, so a wrong pick
// lets the kick in and a right one may keep it out.
//
// The keeper times the dive himself, as he does the computer's (the moment the ball comes within
// his save's lead), so a guess made at the kick dives as well as a ball read in flight. A side
// picked after that moment dives at once from the start of the save, with no time made up: late,
// and the later the less it covers. Nothing picked: he stays in the middle and blocks what comes
// at him once the ball is a block's lead away.

namespace penalty {

class GoalKeeperUserDive {
public:
	enum class State {
		Set,		// no kick in flight
		Reading,	// the ball is struck, no side picked
		Picked,		// a side picked, the dive not yet started
		Dived,		// the dive (or the block) has started
	};
	// What the keeper does this physics step.
	enum class Move {
		Wait,
		DiveOnTime,		// the save, started as the keeper times it
		DiveLate,		// the save from its start: the side came after the keeper's moment
		Block,			// the middle block from its start
	};

	// Seconds before the ball arrives that the middle block starts: about what it takes to get
	// the hands in the way.
	static constexpr float	kBlockLead = 0.3f;

	void					Reset();
	// The ball is struck; `held` is the side held then (-1 the keeper's own left, 1 his right, 0 none).
	void					Kick(int held);
	// Heard every physics step while the ball flies: the first side held is the pick.
	void					Hear(int held);
	// What to do with `timeLeft` seconds until the ball reaches the goal and the keeper's `lead`.
	Move					Decide(float timeLeft, float lead);
	// Where along the line he dives for from `keeperX`, `reach` aside on the picked side: fixed
	// once he goes.
	float					DiveX(float keeperX, float reach);

	State					CurrentState() const { return state; }
	int						Side() const { return side; }

private:
	State					state = State::Set;
	int						side = 0;
	bool					pastMoment = false;		// the keeper's moment came with no side picked
	float					diveX = 0.0f;
};

} // namespace penalty
