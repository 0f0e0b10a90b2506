/*
 * Runs the start-up flight as a chain of callbacks: the path tween ends in the fade, and the fade
 * ends in loading the next scene. Without a loading screen the fade is skipped and the scene loads
 * directly.
 */
#include "scenes/startup/IntroCameraAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"
#include "menu/LoadingManager.h"

namespace scenes {

void IntroCameraAnim::Awake() {
	engine::CheckWiring(*this, "IntroCameraAnim", { { "CameraPath", CameraPath }, { "LoadingScreen", LoadingScreen } });
	Points.clear();
	for (const engine::Transform *p : CameraPath) {
		if (p) {
			Points.push_back(p->Position());
		}
	}
}

// Start and Begin may come in either order; for a held flight, whichever comes second starts it.
void IntroCameraAnim::Start() {
	started = true;
	if (!holdUntilBegun || begun) {
		Fly();
	}
}

void IntroCameraAnim::Begin() {
	begun = true;
	// Since flying is never cleared, a repeated Begin cannot start a second flight.
	if (started && !flying) {
		Fly();
	}
}

void IntroCameraAnim::Fly() {
	flying = true;
	engine::Tweens::MovePath(GetTransform(), engine::Path(pathMode, Points, kSubdivisions), AnimationTime, true)
		.SetEase(ease)
		.OnComplete([this] { FadeImage(); });
}

void IntroCameraAnim::FadeImage() {
	if (!LoadingScreen) {
		OnComplete();
		return;
	}
	engine::UiTween::Fade(*LoadingScreen, 1.0f, kFadeSeconds).OnComplete([this] { OnComplete(); });
}

void IntroCameraAnim::OnComplete() {
	menu::LoadingManager *loading = LoadingScreen ? LoadingScreen->Object().GetComponent<menu::LoadingManager>() : nullptr;
	if (loading) {
		loading->LoadLevel(nextScene);
	} else {
		engine::SceneManager::Load(nextScene);
	}
}

} // namespace scenes
