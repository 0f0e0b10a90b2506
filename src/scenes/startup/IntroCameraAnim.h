#pragma once
// IntroCameraAnim: the start-up flight: the camera flies its path, the loading screen fades in,
// then the next scene loads through it (its LoadingManager, when it has one).
//
// A flight held until begun waits for Begin (the language panel of a first start closing).
// The path is a cubic Bezier chain (anchor, control, control, anchor, ...) through the positions of
// CameraPath, taken when the flight is created; the camera faces along the path.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Transform;
}

namespace scenes {

class IntroCameraAnim : public engine::Component {
public:
	static constexpr int	kSubdivisions = 10;
	static constexpr float	kFadeSeconds = 1.0f;

	engine::CanvasGroup *	LoadingScreen = nullptr;	// scene: faded in at the end
	std::vector<engine::Transform *> CameraPath;		// scene: the flight's points
	float					AnimationTime = 5.0f;
	engine::PathType		pathMode = engine::PathType::CubicBezier;
	engine::Ease			ease = engine::Ease::InSine;
	std::vector<engine::Vec3> Points;					// CameraPath's positions, taken at creation
	std::string				nextScene = "mainmenu";		// what OnComplete loads
	bool					holdUntilBegun = false;

	void					Begin();
	bool					Flying() const { return flying; }
	void					FadeImage();
	void					OnComplete();

protected:
	void					Awake() override;
	void					Start() override;

private:
	void					Fly();

	bool					begun = false;
	bool					started = false;
	bool					flying = false;
};

} // namespace scenes
