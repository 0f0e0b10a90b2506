/*
 * Makes the referee figure face the ball and run after it, switching between the idle and run
 * animations. Every LateUpdate turns him, moves him if movingState was already set, and only then
 * measures the distance that decides the next frame. RefereeTrigger writes the same movingState
 * flag when the ball enters or leaves its zone.
 */
#include "match/Referee.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "looks/FigureStates.h"

namespace match {

void Referee::Awake() {
	engine::CheckWiring(*this, "Referee", { { "ball", ball } });
	thisAnimator = Object().GetComponent<engine::Animator>();
	Play(looks::states::Idle);
	initialTransform = GetTransform().Position();
}

void Referee::Play(const char *stateName) {
	if (thisAnimator) {
		thisAnimator->Play(stateName);
	}
}

bool Referee::IsPlaying(const char *stateName) const {
	return thisAnimator && thisAnimator->IsName(stateName);
}

void Referee::FixedUpdate() {
	const engine::Vec3 p = GetTransform().Position();
	// Pins the height on every physics step, so no push or fall can lift or sink him; x and z stay
	// as they are.
	GetTransform().SetPosition(engine::Vec3(p.x, 0.2f, p.z));
}

void Referee::LateUpdate() {
	if (!ball) {
		return;
	}
	engine::Transform &t = GetTransform();
	const engine::Vec3 b = ball->GetTransform().Position();
	const engine::Vec3 flat(b.x, t.Position().y, b.z);
	// With the ball straight above or below him there is no direction to face, so he keeps his
	// heading.
	if (glm::length(flat - t.Position()) > engine::math::kEpsilon) {
		t.LookAt(flat);
	}
	if (movingState) {
		if (IsPlaying(looks::states::Idle)) {
			thisAnimator->speed = 1.0f;
			Play(looks::states::Run);
		}
		t.SetPosition(t.Position() + t.Forward() * (kRunSpeed * engine::Time::Delta()));
	}
	// Between 6 and 10 the previous choice stands: at distance 8 a running referee keeps running
	// and a standing one stays put. A single limit would make him flicker between the two at the
	// border.
	const float d = glm::length(b - t.Position());
	if (d < kStopDistance) {
		movingState = false;
	} else if (d > kStartDistance) {
		movingState = true;
		return;
	} else if (movingState) {
		return;
	}
	// Only the standing cases get here. Idle is started from Run alone, so it is not restarted
	// every frame.
	if (IsPlaying(looks::states::Run)) {
		thisAnimator->speed = 1.0f;
		Play(looks::states::Idle);
	}
}

void Referee::stopReferee() {
	if (thisAnimator) {
		thisAnimator->speed = 1.0f;
	}
	Play(looks::states::Idle);
}

void Referee::getBack() {
	engine::Log::Info("referee must be back");
	GetTransform().SetPosition(initialTransform);
	stopReferee();
}

void Referee::resetInvoke() {
	Invoke("getBack", 6.5f, [this] { getBack(); });
}

void RefereeTrigger::Awake() {
	// A reference set by the scene wins; the search by name only fills an empty one.
	if (!_ref) {
		if (engine::GameObject *o = engine::GameObject::Find("Referee")) {
			_ref = o->GetComponent<Referee>();
		}
	}
}

void RefereeTrigger::OnTriggerEnter(const engine::Contact &contact) {
	if (_ref && contact.other && contact.other->Name() == "soccer_ball") {
		_ref->movingState = true;
	}
}

void RefereeTrigger::OnTriggerExit(const engine::Contact &contact) {
	if (_ref && contact.other && contact.other->Name() == "soccer_ball") {
		_ref->stopReferee();
		_ref->movingState = false;
	}
}

} // namespace match
