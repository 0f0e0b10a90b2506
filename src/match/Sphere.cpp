/*
 * Runs the ball's side of each frame: it reads the controls, carries the ball with its owner and,
 * in PLAYING, hands out the states that decide who plays it. The controls come first because
 * carrying the ball depends on the joystick values. Selection works by writing directly into each
 * Player_Script's state, so it must leave alone a player who is in the middle of an action.
 * LateUpdate places the shadow once the ball has moved.
 */
#include "match/Sphere.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/Tags.h"

namespace match {

using engine::GameObject;
using engine::Input;

void Sphere::Awake() {
	engine::CheckWiring(*this, "Sphere", { { "shadowBall", shadowBall }, { "shoot_texture", shoot_texture } });
	players = GameObject::FindGameObjectsWithTag(tags::PlayerTeam1);
	oponents = GameObject::FindGameObjectsWithTag(tags::OponentTeam);
	if (GameObject *camera = GameObject::FindWithTag(tags::MainCamera)) {
		inGame = camera->GetComponent<InGameState_Script>();
	}
	if (GameObject *marker = GameObject::FindWithTag(tags::PlayerSelected)) {
		blobPlayerSelected = &marker->GetTransform();
	}
}

engine::Rigidbody *Sphere::Body() const { return Object().GetComponent<engine::Rigidbody>(); }

void Sphere::FixedUpdate() {
	const engine::Rigidbody *body = Body();
	flightBeforeStep = body ? body->Velocity() : Vec3(0.0f);
}

void Sphere::Update() {
	ReadControls();
	if (owner) {
		FollowOwner();
	}
	if (inGame && inGame->state == InGameState::PLAYING) {
		ActivateNearestPlayer();
		// While a player not tagged PlayerTeam1 owns the ball, the opponents' states are left
		// alone, so the dribbler is not sent chasing his own ball.
		if (!owner || owner->CompareTag(tags::PlayerTeam1)) {
			ActivateNearestOponent();
		}
	}
}

void Sphere::ReadControls() {
	fVertical = Input::GetAxis("Vertical");
	fHorizontal = Input::GetAxis("Horizontal");
	bPassButton = Input::GetButtonDown("pass") || pressiPhonePassButton;
	bShootButton = Input::GetButtonDown("shoot");
	if (bShootButton) {
		// The first step comes 0.01 s after the press, then one every 0.1 s until the release
		// cancels it by the same name.
		InvokeRepeating("shootpower", 0.01f, 0.1f, [this] { shootpower(); });
	}
	if (Input::GetButtonUp("shoot") || pressiPhoneShootButtonEnded) {
		CancelInvoke("shootpower");
		shoot_power = 0;
		shownMeterImage = 0;
		// The release lasts a single frame, but this flag stays set while the user's team has the
		// ball, so the shot can pick it up later.
		bShootButtonFinished = UserTeamHasBall();
	} else if (!UserTeamHasBall()) {
		// A release without the ball does nothing: kept, it would fire the next ball gathered.
		bShootButtonFinished = false;
	}
	// The pause button and the back key are the pause window's (PauseScript): freezing the game
	// here as well, without the window, would leave a pause pressed during a goal replay (which
	// the window refuses) frozen for good, with no button left to resume.
}

bool Sphere::UserTeamHasBall() const {
	return owner && owner->CompareTag(tags::PlayerTeam1);
}

// The ball sits just in front of its owner's feet and rolls as he runs.
void Sphere::FollowOwner() {
	engine::Transform &ball = GetTransform();
	const engine::Transform &o = owner->GetTransform();
	// With unit axes this is about 0.67 ahead of the owner and 0.2 above his origin.
	ball.SetPosition(o.Position() + o.Forward() / 1.5f + o.Up() / 5.0f);
	engine::Rigidbody *body = Body();
	if (body && !body->IsKinematic()) {
		// Carried, the ball keeps no flight of its own: a pass, a shot or a push gives it one.
		body->SetVelocity(Vec3(0.0f));
	}
	const Player_Script *p = owner->GetComponent<Player_Script>();
	float m = p ? glm::length(p->actualVelocityPlayer) : 0.0f;
	// With the joystick at rest the user's ball must not spin on the spot, so both the physical
	// spin and the roll below are zeroed. A computer player's ball keeps rolling by his speed.
	if (fHorizontal == 0.0f && fVertical == 0.0f && owner->CompareTag(tags::PlayerTeam1)) {
		if (body) {
			body->SetAngularVelocity(Vec3(0.0f));
		}
		m = 0.0f;
	}
	ball.RotateAround(ball.Position(), o.Right(), m * 10.0f);
}

// Null entries, objects without a Player_Script and unselectable players are skipped. The result
// is null when nobody is left below the limit, which is in the ball's local units, not world
// units.
GameObject *Sphere::NearestSelectable(const std::vector<GameObject *> &team, float limit) const {
	GameObject *best = nullptr;
	float bestDistance = limit;
	const engine::Transform &ball = GetTransform();
	for (GameObject *o : team) {
		const Player_Script *p = o ? o->GetComponent<Player_Script>() : nullptr;
		if (!p || p->temporallyUnselectable) {
			continue;
		}
		const float d = glm::length(ball.InverseTransformPoint(o->GetTransform().Position()));
		if (d < bestDistance) {
			best = o;
			bestDistance = d;
		}
	}
	return best;
}

void Sphere::ActivateNearestPlayer() {
	GameObject *nearest = NearestSelectable(players, 1000000.0f);
	timeToSelectAgain += engine::Time::Delta();
	// The selection is renewed about once a second, so control does not jump between two players
	// at similar distances. With frames of 0.25 s the sum is exactly 1.0 after four, which is not
	// enough; the fifth renews it and the remainder is dropped. If nobody is selectable at that
	// moment, inputPlayer becomes null and the user controls nobody until a later renewal.
	if (timeToSelectAgain > 1.0f) {
		inputPlayer = nearest;
		timeToSelectAgain = 0.0f;
		lastCandidatePlayer = nearest;
	}
	if (!inputPlayer) {
		return;
	}
	if (blobPlayerSelected && lastCandidatePlayer) {
		const engine::Transform &c = lastCandidatePlayer->GetTransform();
		blobPlayerSelected->SetPosition(c.Position() + Vec3(0.0f, 0.1f, 0.0f));
		blobPlayerSelected->SetRotation(c.Rotation());
	}
	Player_Script *selected = inputPlayer->GetComponent<Player_Script>();
	if (!selected) {
		return;
	}
	// A pass, shot, pick-up or turn under way is kept, since overwriting its state would cut it
	// short. Any other state gives way to the user's control.
	switch (selected->state) {
	case Player_State::PASSING:
	case Player_State::SHOOTING:
	case Player_State::PICK_BALL:
	case Player_State::CHANGE_DIRECTION:
	case Player_State::CONTROLLING:
		break;
	default:
		selected->state = Player_State::CONTROLLING;
		break;
	}
}

void Sphere::ActivateNearestOponent() {
	// Everyone goes back to automatic before the chaser is named, which also releases the previous
	// chaser. In the reverse order this loop would wipe out STOLE_BALL.
	for (GameObject *o : oponents) {
		Player_Script *p = o ? o->GetComponent<Player_Script>() : nullptr;
		if (p && !p->temporallyUnselectable) {
			p->state = Player_State::MOVE_AUTOMATIC;
		}
	}
	// When no opponent is selectable, the last chaser is kept and goes on chasing.
	if (GameObject *nearest = NearestSelectable(oponents, 100000.0f)) {
		candidatePlayer = nearest;
	}
	if (candidatePlayer) {
		if (Player_Script *chaser = candidatePlayer->GetComponent<Player_Script>()) {
			chaser->state = Player_State::STOLE_BALL;
		}
	}
}

void Sphere::shootpower() {
	// The picture stops at the last image while the count goes on: with five images the steps show
	// 0 to 4, and later steps stay on 4.
	if (shoot_power < static_cast<int32_t>(shoot_texture.size())) {
		shownMeterImage = shoot_power;
	}
	shoot_power += 1;
}

void Sphere::LateUpdate() {
	if (shadowBall) {
		const Vec3 p = GetTransform().Position();
		// The shadow follows only x and z, so it stays on the ground under a high ball, and the
		// identity rotation keeps it flat while the ball rolls.
		shadowBall->SetPosition(Vec3(p.x, 0.116f, p.z));
		shadowBall->SetRotation(engine::Quat(1, 0, 0, 0));
	}
}

} // namespace match
