/*
 * Applies a change of roles to the scene: keeper control and its buttons, cameras and see-through
 * materials, the kicker and the kits. The setters take a flag saying what the user does, and some
 * invert it, since the keeper stores computer control and the camera stores the front view. The
 * keeper panel also works on its own: it follows the control event for its buttons and polls the
 * held side every frame. Scene references and shared instances may be null and are then skipped.
 */
#include "penalty/Switches.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "looks/FigureRenderer.h"
#include "engine/render/Material.h"
#include "penalty/ShootAI.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"

namespace penalty {

// ---- the keeper panel ----

void GKHorizontalFlyDebug::Start() {
	controlSubscription = GoalKeeperHorizontalFly::EventChangeIsAIControl.Subscribe([this](bool computer) { ShowButtons(!computer); });
	// The event tells only of later changes, so the present state is read once here; with no
	// keeper yet, the panel starts as if the computer kept goal.
	ShowButtons(GoalKeeperHorizontalFly::share && !GoalKeeperHorizontalFly::share->IsAIControl());
}

void GKHorizontalFlyDebug::OnDestroy() { GoalKeeperHorizontalFly::EventChangeIsAIControl.Unsubscribe(controlSubscription); }

// Changes the control only; the buttons follow when the control event is heard.
void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool userKeeps) {
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->SetIsAIControl(!userKeeps);
	}
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->MoveGKToLeft();
	}
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->MoveGKToRight();
	}
}

// The buttons fire for as long as a finger holds them; the arrow keys and a stick or pad do the
// same. Seen from behind the goal the keeper's own left is the screen's left.
void GKHorizontalFlyDebug::Update() {
	if (!GoalKeeperHorizontalFly::share || GoalKeeperHorizontalFly::share->IsAIControl()) {
		return;
	}
	const int side = HeldSide();
	if (side < 0) {
		OnClick_GKMoveLeft();
	} else if (side > 0) {
		OnClick_GKMoveRight();
	}
}

int GKHorizontalFlyDebug::HeldSide() {
	const float axis = engine::Input::GetAxis("Horizontal");
	// Left is tested first, so holding both sides counts as left. An axis at exactly 0.5 is not
	// yet held.
	if (engine::Input::GetButton(kLeftButton) || axis < -kAxisHeld) {
		return -1;
	}
	if (engine::Input::GetButton(kRightButton) || axis > kAxisHeld) {
		return 1;
	}
	return 0;
}

void GKHorizontalFlyDebug::ShowButtons(bool userKeeps) {
	for (engine::GameObject *button : { _buttonGKLeft, _buttonGKRight, _keepHint }) {
		if (button) {
			button->SetActive(userKeeps);
		}
	}
	if (_buttonShoot) {
		_buttonShoot->SetActive(!userKeeps);
	}
}

// ---- cameras ----

void SwitchCamera::OnToggle_BeGoalKeeper(bool userKeeps) { SetIsFront(!userKeeps); }

void SwitchCamera::SetIsFront(bool front) {
	IsFront = front;
	if (_cameraFront) {
		_cameraFront->SetActive(front);
	}
	if (_cameraBack) {
		_cameraBack->SetActive(!front);
	}
	// From behind the goal the user looks through the net and his own keeper.
	const float alpha = front ? 1.0f : kSeeThrough;
	// The list shares the materials rather than copying them, so whatever else draws with them
	// fades too.
	std::vector<std::shared_ptr<engine::Material>> keeper = { _matGK1, _matGK2, _matGK3 };
	keeper.insert(keeper.end(), _matGKOthers.begin(), _matGKOthers.end());
	for (const auto &m : keeper) {
		if (m) {
			m->color.w = alpha;
			// Alpha and blend mode change together: the 0.4 alpha needs the transparent mode to
			// show, and the front view goes back to opaque.
			m->blend = front ? engine::BlendMode::Opaque : engine::BlendMode::Transparent;
		}
	}
	if (_matGK3) {
		_matGK3->SetShader(front ? "Diffuse" : "Transparent/Diffuse");
	}
	if (_matNetGoal) {
		// The net returns to its own scene alpha, 0.85 by default, not to 1 like the keeper.
		_matNetGoal->color.w = front ? netAlphaFront : kSeeThrough;
	}
}

// ---- the kick ----

void ShootAIDebug::onChange_TestForceGKAI(bool userShoots) {
	if (ShootAI::shareAI) {
		ShootAI::shareAI->willBeShootByUser = userShoots;
	}
}

void ShootAIDebug::OnClick_Shoot() {
	if (ShootAI *ai = ShootAI::shareAI) {
		ai->shoot(ai->_shootDirection, ai->_curveLevel, ai->_difficulty);
	}
}

// ---- kits ----

void ClothChange::SwitchCloth(bool user) {
	if (figure) {
		figure->SetKit(user ? userKit : opponentKit);
		figure->SetNumber(user ? userNumber : opponentNumber);
	}
}

} // namespace penalty
