/*
 * These cameras share one pick: a delayed call stores the ball's candidate player in picked, and
 * until that succeeds neither follow camera moves. From then on PlayerCamera trails whoever is the
 * candidate, while SmoothFollow chooses each frame between chasing the controlling player,
 * standing behind a corner taker and watching the ball. CamerControler enables one of two camera
 * components and disables the other.
 */
#include "match/cameras/ChaseCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "match/cameras/Camera_Script.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/Sphere.h"

namespace match {

namespace {

bool FollowsOpenPlay(InGameState state) {
	return state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
		   state == InGameState::SAQUE_PUERTA_SACANDO1;
}

bool AtCorner(InGameState state) {
	return state == InGameState::CORNER_APUNTANDO || state == InGameState::CORNER_SACANDO;
}

// Each coordinate moves `factor` of the way per frame (not scaled by frame time).
void EaseTowards(engine::Transform &self, const Vec3 &to, float factor) {
	const Vec3 from = self.Position();
	self.SetPosition(from + (to - from) * factor);
}

} // namespace

// ---- PlayerPickingCamera ----

void PlayerPickingCamera::Start() {
	engine::CheckWiring(*this, "PlayerPickingCamera", { { "footballScript", footballScript } });
	Invoke("getPlayer", kPickDelay, [this] { getPlayer(); });
}

void PlayerPickingCamera::getPlayer() { picked = CandidateTransform(); }

// Null means there is no ball or it has no candidate at the moment; callers must check for it.
engine::Transform *PlayerPickingCamera::CandidateTransform() const {
	if (!footballScript || !footballScript->lastCandidatePlayer) {
		return nullptr;
	}
	return &footballScript->lastCandidatePlayer->GetTransform();
}

// ---- PlayerCamera ----

void PlayerCamera::LateUpdate() {
	if (!picked) {
		return;
	}
	// When the ball has no candidate, the last player stays picked, so the camera keeps a subject
	// instead of stopping.
	if (engine::Transform *now = CandidateTransform()) {
		picked = now;
	}
	engine::Transform &self = GetTransform();
	oldPos = self.Position();
	EaseTowards(self, picked->Position() + targetOffsetPos, kFollowFactor);
	// The direction is taken after the move, so the turn fits the new position. A camera right on
	// top of the player has no direction to look in, and then keeps its rotation.
	const Vec3 look = picked->Position() - self.Position();
	if (glm::length(look) > engine::math::kEpsilon) {
		const engine::Quat wanted = engine::math::LookRotation(look);
		// Unlike the position easing, the turn is scaled by frame time: at 60 frames a second and
		// speed 5 it covers about 0.083 of the remaining angle per frame.
		self.SetRotation(engine::math::Slerp(self.Rotation(), wanted, engine::Time::Delta() * static_cast<float>(speed)));
	}
}

// ---- SmoothFollow ----

void SmoothFollow::Awake() {
	inGame = Object().GetComponent<InGameState_Script>();
}

void SmoothFollow::LateUpdate() {
	if (!picked || !inGame || !footballScript) {
		return;
	}
	engine::GameObject *candidate = footballScript->lastCandidatePlayer;
	const Player_Script *player = candidate ? candidate->GetComponent<Player_Script>() : nullptr;
	// The chase needs open play and a candidate who is controlling the ball; a candidate in
	// another state leaves the camera on the ball.
	if (FollowsOpenPlay(inGame->state) && player && player->state == Player_State::CONTROLLING) {
		picked = &candidate->GetTransform();
		ChasePlayer(*picked);
	} else if (AtCorner(inGame->state)) {
		BehindCornerTaker();
	} else {
		WatchBall();
	}
}

void SmoothFollow::ChasePlayer(engine::Transform &target) {
	engine::Transform &self = GetTransform();
	const float dt = engine::Time::Delta();
	const float yaw = engine::math::LerpAngle(self.EulerAngles().y, target.EulerAngles().y, rotationDamping * dt);
	const float h = engine::math::Lerp(self.Position().y, target.Position().y - height, heightDamping * dt);
	// Only the yaw is used, so a leaning player doesn't tilt the camera's place. With yaw 0,
	// distance 10 and the player at z = 20, the wanted z is 10.
	Vec3 wanted = target.Position() - engine::math::Euler(0.0f, yaw, 0.0f) * Vec3(0.0f, 0.0f, 1.0f) * distance;
	wanted.y = h + target.Position().y;
	oldPos = self.Position();
	EaseTowards(self, wanted, kFollowFactor);
	self.LookAt(target.Position());
}

void SmoothFollow::BehindCornerTaker() {
	if (!inGame->candidateTosaqueBanda) {
		return;
	}
	const engine::Transform &taker = inGame->candidateTosaqueBanda->GetTransform();
	engine::Transform &self = GetTransform();
	// Set outright rather than eased, so the view cuts to the corner.
	self.SetPosition(taker.Position() - taker.Forward() * kCornerBack + taker.Up() * kCornerUp);
	self.LookAt(footballScript->GetTransform().Position());
}

void SmoothFollow::WatchBall() {
	engine::Transform &self = GetTransform();
	const Vec3 ball = footballScript->GetTransform().Position();
	EaseTowards(self, ball + targetOffsetPos, kFollowFactor);
	self.LookAt(ball);
}

// ---- CamerControler ----

void CamerControler::ToggleCamera() {
	// The flag starts false, so camera_b must start disabled to agree with it; the first press
	// then turns camera_b on and camera_a off.
	const bool toAlternative = !enabled;
	if (camera_b) {
		camera_b->SetEnabled(toAlternative);
	}
	if (camera_a) {
		camera_a->SetEnabled(!toAlternative);
	}
	enabled = toAlternative;
}

} // namespace match
