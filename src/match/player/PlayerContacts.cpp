// Player_Script: the contests for the ball on contact: gathering, tackling, the user's take-over.

#include "match/player/Player_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureStates.h"
#include "match/InGameState_Script.h"
#include "match/MatchEvents.h"
#include "match/Sphere.h"
#include "match/Tags.h"

namespace match {

namespace {

constexpr float			kGatherHeight = 0.35f;		// a ball higher than this in the player's frame bounces off
constexpr float			kLostChallengePause = 0.5f;
constexpr float			kTackledPause = 2.0f;

// After the whistle, or once the scene is left, a touch of the ball changes nothing.
bool PlayOver(const InGameState_Script *match) { return match && match->PlayOver(); }

} // namespace

void Player_Script::OnCollisionStay(const engine::Contact &contact) {
	if (contact.other) {
		TouchingBall(*contact.other);
	}
}

void Player_Script::OnTriggerStay(const engine::Contact &contact) {
	if (contact.other) {
		TouchingBall(*contact.other);
	}
}

// The first step of a contact is a step of the contact as well: a player running onto a loose ball
// pushes it off at once, so a touch often lasts that one step and must gather it all the same.
void Player_Script::OnCollisionEnter(const engine::Contact &contact) {
	if (contact.other) {
		StartTouchingBall(*contact.other);
		TouchingBall(*contact.other);
	}
}

void Player_Script::OnTriggerEnter(const engine::Contact &contact) {
	if (contact.other) {
		StartTouchingBall(*contact.other);
		TouchingBall(*contact.other);
	}
}

// Every physics step of a contact with the ball.
void Player_Script::TouchingBall(engine::GameObject &other) {
	if (!other.CompareTag(tags::Ball) || !sphere || PlayOver(inGame)) {
		return;
	}
	// Resting or not, he touched it: a ball that comes off him over a line is the other side's.
	if (inGame) {
		inGame->lastTouched = &Object();
	}
	if (temporallyUnselectable) {
		return;
	}
	engine::GameObject *owner = sphere->owner;
	if (owner && owner->Tag() != Object().Tag()) {
		// Only a computer player tackles on its own; the user's player tackles with the pass button.
		if (IsUserTeam() && !sphere->bPassButton) {
			return;
		}
		if (Player_Script *holder = owner->GetComponent<Player_Script>()) {
			ChallengeOwner(*holder);
		}
		return;
	}
	GatherBall();
}

void Player_Script::ChallengeOwner(Player_Script &holder) {
	const float u1 = engine::Random::Range(0.0f, 1.0f);
	const float u2 = engine::Random::Range(0.0f, 1.0f);
	if (Strong + u1 >= holder.Strong + u2) {
		// The countdowns are read by the selections of this very frame, so the flags follow at once.
		holder.timeToBeSelectable = kTackledPause;
		holder.temporallyUnselectable = true;
		sphere->owner = &Object();
		state = Player_State::PICK_BALL;
		const int r = engine::Random::Range(1, 100);
		animation_name = (r % 6 == 0) ? looks::states::tackle1 : looks::states::spin_oponent;
		playAnimation(animation_name);
		MatchEvents::Raise(MatchEventKind::Tackle, IsUserTeam());
	} else {
		playAnimation(looks::states::runing_back);
		state = Player_State::ONE_STEP_BACK;
		timeToBeSelectable = kLostChallengePause;
		temporallyUnselectable = true;
	}
}

// A free ball, or a team-mate's, is taken by whoever touches it low.
void Player_Script::GatherBall() {
	const engine::Transform *ball = BallTransform();
	if (!ball || GetTransform().InverseTransformPoint(ball->Position()).y >= kGatherHeight) {
		return;
	}
	if (engine::Rigidbody *body = BallBody()) {
		body->ResetRotation();
	}
	sphere->owner = &Object();
	if (IsComputerTeam()) {
		state = Player_State::OPONENT_ATTACK;
	}
}

// The first touch of a ball that a computer player dribbles: the user's player takes it at once.
void Player_Script::StartTouchingBall(engine::GameObject &other) {
	if (!IsUserTeam() || !other.CompareTag(tags::Ball) || !sphere || PlayOver(inGame)) {
		return;
	}
	engine::GameObject *owner = sphere->owner;
	if (!owner || owner->CompareTag(tags::PlayerTeam1)) {
		return;
	}
	sphere->owner = &Object();
	const int r = engine::Random::Range(1, 100);
	animation_name = (r % 5 == 0) ? looks::states::tackle : looks::states::spin_player;
	playAnimation(animation_name);
	MatchEvents::Raise(MatchEventKind::Tackle, true);
}

} // namespace match
