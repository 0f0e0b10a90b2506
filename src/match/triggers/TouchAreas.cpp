#include "match/triggers/TouchAreas.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "match/Sphere.h"

namespace match {

namespace {

Sphere *BallOf(engine::GameObject *o) { return o ? o->GetComponent<Sphere>() : nullptr; }

} // namespace

// The last touch of the frame decides; with no touch the flag keeps its value.
void Pass_Script::Update() {
	Sphere *ball = BallOf(sphere);
	if (!ball) {
		return;
	}
	for (const engine::Touch &touch : engine::Input::Touches()) {
		ball->pressiPhonePassButton = touch.phase == engine::TouchPhase::Ended && image.Contains(touch.position);
	}
}

void Shoot_Script::Update() {
	Sphere *ball = BallOf(sphere);
	if (!ball) {
		return;
	}
	for (const engine::Touch &touch : engine::Input::Touches()) {
		const bool hit = image.Contains(touch.position);
		ball->pressiPhoneShootButton = touch.phase == engine::TouchPhase::Stationary && hit;
		ball->pressiPhoneShootButtonEnded = touch.phase == engine::TouchPhase::Ended && hit;
	}
}

} // namespace match
