#pragma once
// ReplayHost: the goal replay player as the match sees it.
//
// The match library cannot see the replay library (the replay is built on the match), so the
// records, the recording volumes and the goal mouth reach the replay player through this face.
// The replay player (replay/ReplayPlayer.h) is the one implementation in the game.
//
//   Ekle              a record registers itself once, at its creation
//   RecordCapacity    frames a record keeps (max_lenght, 100)
//   WakeForRecording  a recording volume saw the ball: the player's object is switched on
//   Play              the goal mouth, 2 s after a goal: show the replay of that goal. It always ends
//                     with the match state machine in KICK_OFF, even when nothing was recorded.
//   IsReplaying       a replay is on show. It is paced by rendered frames (about 300 of them), so a
//                     watch on the REPLAY state should not end a replay that is still running.

namespace match {

class ReplayRecord;

class ReplayHost {
public:
	virtual				~ReplayHost() = default;

	virtual void		Ekle(ReplayRecord &rec) = 0;
	virtual int			RecordCapacity() const = 0;
	virtual void		WakeForRecording() = 0;
	virtual void		Play(bool isPlayerGoal) = 0;
	virtual bool		IsReplaying() const = 0;
};

} // namespace match
