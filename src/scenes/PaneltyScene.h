#pragma once
// PaneltyScene: builds the penalty shoot-out scene "Panelty": the goal with its net, posts,
// frame points and zones at one end of the hall, the spot, the ball, the taker and the keeper in
// their kits, the two cameras, the score display with five kick icons a side, the keeper's two
// buttons, the pause and result panels, the effects and the sounds.
//
// Layout (1 unit = 1 m, y up): the goal line runs along x at z = 0 with the goal centre at the
// origin and the net behind it (+z); the spot is at (0.201, -15.24), so kicks travel towards +z.
// The hall is the match's, shifted so its +z goal stands here. The scene runs its physics at
// 0.008 s a step (the fast ball against thin posts) with frame steps of at most 0.2 s.

#include "engine/core/SceneManager.h"

#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kPanelty = "Panelty";
inline constexpr int	kPaneltyIndex = 3;
inline constexpr engine::SceneTiming kPaneltyTiming = { 0.008f, 0.2f };

namespace spot {
inline constexpr float	kGoalHalfWidth = 3.65f;
inline constexpr float	kGoalHeight = 2.4f;
inline constexpr float	kGoalDepth = 1.2f;
inline constexpr float	kBallRadius = 0.11f;
inline constexpr float	kKeeperLine = -0.5f;
} // namespace spot

// The shoot-out's tuning by difficulty (0 EASY, 1 NORMAL, 2 HARD): the computer keeper's level
// and how close to the post, how bent and how true the computer's kicks go.
struct PenaltyDifficulty {
	int					keeperLevel;
	float				takerDifficulty;
	float				takerCurveLevel;
	float				takerMishit;
};
PenaltyDifficulty		PenaltyDifficultyFor(int difficulty);

void					BuildPanelty(engine::Scene &scene);

} // namespace scenes
