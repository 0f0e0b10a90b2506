// Player_Script: the computer-driven states: holding the zone, running back, chasing, attacking.

#include "match/player/Player_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "looks/FigureStates.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/PlayerSteering.h"
#include "match/Sphere.h"

#include <algorithm>

namespace match {

namespace {

constexpr float			kReturnSpeed = 3.0f;		// GO_ORIGIN and the return run
constexpr float			kPositionSpeed = 1.0f;		// MOVE_AUTOMATIC, STOLE_BALL, OPONENT_ATTACK
constexpr float			kBackOffSpeed = 3.5f;		// ONE_STEP_BACK; neither Speed nor stamina apply
constexpr float			kReturnGain = 10.0f;
constexpr float			kChaseGain = 20.0f;
constexpr float			kAttackGain = 10.0f;
constexpr float			kDribbleSpin = 5.0f;		// displacement reported to spin the carried ball

constexpr float			kBallFar = 5.0f;			// beyond: the player moves to its zone point
constexpr float			kBallClose = 2.0f;			// at most: the player backs off
constexpr float			kZonePointReached = 1.5f;
constexpr float			kWaitAfterStop = 1.0f;

constexpr float			kShootingRange = 20.0f;

// Either keeper gathering, holding or throwing the ball.
bool KeeperHasBall(const GoalKeeper_Script *keeper) {
	return keeper && keeper->HoldsBall();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Steering and running

void Player_Script::SteerTo(const Vec3 &target, float gain, bool behindRule) {
	engine::Transform &self = GetTransform();
	inputSteer = SteerValue(self.InverseTransformPoint(target), behindRule);
	self.Rotate(Vec3(0, 1, 0), SteerDegrees(inputSteer, gain), engine::Space::World);
}

void Player_Script::RunForward(float baseSpeed) {
	engine::Transform &self = GetTransform();
	const float step = baseSpeed * engine::Time::Delta() * AutomaticSpeedFactor() * Speed * plan.pace;
	self.SetPosition(self.Position() + self.Forward() * step);
}

Vec3 Player_Script::ZoneCentre() const {
	if (!goalPosition || plan.line == 0.0f) {
		return initialPosition;
	}
	const float towardsGoal = goalPosition->Position().z < initialPosition.z ? -1.0f : 1.0f;
	return initialPosition + Vec3(0.0f, 0.0f, towardsGoal * plan.line);
}

// ---------------------------------------------------------------------------------------------
// Return run and GO_ORIGIN

// While a keeper holds the ball the computer team runs home; it replaces the whole common step.
void Player_Script::ReturnRun() {
	playAnimation(looks::states::Run);
	engine::Log::Info("running");
	SteerTo(ZoneCentre(), kReturnGain, true);
	RunForward(kReturnSpeed);
}

// Back on its spot the player takes up its zone again (MOVE_AUTOMATIC) instead of running in
// circles round the spot until some restart hands it a state.
void Player_Script::Case_GoOrigin() {
	const Vec3 centre = ZoneCentre();
	if (engine::math::Distance(GetTransform().Position(), centre) < kZonePointReached) {
		state = Player_State::MOVE_AUTOMATIC;
		return;
	}
	playAnimation(looks::states::Run);
	SteerTo(centre, kReturnGain, true);
	RunForward(kReturnSpeed);
}

void Player_Script::Case_Resting() {
	FaceBall();
	playAnimation(looks::states::Idle2);
}

// ---------------------------------------------------------------------------------------------
// MOVE_AUTOMATIC: holding a position in the zone, on the rim towards the ball

void Player_Script::Case_MoveAutomatic() {
	timeToRemove += engine::Time::Delta();
	engine::Transform &self = GetTransform();
	const engine::Transform *ball = BallTransform();
	if (!ball) {
		return;
	}
	const Vec3 here = self.Position();
	const Vec3 ballPos = ball->Position();
	const Vec3 centre = ZoneCentre();
	const float fromSpot = engine::math::Distance(here, centre);
	distanceBall = engine::math::Distance(here, ballPos);

	if (fromSpot > maxDistanceFromPosition) {
		SteerTo(centre, kChaseGain, true);
		playAnimation(looks::states::Run);
		RunForward(kPositionSpeed);
		return;
	}

	const Vec3 zonePoint = centre + maxDistanceFromPosition * engine::math::Normalized(ballPos - here);
	bool holdStill = false;
	if (distanceBall > kBallFar) {
		const Vec3 local = self.InverseTransformPoint(zonePoint);
		inputSteer = SteerValue(local, true);
		self.Rotate(Vec3(0, 1, 0), SteerDegrees(ZoneSteerValue(local), kChaseGain), engine::Space::World);
	} else if (distanceBall > kBallClose && distanceBall < kBallFar) {
		holdStill = true;	// the ball is near: stand and watch it
	} else {
		playAnimation(looks::states::runing_back);
		state = Player_State::ONE_STEP_BACK;
		return;
	}

	if (holdStill || engine::math::Distance(self.Position(), zonePoint) < kZonePointReached) {
		FacePoint(ballPos);
		playAnimation(looks::states::Idle2);
		timeToRemove = 0.0f;
	} else if (timeToRemove > kWaitAfterStop) {
		playAnimation(looks::states::Run);
		RunForward(kPositionSpeed);
	}
}

// ---------------------------------------------------------------------------------------------
// ONE_STEP_BACK, STOLE_BALL

void Player_Script::Case_OneStepBack() {
	if (!isPlayingAnimation(looks::states::runing_back)) {
		state = Player_State::MOVE_AUTOMATIC;
	}
	engine::Transform &self = GetTransform();
	self.SetPosition(self.Position() - self.Forward() * kBackOffSpeed * engine::Time::Delta());
}

void Player_Script::Case_StoleBall() {
	if (KeeperHasBall(P_GoalKeeper) || KeeperHasBall(O_GoalKeeper)) {
		state = Player_State::GO_ORIGIN;
		return;
	}
	if (const engine::Transform *ball = BallTransform()) {
		SteerTo(ball->Position(), kChaseGain, false);
	}
	playAnimation(looks::states::Run);
	RunForward(kPositionSpeed);
}

// ---------------------------------------------------------------------------------------------
// OPONENT_ATTACK: the computer carrier dribbles at the user's goal, passes or shoots

void Player_Script::Case_Oponent_Attack() {
	engine::Transform &self = GetTransform();
	actualVelocityPlayer = self.Forward() * kDribbleSpin * engine::Time::Delta();
	if (goalPosition) {
		SteerTo(goalPosition->Position(), kAttackGain, false);
	}
	RunForward(kPositionSpeed * std::min(1.0f, carrySpeed * plan.carry));

	timeToPass -= engine::Time::Delta();
	if (timeToPass < 0.0f && NoOneInFront(oponents)) {
		timeToPass = engine::Random::Range(1.0f, 5.0f);
		state = Player_State::PASSING;
		playAnimation(looks::states::pase);
		timeToBeSelectable = 3.0f;
	}
	if (goalPosition) {
		const Vec3 goal = goalPosition->Position();
		if (engine::math::Distance(self.Position(), goal) < kShootingRange && self.InverseTransformPoint(goal).z > 0.0f) {
			state = Player_State::SHOOTING;
			playAnimation(looks::states::shooting);
			timeToBeSelectable = 3.0f;
		}
	}
}

bool Player_Script::NoOneInFront(const std::vector<engine::GameObject *> &team_players) const {
	const engine::Transform &self = GetTransform();
	for (const engine::GameObject *mate : team_players) {
		if (mate && mate != &Object() && self.InverseTransformPoint(mate->GetTransform().Position()).z > 0.0f) {
			return true;
		}
	}
	return false;
}

} // namespace match
