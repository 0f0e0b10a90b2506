#pragma once
// FigureStates: the names of the animator states the game's figures play, so the tables that make
// them (AnimationSets) and the scripts that play them cannot drift apart: a misspelt state is a
// compile error. The names keep the game's own spelling.

namespace looks::states {

// Outfield players (some shared with the keepers, the referee and the taker).
inline constexpr const char Idle2[] = "Idle2";
inline constexpr const char Idle[] = "Idle";
inline constexpr const char Run[] = "Run";
inline constexpr const char pase[] = "pase";
inline constexpr const char shooting[] = "shooting";
inline constexpr const char Fast_turn[] = "Fast_turn";
inline constexpr const char runing_back[] = "runing_back";
inline constexpr const char spin_oponent[] = "spin_oponent";
inline constexpr const char tackle1[] = "tackle1";
inline constexpr const char spin_player[] = "spin_player";
inline constexpr const char tackle[] = "tackle";
inline constexpr const char Throw[] = "throw";		// "throw" is a C++ keyword
inline constexpr const char one_step_back[] = "one_step_back";
inline constexpr const char corner_kick[] = "corner_kick";

// Match keepers.
inline constexpr const char gk_idle[] = "gk_idle";
inline constexpr const char stole_ball[] = "stole_ball";
inline constexpr const char Get_ball_down[] = "Get_ball_down";
inline constexpr const char Get_ball_up[] = "Get_ball_up";
inline constexpr const char pass_hand[] = "pass_hand";
inline constexpr const char gk_jump_left_up[] = "gk_jump_left_up";
inline constexpr const char gk_jump_right_up[] = "gk_jump_right_up";
inline constexpr const char gk_jump_left_down[] = "gk_jump_left_down";
inline constexpr const char gk_jump_right_down[] = "gk_jump_right_down";
inline constexpr const char Jump_up[] = "Jump_up";
inline constexpr const char jump_high[] = "jump_high";
inline constexpr const char Jump_down[] = "Jump_down";

// The shoot-out's taker.
inline constexpr const char Kick_1[] = "Kick_1";

// The shoot-out's keeper.
inline constexpr const char idle[] = "idle";
inline constexpr const char move_left[] = "move left";
inline constexpr const char move_right[] = "move right";
inline constexpr const char save[] = "save";
inline constexpr const char save_center[] = "save center";

// The celebrating scorer.
inline constexpr const char State1[] = "State1";
inline constexpr const char State2[] = "State2";

} // namespace looks::states
