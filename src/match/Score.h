#pragma once
// Score: the running match's counters and flags, shared by every match component and the screens.

#include <cstdint>

namespace match {

struct Score {
	static inline int32_t	Goal_player = 0;			// user's goals (copied from the state machine)
	static inline int32_t	Goal_oplayer = 0;			// computer's goals
	static inline int32_t	Total_Shoot_Player = 0;		// user shots taken inside the attacking area
	static inline int32_t	Total_Shoot_OPlayer = 0;	// computer shots released inside the attacking area
	static inline int32_t	Total_Corner_Player = 0;	// goal kicks awarded to the user's keeper
	static inline int32_t	Total_Corner_OPlayer = 0;	// goal kicks awarded to the computer's keeper
	static inline int32_t	Total_Win_Player = 0;		// not used by the match
	static inline int32_t	Total_Win_OPlayer = 0;		// not used by the match
	static inline int32_t	time = 0;					// whole match minutes
	static inline float		fTime = 0.0f;				// match minutes with fraction
	static inline int32_t	player_no = 0;				// not used by the match
	static inline int32_t	oplayer_no = 0;				// not used by the match
	static inline bool		is_ball_to_goalkeeper = false;		// a keeper has gathered the ball
	static inline bool		is_Player_enter_into_goal_area = false;	// a user player is in the attacking area
	static inline bool		is_OPlayer_enter_into_goal_area = false;	// a computer player is in its attacking area
	static inline bool		is_menu_play = true;		// used by the menus and the pause screen
	static inline bool		is_not_touch_joystick = false;	// not used by the match

	// Tests: every field back to its value at program start.
	static void			Reset();
	// A new match starts its shot and goal-kick counts from zero; the second half carries them on.
	static void			BeginMatch();
};

} // namespace match
