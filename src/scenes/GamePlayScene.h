#pragma once
// GamePlayScene: builds the match scene "GamePlay": pitch, goals, teams, ball, volumes, referee,
// cameras, the replay rig and the placeholders of the half-time and full-time screens.
//
// Layout (1 unit = 1 m, y up). The pitch is 52 wide (touch lines at x = +-26) and 96 long (goal
// lines at z = +-48). The user's team ("PlayerTeam1", keeper "GoalKeeper") defends the goal at
// z = -48 and attacks the computer's goal at z = +48 (its goal line is tagged "Corner_Oponent")
// in both halves; the second half is a reload of the same layout and the main camera watches from
// the other touch line (x = -25 instead of +25), so the user attacks to the right of the screen in
// the first half and to the left in the second, as if the teams had changed ends.
//
// Each team plays a 1-2-1 diamond (a DEFENDER, two MIDDLER wingers out wide near the touch lines, an
// ATTACKER pivot). The court is about twice a futsal court, so everyone runs at a sprint: automatic
// movement runs at base speed x Speed, the user's team with Speed 5.4 (before the team's upgrades),
// the computer's 6.8, 7.3 or 8.3 on EASY, NORMAL or HARD; the user's controlled player runs at 6.8
// x the difficulty's factor. The difficulty also sets how much of his pace the computer's attacker
// keeps with the ball, from how far out he shoots, how far its passes stray and how quickly its
// keeper steps across onto a shot's line (the table in GamePlayScene.cpp). Each half the user's
// side kicks off, and both sides come out of the dressing room cold. The ball weighs 8 so that the
// restarts' scripted forces (over one 0.02 s step) give a throw of 10 m/s, a corner of 17.5 m/s
// and goal kicks of 12.5 to 30 m/s, and rolls on (drag 0.2) over the hall's floor.
//
// Volumes: each goal's mouth (Goal_Script) lies just behind the line inside the frame; the goal
// line beside, above and behind each goal (Corner_Script, tagged "Corner_Oponent" at z = +48)
// reaches the hall's walls, so no ball leaves the pitch unnoticed; the touch lines (Banda_Script)
// run the whole length. The replay rig, the cameras and the flow screens are added by their own
// builders (replay::BuildReplayRig, match::BuildMatchCameras, flow::BuildMatchFlow); what everything
// looks like (hall, kits, balls, shadows, marker, shot meter) comes from scenes/looks.

#include <string_view>
#include <vector>

namespace engine {
class Scene;
struct SceneStep;
}

namespace scenes {

inline constexpr std::string_view kGamePlay = "GamePlay";
inline constexpr int	kGamePlayIndex = 2;

namespace pitch {
inline constexpr float	kHalfWidth = 26.0f;			// touch lines at x = +-26
inline constexpr float	kHalfLength = 48.0f;		// goal lines at z = +-48
inline constexpr float	kGoalHalfWidth = 3.65f;		// goal mouth 7.3 wide
inline constexpr float	kGoalHeight = 2.4f;
inline constexpr float	kGoalDepth = 1.2f;			// the net behind the line
inline constexpr float	kBallRadius = 0.11f;
inline constexpr float	kBallShadowRadius = 0.16f;
inline constexpr float	kBallMass = 8.0f;			// the restarts' scripted forces give 10-30 m/s
inline constexpr float	kPlayerHeight = 0.086f;		// outfield players' pinned height
inline constexpr float	kKeeperHeight = 0.3f;		// keepers' pinned height
} // namespace pitch

void					BuildGamePlay(engine::Scene &scene);
// The same build in the pieces a background load takes one at a time.
std::vector<engine::SceneStep> PlanGamePlay();

} // namespace scenes
