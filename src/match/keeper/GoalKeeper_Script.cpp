#include "match/keeper/GoalKeeper_Script.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureStates.h"
#include "match/InGameState_Script.h"
#include "match/MatchEvents.h"
#include "match/player/Player_Script.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/Tags.h"

namespace match {

using engine::GameObject;
using engine::Time;
using engine::Transform;

const char *ToString(GoalKeeper_State state) {
	switch (state) {
	case GoalKeeper_State::RESTING:			return "RESTING";
	case GoalKeeper_State::GO_ORIGIN:		return "GO_ORIGIN";
	case GoalKeeper_State::STOLE_BALL:		return "STOLE_BALL";
	case GoalKeeper_State::GET_BALL_DOWN:	return "GET_BALL_DOWN";
	case GoalKeeper_State::UP_WITH_BALL:	return "UP_WITH_BALL";
	case GoalKeeper_State::PASS_HAND:		return "PASS_HAND";
	case GoalKeeper_State::SAQUE_PUERTA:	return "SAQUE_PUERTA";
	case GoalKeeper_State::JUMP_LEFT:		return "JUMP_LEFT";
	case GoalKeeper_State::JUMP_RIGHT:		return "JUMP_RIGHT";
	case GoalKeeper_State::JUMP_LEFT_RASO:	return "JUMP_LEFT_RASO";
	case GoalKeeper_State::JUMP_RIGHT_RASO:	return "JUMP_RIGHT_RASO";
	case GoalKeeper_State::Jump_high:		return "Jump_high";
	case GoalKeeper_State::Jump_up:			return looks::states::Jump_up;
	case GoalKeeper_State::Jump_down:		return looks::states::Jump_down;
	case GoalKeeper_State::Replay:			return "Replay";
	}
	return "?";
}

bool IsDiveState(GoalKeeper_State state) {
	return state >= GoalKeeper_State::JUMP_LEFT && state <= GoalKeeper_State::Jump_down;
}

namespace {

// Sideways slide of a dive during its first 45 %: units per second along the keeper's right axis
// (negative: to its left).
float DiveSlideSpeed(GoalKeeper_State state) {
	switch (state) {
	case GoalKeeper_State::JUMP_RIGHT:		return 3.0f;
	case GoalKeeper_State::JUMP_LEFT_RASO:	return -4.0f;
	case GoalKeeper_State::JUMP_RIGHT_RASO:	return 4.0f;
	default:								return -7.0f;	// JUMP_LEFT, Jump_high, Jump_up, Jump_down
	}
}

// The states in which a touch of the ball can never be a catch: holding it already, or a full dive.
bool RefusesCatch(GoalKeeper_State state) {
	return state >= GoalKeeper_State::UP_WITH_BALL && state <= GoalKeeper_State::JUMP_RIGHT_RASO;
}

std::vector<Player_Script *> PlayersOf(const std::vector<GameObject *> &objects) {
	std::vector<Player_Script *> out;
	for (GameObject *o : objects) {
		if (Player_Script *p = o ? o->GetComponent<Player_Script>() : nullptr) {
			out.push_back(p);
		}
	}
	return out;
}

} // namespace

// ---- creation ----

void GoalKeeper_Script::Start() {
	players = GameObject::FindGameObjectsWithTag(tags::PlayerTeam1);
	oponents = GameObject::FindGameObjectsWithTag(tags::OponentTeam);
	initial_Position = GetTransform().Position();
	state = GoalKeeper_State::RESTING;
	if (!thisAnimator) {
		thisAnimator = Object().GetComponent<engine::Animator>();
	}
	engine::CheckWiring(*this, "GoalKeeper_Script", { { "sphere", sphere }, { "centro_campo", centro_campo },
		{ "thisAnimator", thisAnimator }, { "hand_bone", hand_bone }, { "replayRecord", replayRecord },
		{ "recorder1", recorder1 }, { "recorder2", recorder2 } });
}

// ---- animation ----

void GoalKeeper_Script::playAnimation(std::string_view str) {
	if (thisAnimator) {
		thisAnimator->Play(str);
	}
	if (Recording() && replayRecord) {
		replayRecord->stateName.assign(str);
	}
}

float GoalKeeper_Script::normalizedValue() const {
	return thisAnimator ? thisAnimator->Fraction() : 0.0f;
}

engine::Routine GoalKeeper_Script::waitforsecond(float tmr) {
	co_await engine::WaitSeconds(tmr);
	Score::is_ball_to_goalkeeper = false;
}

bool GoalKeeper_Script::Recording() const {
	return Recorder::AnyRecording(recorder1, recorder2);
}

// ---- queries ----

bool GoalKeeper_Script::IsUserKeeper() const {
	return Object().CompareTag(tags::GoalKeeper);
}

bool GoalKeeper_Script::HoldsBall() const {
	return state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL ||
		   state == GoalKeeper_State::PASS_HAND;
}

Transform *GoalKeeper_Script::BallTransform() const {
	return sphere ? &sphere->GetTransform() : nullptr;
}

engine::Rigidbody *GoalKeeper_Script::BallBody() const {
	return sphere ? sphere->Object().GetComponent<engine::Rigidbody>() : nullptr;
}

InGameState_Script *GoalKeeper_Script::MatchState() const {
	if (inGame) {
		return inGame;
	}
	GameObject *camera = GameObject::FindWithTag(tags::MainCamera);
	return camera ? camera->GetComponent<InGameState_Script>() : nullptr;
}

// ---- per-frame step ----

void GoalKeeper_Script::Update() {
	if (!inGame) {
		inGame = MatchState();
	}
	PinHeight();
	parryPause -= Time::Delta();
	if (IsDiveState(state)) {
		DivePhase();
	}
	if (is_save_ball) {
		return;		// the dive animation plays out before the keeper does anything else
	}
	if (!SetForShot()) {
		RunStateStep();
	}
}

// A keeper standing, walking back or coming out reads a shot coming at his goal and side-steps onto
// its line, so that he is in its way when it arrives instead of watching it go past.
bool GoalKeeper_Script::SetForShot() {
	if (shotReach <= 0.0f || (state != GoalKeeper_State::RESTING && state != GoalKeeper_State::STOLE_BALL &&
							  state != GoalKeeper_State::GO_ORIGIN)) {
		return false;
	}
	const engine::Rigidbody *body = BallBody();
	const Transform *ball = BallTransform();
	if (!body || !ball || body->IsKinematic() || (sphere && sphere->owner)) {
		return false;
	}
	Transform &t = GetTransform();
	const Vec3 keeper = t.Position();
	const Vec3 b = ball->Position();
	const Vec3 v = body->Velocity();
	const float goalSide = initial_Position.z >= 0.0f ? 1.0f : -1.0f;
	if (v.z * goalSide < SHOT_SPEED || (keeper.z - b.z) * goalSide <= 0.0f) {
		return false;
	}
	const float arrives = (keeper.z - b.z) / v.z;
	if (arrives > SHOT_HORIZON) {
		return false;
	}
	const float onLine = b.x + v.x * arrives;
	if (std::fabs(onLine - initial_Position.x) > SHOT_WIDE) {
		return false;	// going wide of his post: he lets it go
	}
	const float step = std::clamp(onLine - keeper.x, -shotReach * Time::Delta(), shotReach * Time::Delta());
	t.SetPosition(Vec3(keeper.x + step, keeper.y, keeper.z));
	FaceFlat(b);
	return true;
}

void GoalKeeper_Script::PinHeight() {
	Transform &t = GetTransform();
	const Vec3 p = t.Position();
	t.SetPosition(Vec3(p.x, STANDING_HEIGHT, p.z));
}

void GoalKeeper_Script::DivePhase() {
	Transform &t = GetTransform();
	if (normalizedValue() < DIVE_SLIDE_UNTIL) {
		t.SetPosition(t.Position() + t.Right() * (DiveSlideSpeed(state) * Time::Delta()));
	}
	// The dive is over once its animation has handed over to another state; the low right dive
	// tests its progress instead of the name.
	const bool over = state == GoalKeeper_State::JUMP_RIGHT_RASO
		? normalizedValue() < 0.6f
		: !(thisAnimator && thisAnimator->IsName(animation_name));
	if (over) {
		state = GoalKeeper_State::STOLE_BALL;
	}
}

void GoalKeeper_Script::RunStateStep() {
	switch (state) {
	case GoalKeeper_State::RESTING:			Case_Resting(); break;
	case GoalKeeper_State::GO_ORIGIN:		Case_GoOrigin(); break;
	case GoalKeeper_State::STOLE_BALL:		Case_StoleBall(); break;
	case GoalKeeper_State::GET_BALL_DOWN:	Case_GetBallDown(); break;
	case GoalKeeper_State::UP_WITH_BALL:	Case_UpWithBall(); break;
	case GoalKeeper_State::PASS_HAND:		Case_PassHand(); break;
	case GoalKeeper_State::Replay:			Case_Replay(); break;
	default:								break;	// the goal kick and the dives move on their own
	}
}

void GoalKeeper_Script::Case_Resting() {
	if (normalizedValue() > 0.6f) {
		playAnimation(looks::states::gk_idle);
	}
	Transform *ball = BallTransform();
	if (!ball) {
		return;
	}
	FaceFlat(ball->Position());
	if (engine::math::Distance(GetTransform().Position(), ball->Position()) < RUN_OUT_DISTANCE) {
		state = GoalKeeper_State::STOLE_BALL;
	}
}

void GoalKeeper_Script::Case_GoOrigin() {
	playAnimation(looks::states::Run);
	if (SteerTo(initial_Position) < AT_SPOT) {
		state = GoalKeeper_State::RESTING;
	}
}

void GoalKeeper_Script::Case_StoleBall() {
	playAnimation(looks::states::stole_ball);
	if (Transform *ball = BallTransform()) {
		SteerTo(ball->Position());
	}
}

void GoalKeeper_Script::Case_GetBallDown() {
	Score::is_ball_to_goalkeeper = true;
	// One more clearing routine every frame of the gather: the flag goes 5 s after the first.
	StartRoutine(waitforsecond(5.0f));
	BallToHand();
	SetComputerPlayersAutomatic();
	if (normalizedValue() > 0.8f) {
		if (engine::Rigidbody *body = BallBody()) {
			body->SetKinematic(true);
		}
		playAnimation(looks::states::Get_ball_up);
		state = GoalKeeper_State::UP_WITH_BALL;
		engine::Log::Info("go set true now");
		SetComputerPlayersGoBack(true);
		// The save's slow motion ends here, unless the game was frozen (paused) meanwhile.
		if (Time::Scale() > 0.0f) {
			Time::SetScale(1.0f);
		}
	}
}

void GoalKeeper_Script::Case_UpWithBall() {
	BallToHand();
	if (normalizedValue() <= 0.6f) {
		if (centro_campo) {
			GetTransform().LookAt(-centro_campo->Position());
		}
		return;
	}
	if (inGame) {
		inGame->restAllPlayers();
	}
	timeToSacar -= Time::Delta();
	if (timeToSacar < 0.0f) {
		timeToSacar = engine::Random::Range(0.5f, 1.0f);
		playAnimation(looks::states::pass_hand);
		state = GoalKeeper_State::PASS_HAND;
	}
}

void GoalKeeper_Script::Case_PassHand() {
	BallToHand();
	engine::Rigidbody *body = BallBody();
	if (normalizedValue() > 0.56f && body && body->IsKinematic()) {
		ThrowBall();
	}
}

void GoalKeeper_Script::Case_Replay() {
	if (normalizedValue() > 0.6f) {
		playAnimation(looks::states::gk_idle);
	}
}

// ---- the throw ----

GameObject *GoalKeeper_Script::ThrowTarget() const {
	if (!inGame) {
		return nullptr;
	}
	return inGame->SearchPlayerNearBall(IsUserKeeper() ? players : oponents);
}

// With no team-mate free to take it the keeper does not hold on (the match would wait on him): he
// throws it out towards the centre spot, the way a keeper clears to midfield.
void GoalKeeper_Script::ThrowBall() {
	engine::Rigidbody *body = BallBody();
	body->SetKinematic(false);
	if (GameObject *target = ThrowTarget()) {
		GetTransform().LookAt(target->GetTransform().Position());
	} else if (centro_campo) {
		FaceFlat(centro_campo->Position());
	}
	body->AddForce(GetTransform().Forward() * THROW_FORCE + Vec3(0.0f, THROW_LIFT, 0.0f), engine::ForceMode::Force);
	state = GoalKeeper_State::GO_ORIGIN;
	engine::Log::Info("go false now");
	SetComputerPlayersGoBack(false);
	if (inGame) {
		inGame->automaticAllPlayers();
	}
}

// ---- motion ----

float GoalKeeper_Script::SteerTo(const Vec3 &target) {
	Transform &t = GetTransform();
	const Vec3 local = t.InverseTransformPoint(target);
	const float distance = glm::length(local);
	if (distance > engine::math::kEpsilon) {
		t.Rotate(Vec3(0.0f, 1.0f, 0.0f), TURN_GAIN * local.x / distance);
	}
	t.SetPosition(t.Position() + t.Forward() * (WALK_SPEED * Time::Delta()));
	return distance;
}

void GoalKeeper_Script::FaceFlat(const Vec3 &point) {
	Transform &t = GetTransform();
	const Vec3 p = t.Position();
	const Vec3 flat(point.x, p.y, point.z);
	if (glm::length(flat - p) > engine::math::kEpsilon) {
		t.LookAt(flat);
	}
}

void GoalKeeper_Script::BallToHand() {
	Transform *ball = BallTransform();
	if (ball && hand_bone) {
		ball->SetPositionAndRotation(hand_bone->Position(), hand_bone->Rotation());
	}
}

void GoalKeeper_Script::SetComputerPlayersAutomatic() {
	for (Player_Script *p : PlayersOf(oponents)) {
		p->state = Player_State::MOVE_AUTOMATIC;
	}
}

void GoalKeeper_Script::SetComputerPlayersGoBack(bool goBack) {
	for (Player_Script *p : PlayersOf(oponents)) {
		p->RetreatToStart = goBack;
	}
}

// ---- dives ----

void GoalKeeper_Script::Dive(GoalKeeper_State diveState, std::string_view animation) {
	// A shot often crosses two zones (an upper and a lower one): one save attempt, told once.
	if (!is_save_ball) {
		MatchEvents::Raise(MatchEventKind::KeeperSave, IsUserKeeper());
	}
	animation_name.assign(animation);
	state = diveState;
	playAnimation(animation_name);
	is_save_ball = true;
}

// ---- ball contact ----

// A keeper at full stretch has no time to hold a hard shot: he turns it round his post, wide,
// away from the middle of the goal and on over the line, so the save ends in a corner rather than
// a loose ball in front of an open goal. The touch is told after the ball has struck him, so the
// flight it came with is the one it had as the step began.
bool GoalKeeper_Script::Parry() {
	engine::Rigidbody *body = BallBody();
	const Transform *ball = BallTransform();
	if (!sphere || !body || !ball || body->IsKinematic() || parryPause > 0.0f) {
		return false;
	}
	const float goalSide = initial_Position.z >= 0.0f ? 1.0f : -1.0f;
	const Vec3 shot = sphere->flightBeforeStep;
	const float speed = glm::length(shot);
	if (shot.z * goalSide <= 0.0f || speed < PARRY_SPEED) {
		return false;		// going away from his goal, or soft enough to hold
	}
	parryPause = PARRY_PAUSE;
	const float wide = ball->Position().x >= initial_Position.x ? 1.0f : -1.0f;
	body->SetVelocity(Vec3(wide * PARRY_WIDE * speed, PARRY_LIFT, goalSide * PARRY_ON * speed));
	return true;
}

void GoalKeeper_Script::OnCollisionEnter(const engine::Contact &contact)	{ TouchBall(contact); }
void GoalKeeper_Script::OnCollisionStay(const engine::Contact &contact)		{ TouchBall(contact); }
void GoalKeeper_Script::OnTriggerEnter(const engine::Contact &contact)		{ TouchBall(contact); }
void GoalKeeper_Script::OnTriggerStay(const engine::Contact &contact)		{ TouchBall(contact); }

void GoalKeeper_Script::TouchBall(const engine::Contact &contact) {
	if (!contact.other) {
		return;
	}
	GameObject &other = *contact.other;
	InGameState_Script *match = MatchState();
	if (!match || match->state != InGameState::PLAYING || match->PlayOver() || !other.CompareTag(tags::Ball)) {
		return;
	}
	// Whatever he can do with it, the keeper touched it: a ball he pushes out over his own line is
	// a corner to the other side, not his own goal kick.
	match->lastTouched = &Object();
	// A ball he has just turned away is still against his hands on the next steps: he does not
	// catch his own parry (a low block or a jump would have held every one of them).
	const bool saving = is_save_ball || IsDiveState(state);
	if ((saving && Parry()) || RefusesCatch(state) || parryPause > 0.0f) {
		return;
	}
	const Vec3 local = GetTransform().InverseTransformPoint(other.GetTransform().Position());
	if (local.y >= GATHER_HEIGHT) {
		return;		// a high ball only counts as touched and bounces off
	}
	const bool gathered = state != GoalKeeper_State::GET_BALL_DOWN;
	if (sphere) {
		sphere->owner = nullptr;
	}
	playAnimation(looks::states::Get_ball_down);
	state = GoalKeeper_State::GET_BALL_DOWN;
	if (gathered) {
		MatchEvents::Raise(MatchEventKind::KeeperSave, IsUserKeeper());
	}
}

} // namespace match
