// Player_Script: the user's control, the quick turn, passes and shots of both teams, the won tackle.

#include "match/player/Player_Script.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureStates.h"
#include "match/InGameState_Script.h"
#include "match/MatchEvents.h"
#include "match/player/PassTarget.h"
#include "match/Score.h"
#include "match/Sphere.h"

namespace match {

namespace {

constexpr float			kControlledRunBoost = 1.1f;
constexpr float			kQuickTurnPush = 1500.0f;		// force sending the ball on along the new direction
constexpr float			kShotSpeed = 30.0f;
constexpr float			kUserShotLift = 5.0f;
constexpr float			kPickBallRun = 5.0f;			// forward speed while the tackle animation plays

// Animation fractions at which the kicks happen.
constexpr float			kTurnDone = 0.4f;
constexpr float			kPassRelease = 0.2f;
constexpr float			kPassDone = 0.8f;
constexpr float			kShotRelease = 0.1f;

void TurnAround(engine::Transform &t) {
	t.Rotate(engine::Vec3(0, 1, 0), 180.0f, engine::Space::World);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CONTROLLING

void Player_Script::Case_Controlling() {
	if (!IsUserTeam() || !sphere) {
		return;
	}
	if (sphere->inputPlayer != &Object()) {
		state = Player_State::MOVE_AUTOMATIC;
		return;
	}

	const float h = sphere->fHorizontal;
	const float v = sphere->fVertical;
	if (v != 0.0f || h != 0.0f) {
		SetLocomotion(v + h, h);
		oldVelocityPlayer = actualVelocityPlayer;

		// The joystick steers relative to the view of the match camera, which carries inGame.
		engine::Transform &self = GetTransform();
		Vec3 target = self.Position();
		if (inGame) {
			const engine::Transform &view = inGame->GetTransform();
			target += view.Right() * h + view.Forward() * v;
		}
		if (!OwnsBall() && !isPlayingAnimation(looks::states::Idle)) {
			playAnimation(looks::states::Idle);
		}
		FacePoint(target);

		actualVelocityPlayer = self.Forward() * controlledRunSpeed * engine::Time::SmoothDelta() *
							   ControlledSpeedFactor() * kControlledRunBoost;
		self.SetPosition(self.Position() + actualVelocityPlayer);

		const float swing = glm::dot(engine::math::Normalized(oldVelocityPlayer), engine::math::Normalized(actualVelocityPlayer));
		if (swing < 0.0f && OwnsBall()) {
			QuickTurn();
		}
	} else {
		if (!isPlayingAnimation(looks::states::Idle)) {
			playAnimation(looks::states::Idle);
		}
		SetLocomotion(v, h);
	}

	if (sphere->bPassButton && OwnsBall()) {
		StartPass();
	}
	if (sphere->bShootButtonFinished && OwnsBall()) {
		StartShot();
	}
}

// The direction swung by more than 90 degrees with the ball at the feet: the ball is pushed on along
// the new direction while the player, still facing the old way, plays the turn.
void Player_Script::QuickTurn() {
	playAnimation(looks::states::Fast_turn);
	state = Player_State::CHANGE_DIRECTION;
	engine::Transform &self = GetTransform();
	TurnAround(self);
	sphere->owner = nullptr;
	SetColliderEnabled(false);
	if (engine::Rigidbody *ball = BallBody()) {
		ball->AddForce(self.Forward() * -kQuickTurnPush);
	}
}

void Player_Script::StartPass() {
	playAnimation(looks::states::pase);
	timeToBeSelectable = 2.0f;
	state = Player_State::PASSING;
	sphere->pressiPhonePassButton = false;
	PlayKickSound();
}

void Player_Script::StartShot() {
	LookAtGoalPoint();
	playAnimation(looks::states::shooting);
	timeToBeSelectable = 2.0f;
	state = Player_State::SHOOTING;
	sphere->pressiPhoneShootButton = false;
	sphere->bShootButtonFinished = false;
	PlayKickSound();
	if (Score::is_Player_enter_into_goal_area) {
		Score::Total_Shoot_Player += 1;
		career::GameValues::Add(career::GameValues::TotalShoots, 1);
	}
}

// ---------------------------------------------------------------------------------------------
// CHANGE_DIRECTION

void Player_Script::Case_ChangeDirection() {
	if (normalizedValue() <= kTurnDone) {
		return;
	}
	SetColliderEnabled(true);
	TurnAround(GetTransform());
	if (!IsComputerTeam()) {
		playAnimation(looks::states::Idle);
	}
	state = Player_State::CONTROLLING;
}

// ---------------------------------------------------------------------------------------------
// PASSING

void Player_Script::Case_Passing() {
	timeToBeSelectable = 3.0f;
	const float f = normalizedValue();
	if (f > kPassDone) {
		state = Player_State::MOVE_AUTOMATIC;
	}
	if (f > kPassRelease && OwnsBall()) {
		ReleasePass();
	}
}

void Player_Script::ReleasePass() {
	sphere->owner = nullptr;
	engine::Transform &self = GetTransform();
	const bool user = IsUserTeam();
	engine::GameObject *receiver = user ? UserPassReceiver(self, players) : ComputerPassReceiver(self, oponents);

	Vec3 velocity;
	if (receiver) {
		if (user) {
			sphere->inputPlayer = receiver;	// the user now controls the receiver
		}
		velocity = PassVelocity(receiver->GetTransform().Position() - self.Position());
	} else {
		// Nobody in the window: the ball is played towards the goal this side attacks.
		if (engine::Transform *goal = user ? goalPoint : goalPosition) {
			FacePoint(goal->Position());
		}
		velocity = self.Forward() * kBlindPassSpeed;
	}
	if (passError > 0.0f) {
		velocity = engine::math::AngleAxis(engine::Random::Range(-passError, passError), Vec3(0.0f, 1.0f, 0.0f)) * velocity;
	}
	if (engine::Rigidbody *ball = BallBody()) {
		ball->SetVelocity(velocity);
	}
	MatchEvents::Raise(MatchEventKind::Pass, user);
}

// ---------------------------------------------------------------------------------------------
// SHOOTING

void Player_Script::Case_Shooting() {
	timeToBeSelectable = 4.0f;
	if (normalizedValue() <= kShotRelease) {
		return;
	}
	state = Player_State::MOVE_AUTOMATIC;
	if (OwnsBall()) {
		ReleaseShot();
	}
}

// The shot leaves along the player's facing: the user's player turned to the shot point when the
// shot was commanded, the computer's attacker steers at the user's goal all along.
void Player_Script::ReleaseShot() {
	sphere->owner = nullptr;
	const Vec3 f = GetTransform().Forward();
	const bool user = IsUserTeam();
	float lift = kUserShotLift;
	if (!user) {
		lift = engine::Random::Range(4.0f, 10.0f);
		if (Score::is_OPlayer_enter_into_goal_area) {
			Score::Total_Shoot_OPlayer += 1;
		}
	}
	if (engine::Rigidbody *ball = BallBody()) {
		ball->SetVelocity(Vec3(f.x * kShotSpeed, lift, f.z * kShotSpeed));
	}
	MatchEvents::Raise(MatchEventKind::Shot, user);
}

// ---------------------------------------------------------------------------------------------
// PICK_BALL and the frozen corner taker

void Player_Script::Case_PickBall() {
	engine::Transform &self = GetTransform();
	self.SetPosition(self.Position() + self.Forward() * kPickBallRun * engine::Time::Delta());
	if (isPlayingAnimation(animation_name)) {
		return;
	}
	if (IsComputerTeam()) {
		playAnimation(looks::states::Run);
		state = Player_State::OPONENT_ATTACK;
	} else {
		state = Player_State::MOVE_AUTOMATIC;
	}
}

void Player_Script::Case_SaqueCorner1() {
	state = Player_State::SAQUE_CORNER1_COUNTER;
}

} // namespace match
