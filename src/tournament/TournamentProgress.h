#pragma once
// TournamentProgress: a tournament's course in the career record: the stored draw, the next
// opponent, a won tournament match moving the stage on, and the end after the third win.
//
// The Part of the career that holds it is GameValues (TournamentStatus, TournamentStage,
// IsTournamentMatch, Group1-Group4, GroupOpponentID). A draw or a loss leaves the stage where it
// is, so the same opponent comes again; the third win wins the tournament, pays its prize and
// ends it, so the next visit draws a new one.

#include "tournament/TournamentDraw.h"

namespace tournament {

inline constexpr int	kTournamentPrize = 300;		// paid once, on the third win

enum class WinOutcome {
	NotATournamentMatch,
	NextOpponent,			// the stage moved on
	TournamentWon			// the third win: prize paid, tournament over
};

bool					Running();
// The draw the career holds (tabs from Group1-Group4, the opponents).
Draw					StoredDraw();
void					StoreDraw(const Draw &draw);
// The team the user meets next; -1 when no opponent is left (a finished or damaged stage).
int						NextOpponent();
// The full-time panel's part for a won match. Changes the record only; the caller saves.
WinOutcome				RecordWin();
// No tournament: status, stage and the tournament-match flag back to 0. The caller saves.
void					End();
// True once after a tournament was won (the menu's panel that says so); in memory for the run.
bool					TakeWonNotice();
void					ResetStatics();

} // namespace tournament
