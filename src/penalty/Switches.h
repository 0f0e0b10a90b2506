#pragma once
// Switches: the plain setters the flow turns at each change of roles: who keeps goal (and the two
// keeper buttons), which camera shows (and the see-through keeper and net behind the goal), who
// takes the kick, and which kit each figure wears.

#include "engine/core/Component.h"
#include "looks/KitLook.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
}

namespace looks {
class FigureRenderer;
}

namespace penalty {

class GoalKeeperHorizontalFly;

// The keeper panel: the user's left and right buttons and the hint that they pick the dive, shown
// while the user keeps goal.
class GKHorizontalFlyDebug : public engine::Component {
public:
	static constexpr const char *kLeftButton = "keeper_left";	// the buttons' input names
	static constexpr const char *kRightButton = "keeper_right";
	static constexpr float	kAxisHeld = 0.5f;			// a stick or the arrow keys this far is a held button

	engine::GameObject *	_buttonGKLeft = nullptr;	// scene
	engine::GameObject *	_buttonGKRight = nullptr;	// scene
	engine::GameObject *	_buttonShoot = nullptr;		// scene, optional
	engine::GameObject *	_keepHint = nullptr;		// scene, optional

	void					OnToggle_BeGoalKeeper(bool userKeeps);
	void					OnClick_GKMoveLeft();
	void					OnClick_GKMoveRight();
	// Which way the user holds the keeper now: -1 its left, 1 its right, 0 neither (buttons,
	// arrow keys, a stick or pad alike).
	static int				HeldSide();

protected:
	void					Start() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	void					ShowButtons(bool userKeeps);

	int						controlSubscription = 0;
};

// The front camera behind the shooter, or the back camera behind the goal.
class SwitchCamera : public engine::Component {
public:
	static constexpr float	kSeeThrough = 0.4f;

	engine::GameObject *	_cameraFront = nullptr;		// scene
	engine::GameObject *	_cameraBack = nullptr;		// scene
	std::shared_ptr<engine::Material> _matGK1, _matGK2, _matGK3;	// scene: the keeper's materials
	std::shared_ptr<engine::Material> _matNetGoal;		// scene: the net's
	bool					IsFront = true;

	void					OnToggle_BeGoalKeeper(bool userKeeps);
	void					SetIsFront(bool front);
	// Every other material of the keeper figure fades with the three named ones.
	std::vector<std::shared_ptr<engine::Material>> _matGKOthers;
	float					netAlphaFront = 0.85f;		// scene: the net's own alpha seen from the front
};

// Who takes the kick, and the computer's kick itself.
class ShootAIDebug : public engine::Component {
public:
	void					onChange_TestForceGKAI(bool userShoots);
	void					OnClick_Shoot();
};

// Dresses a figure in the user's kit or the opponent's.
class ClothChange : public engine::Component {
public:
	looks::FigureRenderer *figure = nullptr;			// scene
	looks::KitLook			userKit;					// scene
	looks::KitLook			opponentKit;				// scene
	int						userNumber = 10;
	int						opponentNumber = 9;

	void					SwitchCloth(bool user);
};

} // namespace penalty
