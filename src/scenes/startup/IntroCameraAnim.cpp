#include "scenes/startup/IntroCameraAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wiring.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"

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

void IntroCameraAnim::Start() {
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
	if (beforeLoad) {
		beforeLoad();
	}
	engine::SceneManager::Load(nextScene);
}

} // namespace scenes
