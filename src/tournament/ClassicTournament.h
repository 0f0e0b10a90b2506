#pragma once
// ClassicTournament: the classic menu's small tournament, kept in the shared flags of the store:
// four stages against opponents drawn from teams 0-9 ("group_t_0".."group_t_3"), the stage reached
// in "tounament_status", a drawn tournament marked by "is_tounament_team_set" 1 and a match of it by
// "is_tournament" 2. A won match of it moves the stage on; the fourth win ends it, so the next visit
// draws a new one. A draw or a loss leaves the stage, and the same opponent comes again.
//
// Every stored index is read range-checked: a damaged stage or opponent never indexes a table.

#include <array>

namespace tournament {

inline constexpr int	kClassicStages = 4;
inline constexpr int	kClassicPool = 10;			// opponents come from teams 0-9
inline constexpr int	kClassicMatchFlag = 2;		// "is_tournament" of a classic tournament match

using ClassicOpponents = std::array<int, kClassicStages>;

// Draws four different opponents, none the user's: the first at random, each later one team 0
// when that is still free, else at random (the engine's generator).
ClassicOpponents		DrawClassic(int userTeam);
// Stores a drawn tournament for `userTeam` ("flag_Tplayer_no"), at its first stage. The caller saves.
void					StartClassic(int userTeam, const ClassicOpponents &opponents);
bool					ClassicDrawn();
// The stage reached, 0-3 (a damaged value reads 0).
int						ClassicStage();
// The opponent of a stage, 0-31; -1 for a stage or a stored team out of range.
int						ClassicOpponent(int stage);
// The user's tournament team ("flag_Tplayer_no"), 0-31; -1 when none is stored or it is damaged.
int						ClassicTeam();
// Full time of any match: a won classic tournament match moves the stage on (the fourth ends the
// tournament); the match's flag is spent either way. Anything else is left alone. The caller saves, with
// the match's payment.
void					ClassicFullTime(bool won);
// No classic tournament any more. The caller saves.
void					EndClassic();

} // namespace tournament
