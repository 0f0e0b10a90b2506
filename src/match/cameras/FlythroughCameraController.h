#pragma once
// FlythroughCameraController: the keeper-save camera: flies a smooth path in slow motion while a
// goalkeeper's dive is shown, then hands back to the main camera at normal speed.
//
// A dive zone enables this object's camera and calls SlideTo: the flight starts at a random point
// of the first 60 % of the path and eases to its end over 1.5 s of game time with the game at
// 0.35 speed (about 4.3 s of real time). A new slide stops the running one and starts again, so
// the time stays slowed until the last slide ends.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "match/keeper/KeeperSaveCamera.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
}

namespace match {

using engine::Vec3;

class FlythroughCameraController : public engine::Component, public KeeperSaveCamera {
public:
	static constexpr float	kSlowScale = 0.35f;
	static constexpr float	kSlideSeconds = 1.5f;
	static constexpr float	kLatestStart = 0.6f;

	std::vector<engine::Transform *> movePath;	// scene: the flight's points, in order
	std::vector<engine::Transform *> lookPath;	// scene: the points looked at
	engine::Transform *		lookTarget = nullptr;	// scene: moved along lookPath
	float					percentage = 0.0f;		// 0 first point .. 1 last point
	engine::GameObject *	goalkeepercamera = nullptr;	// scene: its camera goes off at the end
	engine::Camera *		MainCamera = nullptr;	// the main camera, taken at creation

	// The argument is not used: every slide eases from a random point to the path's end.
	void					SlideTo(float position) override;
	void					SlidePercentage(float value) { percentage = value; }
	void					slowtime();
	void					normaltime();

	bool					Sliding() const { return engine::Tweens::IsRunning(slide); }

protected:
	void					Awake() override;
	void					Update() override;

private:
	static std::vector<Vec3> PositionsOf(const std::vector<engine::Transform *> &path);

	// The paths' points where the scene put them: they may hang below this camera, which the
	// flight moves, so they are read once at creation.
	std::vector<Vec3>		movePoints;
	std::vector<Vec3>		lookPoints;
	engine::TweenId			slide = engine::kNoTween;
	// Where the last Update put the camera: a flight standing still needs no new pose.
	float					posedAt = -1.0f;
	Vec3					posedPosition = Vec3(0.0f);
};

} // namespace match
