/*
 * A slide is split in two: a tween changes nothing but percentage, and Update turns that fraction
 * into a position on the move curve and a look point on the other. The tween's start and
 * completion callbacks switch the main camera off and on and change the game's time scale around
 * the flight.
 */
#include "match/cameras/FlythroughCameraController.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/tween/Path.h"

namespace match {

// Null entries are dropped and the order of the rest is kept, so the curve simply runs through the
// remaining points.
std::vector<Vec3> FlythroughCameraController::PositionsOf(const std::vector<engine::Transform *> &path) {
	std::vector<Vec3> points;
	for (const engine::Transform *p : path) {
		if (p) {
			points.push_back(p->Position());
		}
	}
	return points;
}

void FlythroughCameraController::Awake() {
	engine::CheckWiring(*this, "FlythroughCameraController", { { "movePath", movePath }, { "lookPath", lookPath },
		{ "lookTarget", lookTarget }, { "goalkeepercamera", goalkeepercamera } });
	MainCamera = engine::Camera::Main();
	percentage = 0.0f;
	movePoints = PositionsOf(movePath);
	lookPoints = PositionsOf(lookPath);
}

// Both curves are Catmull-Rom splines with equal shares per segment, at the same fraction.
void FlythroughCameraController::Update() {
	if (movePoints.empty()) {
		return;
	}
	engine::Transform &self = GetTransform();
	// The position is compared too, so a camera moved by something else is put back on its path.
	// posedAt starts at -1, outside the range of percentage, which makes the first Update set a
	// pose.
	if (percentage == posedAt && self.Position() == posedPosition) {
		return;
	}
	self.SetPosition(engine::Path::CatmullRom(movePoints, percentage));
	if (lookTarget && !lookPoints.empty()) {
		lookTarget->SetPosition(engine::Path::CatmullRom(lookPoints, percentage));
		self.LookAt(lookTarget->Position(), Vec3(0.0f, 1.0f, 0.0f));
	}
	posedAt = percentage;
	posedPosition = self.Position();
}

void FlythroughCameraController::SlideTo(float) {
	// Set before the tween is built, because the tween starts from this value. A start at 0.6
	// covers the last 0.4 of the path in the same 1.5 s, so it flies slower than a start at 0.
	percentage = engine::Random::Range(0.0f, kLatestStart);
	// The running slide must go first, or two tweens would write percentage in turn.
	engine::Tweens::KillTarget(this);
	slide = engine::Tweens::Float(percentage, 1.0f, kSlideSeconds, [this](float v) { SlidePercentage(v); })
				.SetEase(engine::Ease::InOutCubic)
				.SetTarget(this)
				.LinkTo(Object())
				.OnStart([this] { slowtime(); })
				.OnComplete([this] { normaltime(); })
				.Id();
}

void FlythroughCameraController::slowtime() {
	if (MainCamera) {
		MainCamera->SetEnabled(false);
	}
	// A game frozen meanwhile (the pause window, a result panel) stays frozen: its own button
	// sets the time running again.
	if (engine::Time::Scale() > 0.0f) {
		engine::Time::SetScale(kSlowScale);
	}
}

void FlythroughCameraController::normaltime() {
	if (MainCamera) {
		MainCamera->SetEnabled(true);
	}
	if (engine::Time::Scale() > 0.0f) {
		engine::Time::SetScale(1.0f);
	}
	// The flight's own camera goes off only after the main one is back on.
	if (goalkeepercamera) {
		if (engine::Camera *own = goalkeepercamera->GetComponent<engine::Camera>()) {
			own->SetEnabled(false);
		}
	}
}

} // namespace match
