#pragma once
// GoalKeeperLevel: the keeper's fourteen levels (reach of the dive, walking speed) and the switch
// between them; level 13 is the keeper in the user's hands. GoalKeeperRootMotion walks the keeper
// along the line at the level's speed while it steps.
//
// Switching to 13 and back restores the computer keeper's level: 13 is never remembered as the
// previous level. A level outside 0-13 changes nothing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/anim/AnimatorController.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Animator;
}

namespace penalty {

struct LevelGK {
	float					_responsive = 1.0f;		// shown on a tuning panel only
	float					_moveSpeed = 1.0f;
	float					_flyDistance = 0.5f;

							LevelGK() = default;
							LevelGK(float responsive, float flyDistance, float moveSpeed)
								: _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

class GoalKeeperLevel : public engine::Component {
public:
	static constexpr int	kLevelCount = 14;
	static constexpr int	kUserLevel = kLevelCount - 1;

	static inline GoalKeeperLevel *share = nullptr;
	static inline engine::Event<const LevelGK &, int> EventChangeLevel;

	std::array<LevelGK, kLevelCount> _levels;
	std::vector<engine::AnimatorControllerPtr> _animatorControllers;		// scene: per level (one may serve all)
	std::vector<engine::AnimatorControllerPtr> _animatorControllerClones;
	engine::Animator *		_animator = nullptr;		// scene: the keeper's
	engine::Animator *		_animatorClone = nullptr;	// scene: the measuring copy's, if any
	int						_level = 0;
	int						_previousLevel = 0;

							GoalKeeperLevel();

	void					setLevel(int level);
	std::optional<LevelGK>	getLevelGK(int level) const;
	int						getMaxLevel() const { return kLevelCount - 1; }
	void					setGKControlByHuman() { setLevel(kUserLevel); }
	void					setGKPreviousLevel() { setLevel(_previousLevel); }

	// How much later than its save takes a keeper of a level reacts: 0.3 at 0, 0.7 at 1, else 1.
	static float			DelayFactor(int level);

protected:
	void					Awake() override;
	void					OnDestroy() override;
};

class GoalKeeperRootMotion : public engine::Component {
public:
	engine::Animator *		_animator = nullptr;		// scene
	std::optional<LevelGK>	_levelGK;
	float					baseSpeed = 0.4f;
	bool					_shouldMove = true;
	float					mouthHalfWidth = 3.3f;		// scene: the keeper's feet stay inside the goal mouth

protected:
	void					Start() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	int						levelSubscription = 0;
};

} // namespace penalty
