/*
 * Runs a short celebration shot on this object's own camera. A goal call switches the view on,
 * dresses and animates the figure and starts a timed return; while isGoal is set, each late update
 * moves the camera and aims it again. The timer and the skip control both end in resetPos, which
 * restores the pose, hides the view and restarts the match.
 */
#include "replay/GoalCelebration.h"

#include "career/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "looks/FigureStates.h"
#include "match/InGameState_Script.h"

namespace replay {

using namespace match;

namespace keys = career::keys;

void replay::Awake() {
	playerClothIndex = engine::SettingsStore::GetInt(keys::flag_player_no, 0);
	OponentClothIndex = engine::SettingsStore::GetInt(keys::flag_oplayer_no, 0);
	// LateUpdate moves this object, so the pose set in the scene is kept for resetPos; the next
	// celebration then starts from the same spot.
	defaultPos = GetTransform().Position();
	defaultRot = GetTransform().Rotation();
	ShowView(false);
}

void replay::ShowView(bool on) {
	if (replayChar) {
		replayChar->SetActive(on);
	}
	if (engine::Camera *camera = Object().GetComponent<engine::Camera>()) {
		camera->SetEnabled(on);
	}
	if (skip) {
		skip->SetActive(on);
	}
	if (menu) {
		menu->SetActive(!on);
	}
}

void replay::isGoalMade(std::string_view team) {
	if (engine::Camera *camera = Object().GetComponent<engine::Camera>()) {
		camera->SetEnabled(true);
	}
	if (skip) {
		skip->SetActive(true);
	}
	if (menu) {
		menu->SetActive(false);
	}
	DressFigure((team == "Player" ? playerClothIndex : OponentClothIndex) + KIT_TEXTURE_OFFSET);
	isGoal = true;
	if (replayChar) {
		replayChar->SetActive(true);
		if (engine::Animator *animator = replayChar->GetComponent<engine::Animator>()) {
			animator->CrossFade(engine::Random::Range(0, 2) == 0 ? looks::states::State1 : looks::states::State2, 0.0f);
		}
	}
	Invoke("resetPos", VIEW_SECONDS, [this] { resetPos(); });
}

// A kit number the texture list does not reach leaves the figure in the kit it wears.
void replay::DressFigure(int kit) {
	if (charRend && charRend->material && kit >= 0 && kit < static_cast<int>(charTex.size())) {
		charRend->material->mainTexture = charTex[static_cast<size_t>(kit)];
	}
}

void replay::LateUpdate() {
	if (!isGoal) {
		return;
	}
	GetTransform().Translate(engine::Vec3(0.0f, 0.0f, GLIDE_PER_FRAME), engine::Space::World);
	if (replayChar) {
		// Aimed after the move, so the figure is centred from the position this frame is drawn
		// from.
		GetTransform().LookAt(replayChar->GetTransform().Position());
	}
}

void replay::resetPos() {
	isGoal = false;
	GetTransform().SetPositionAndRotation(defaultPos, defaultRot);
	ShowView(false);
	if (_inGameState) {
		_inGameState->state = InGameState::KICK_OFF;
	}
}

void replay::skippReplay() {
	// Left pending, the timed call would fire up to 7 s after the goal and force a match already
	// under way back to KICK_OFF.
	CancelInvoke("resetPos");
	resetPos();
}

} // namespace replay
