#pragma once
// ReplayHost: the goal replay player as the match sees it.
//
// The match library cannot see the replay library (the replay is built on the match), so the
// records, the recording volumes and the goal mouth reach the replay player through this face.
// The replay player (replay/ReplayPlayer.h) is the one implementation in the game.
//
//   Ekle              a record registers itself once, at its creation
//   RecordCapacity    frames a record keeps (max_lenght, 100)
//   TakesFrame        whether the records append a frame this rendered frame: they record at a fixed
//                     rate of game time (so 100 frames hold the same stretch of play at 30 or 144
//                     frames a second, and in a keeper-save slow motion), and stop a moment after a
//                     goal so the buffer ends with the ball just over the line, not 2 s of net
//   WakeForRecording  a recording volume saw the ball: the player's object is switched on
//   Play              the goal mouth, 2 s after a goal: show the replay of that goal. It always ends
//                     with the match state machine in KICK_OFF, even when nothing was recorded.
//   IsReplaying       a replay is on show (playing or held on the overlay's pause): a watch on the
//                     REPLAY state must not end a replay that is still running.

namespace match {

class ReplayRecord;

class ReplayHost {
public:
	virtual				~ReplayHost() = default;

	virtual void		Ekle(ReplayRecord &rec) = 0;
	virtual int			RecordCapacity() const = 0;
	virtual bool		TakesFrame() = 0;
	virtual void		WakeForRecording() = 0;
	virtual void		Play(bool isPlayerGoal) = 0;
	virtual bool		IsReplaying() const = 0;
};

} // namespace match
