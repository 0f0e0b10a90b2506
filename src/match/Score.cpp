/*
 * Resets the shared match counters, either all of them or just those that belong to one match.
 */
#include "match/Score.h"

#include "engine/core/RunStatics.h"

namespace match {

// Registers Reset with RunStatics, because these statics outlive any scene.
const engine::RunStatics::Registrar kScoreStatics{ "Score", engine::RunStatics::Lifetime::Run, &Score::Reset };

void Score::Reset() {
	Goal_player = 0;
	Goal_oplayer = 0;
	Total_Shoot_Player = 0;
	Total_Shoot_OPlayer = 0;
	Total_Corner_Player = 0;
	Total_Corner_OPlayer = 0;
	Total_Win_Player = 0;
	Total_Win_OPlayer = 0;
	time = 0;
	fTime = 0.0f;
	player_no = 0;
	oplayer_no = 0;
	is_ball_to_goalkeeper = false;
	is_Player_enter_into_goal_area = false;
	is_OPlayer_enter_into_goal_area = false;
	is_menu_play = true;
	is_not_touch_joystick = false;
}

// Goals, clock and flags are left untouched here; only Reset clears them.
void Score::BeginMatch() {
	Total_Shoot_Player = 0;
	Total_Shoot_OPlayer = 0;
	Total_Corner_Player = 0;
	Total_Corner_OPlayer = 0;
}

} // namespace match
