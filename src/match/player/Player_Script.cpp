// Player_Script: creation, the step common to every state, and the animation and collider helpers.

#include "match/player/Player_Script.h"

#include "career/GameValues.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HeadLook.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureStates.h"
#include "match/recording/Recorder.h"
#include "match/recording/ReplayRecord.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/Tags.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace match {

namespace {

constexpr float			kPinnedHeight = 0.086f;		// feet on the floor whatever the physics did
// Floor and ceiling frame the division by STAMINA_DIVIDER: 64 gives full speed, while anything
// from 32 down to this floor already lands on the 0.5 minimum of automatic movement.
constexpr float			kStaminaFloor = 1.0f;
constexpr float			kStaminaCeiling = 64.0f;
constexpr float			kStaminaGainPerSecond = 2.0f;
constexpr float			kHeadLookNearBall = 2.0f;	// closer than this the head stops following the ball

} // namespace

const char *ToString(Player_State state) {
	switch (state) {
	case Player_State::RESTING:					return "RESTING";
	case Player_State::GO_ORIGIN:				return "GO_ORIGIN";
	case Player_State::CONTROLLING:				return "CONTROLLING";
	case Player_State::PASSING:					return "PASSING";
	case Player_State::SHOOTING:				return "SHOOTING";
	case Player_State::MOVE_AUTOMATIC:			return "MOVE_AUTOMATIC";
	case Player_State::ONE_STEP_BACK:			return "ONE_STEP_BACK";
	case Player_State::STOLE_BALL:				return "STOLE_BALL";
	case Player_State::OPONENT_ATTACK:			return "OPONENT_ATTACK";
	case Player_State::PICK_BALL:				return "PICK_BALL";
	case Player_State::CHANGE_DIRECTION:		return "CHANGE_DIRECTION";
	case Player_State::SAQUE_BANDA:				return "SAQUE_BANDA";
	case Player_State::SAQUE_CORNER1:			return "SAQUE_CORNER1";
	case Player_State::SAQUE_CORNER1_COUNTER:	return "SAQUE_CORNER1_COUNTER";
	}
	// Reached only by a value outside the enumerators above, such as a number cast to
	// Player_State.
	return "?";
}

// ---------------------------------------------------------------------------------------------
// Creation

void Player_Script::Awake() {
	engine::CheckWiring(*this, "Player_Script", { { "sphere", sphere }, { "inGame", inGame }, { "goalPosition", goalPosition },
		{ "O_GoalKeeper", O_GoalKeeper }, { "P_GoalKeeper", P_GoalKeeper }, { "thisAnimator", thisAnimator },
		{ "hand_bone", hand_bone }, { "replayRecord", replayRecord }, { "recorder1", recorder1 }, { "recorder2", recorder2 } });
	// The user's team carries the upgrades bought in the shop; the computer's ratings stay scene values.
	if (IsUserTeam()) {
		// The chosen team indexes the upgrade tables, so an index outside them leaves the scene's
		// ratings untouched.
		const int t = career::GameValues::SelectedTeam;
		if (t >= 0 && t < career::kTeamCount) {
			// Upgrades are added to the scene's ratings, so this must run once per player. A Power
			// of 60 raises Strong by 0.3 and a Speed of 70 raises Speed by 0.2.
			Strong += static_cast<float>(career::GameValues::Power[t] - 30) / 100.0f;
			Speed += static_cast<float>(career::GameValues::Speed[t] - 50) / 100.0f;
			// Stamina is replaced, not added to: an Attack of 50 starts the player at 20. A result
			// of zero or less is lifted to the floor by the clamp in Update before any state uses
			// it.
			stamina = static_cast<float>(career::GameValues::Attack[t] - 30);
		}
	}
	capsule = Object().GetComponent<engine::CapsuleCollider>();
	legacy = Object().GetComponent<engine::LegacyAnimation>();
	if (legacy) {
		legacy->Stop();
	}
	if (!headLook) {
		headLook = Object().GetComponent<engine::HeadLook>();
	}
	state = Player_State::MOVE_AUTOMATIC;
}

void Player_Script::Start() {
	// Clamped because the difficulty indexes the three-element bounds below.
	no_setmode = std::clamp(career::GameValues::GameDifficulity, 0, 2);
	setmode_lower = { 0.4f, 0.2f, 0.0f };
	setmode_higher = { 0.6f, 0.3f, 0.0f };

	// Both lists are taken once and include this player himself, so a search through them has to
	// skip its own object, as NoOneInFront does.
	players = engine::GameObject::FindGameObjectsWithTag(tags::PlayerTeam1);
	oponents = engine::GameObject::FindGameObjectsWithTag(tags::OponentTeam);
	if (engine::GameObject *point = engine::GameObject::FindWithTag(tags::GoalPoint)) {
		goalPoint = &point->GetTransform();
	}
	if (engine::GameObject *sound = engine::GameObject::FindWithTag(tags::KickSound)) {
		kicksound = sound->GetComponent<engine::AudioSource>();
	}
	// Has to be read before the first Update moves the player, since ZoneCentre builds on it.
	initialPosition = GetTransform().Position();
	if (!thisAnimator && legacy) {
		// Only figures driven by legacy clips are sped up here. Faster clips also reach the
		// release fractions of the pass and the quick turn sooner in real time.
		for (const auto &[clip, speed] : { std::pair{ looks::states::pase, 1.8f }, std::pair{ looks::states::Fast_turn, 1.3f } }) {
			if (engine::LegacyClipState *c = legacy->Clip(clip)) {
				c->speed = speed;
			}
		}
	}

	playAnimation(looks::states::Idle2);
	Score::is_ball_to_goalkeeper = false;
}

// ---------------------------------------------------------------------------------------------
// Per-frame step

void Player_Script::Update() {
	// A retreat leaves the state value alone, so the player resumes the same state once the flag
	// drops. Meanwhile stamina does not recover and the height is not pinned.
	if (RetreatToStart) {
		ReturnRun();
	} else {
		FollowBallWithHead();
		stamina += kStaminaGainPerSecond * engine::Time::Delta();
		PinToFloor();
		// Clamped after the gain and before the state step, so the speed factors work from 1..64.
		// Climbing from 16 to 64 takes 24 seconds.
		stamina = engine::math::Clamp(stamina, kStaminaFloor, kStaminaCeiling);
		RunStateStep();
	}
	// Comes after either kind of movement so that this frame's overrun is corrected within the
	// same frame.
	KeepInsideBoards();
	UpdateSelectableCountdown();
}

// The head follows the ball unless it is at the player's feet.
void Player_Script::FollowBallWithHead() {
	engine::Transform *ball = BallTransform();
	if (!headLook || !ball) {
		return;
	}
	if (!headLook->target) {
		headLook->target = ball;
	}
	headLook->isLooking = engine::math::Distance(GetTransform().Position(), ball->Position()) > kHeadLookNearBall;
}

void Player_Script::PinToFloor() {
	engine::Vec3 p = GetTransform().Position();
	p.y = kPinnedHeight;
	GetTransform().SetPosition(p);
}

void Player_Script::KeepInsideBoards() {
	Vec3 p = GetTransform().Position();
	// boards is a Vec2, so its y bounds the world z. With the default 27.8 by 50.8, a player at x
	// 28.3, z -10 is put back to x 27.8, z -10.
	const Vec3 inside(engine::math::Clamp(p.x, -boards.x, boards.x), p.y, engine::math::Clamp(p.z, -boards.y, boards.y));
	if (inside != p) {
		GetTransform().SetPosition(inside);
	}
}

void Player_Script::RunStateStep() {
	// One state runs per frame: a step that assigns a new state does not run it until the next
	// Update.
	switch (state) {
	case Player_State::RESTING:					Case_Resting(); break;
	case Player_State::GO_ORIGIN:				Case_GoOrigin(); break;
	case Player_State::CONTROLLING:				Case_Controlling(); break;
	case Player_State::PASSING:					Case_Passing(); break;
	case Player_State::SHOOTING:				Case_Shooting(); break;
	case Player_State::MOVE_AUTOMATIC:			Case_MoveAutomatic(); break;
	case Player_State::ONE_STEP_BACK:			Case_OneStepBack(); break;
	case Player_State::STOLE_BALL:				Case_StoleBall(); break;
	case Player_State::OPONENT_ATTACK:			Case_Oponent_Attack(); break;
	case Player_State::PICK_BALL:				Case_PickBall(); break;
	case Player_State::CHANGE_DIRECTION:		Case_ChangeDirection(); break;
	case Player_State::SAQUE_CORNER1:			Case_SaqueCorner1(); break;
	case Player_State::SAQUE_BANDA:
	case Player_State::SAQUE_CORNER1_COUNTER:
		break;	// frozen: the match state machine moves and animates the player
	}
}

void Player_Script::UpdateSelectableCountdown() {
	timeToBeSelectable -= engine::Time::Delta();
	// The flag is derived afresh here, so setting it alone lasts only until this point; the
	// countdown must be set too. A countdown of exactly 0 still counts as unselectable.
	temporallyUnselectable = timeToBeSelectable >= 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Animation

bool Player_Script::Recording() const {
	return Recorder::AnyRecording(recorder1, recorder2);
}

// A figure without an animator plays its legacy clips by the same names.
void Player_Script::playAnimation(std::string_view str) {
	if (thisAnimator) {
		thisAnimator->Play(str);
	} else if (legacy && !legacy->IsPlaying(str) && legacy->Play(str)) {
		legacyClip = std::string(str);
	}
	if (replayRecord && Recording()) {
		replayRecord->stateName = std::string(str);
	}
}

bool Player_Script::isPlayingAnimation(std::string_view str) const {
	if (thisAnimator) {
		return thisAnimator->IsName(str);
	}
	// A figure with neither animator nor legacy clips answers false, which lets ONE_STEP_BACK and
	// PICK_BALL end after a single step.
	return legacy && legacy->IsPlaying(str);
}

// Without an animator the playing legacy clip gives the fraction, so kicks still happen on time.
float Player_Script::normalizedValue() const {
	if (thisAnimator) {
		return thisAnimator->Fraction();
	}
	if (const engine::LegacyClipState *c = legacy ? legacy->Clip(legacyClip) : nullptr) {
		const float t = c->NormalizedTime();
		// Drops completed loops: a time of 2.3 becomes 0.3.
		return t - std::floor(t);
	}
	return 0.0f;
}

void Player_Script::SetLocomotion(float forward, float turn) {
	if (thisAnimator) {
		thisAnimator->SetFloat("forward", forward);
		thisAnimator->SetFloat("turn", turn);
	}
	if (replayRecord && Recording()) {
		replayRecord->_forward = forward;
		replayRecord->_turn = turn;
	}
}

// ---------------------------------------------------------------------------------------------
// Facing, collider, sound

void Player_Script::FacePoint(const Vec3 &point) {
	engine::Transform &t = GetTransform();
	const Vec3 p = t.Position();
	// The target is brought to the player's own height so that he turns without tilting. A point
	// directly above or below him then leaves no direction, and the heading is kept.
	const Vec3 flat(point.x, p.y, point.z);
	if (glm::length(flat - p) > engine::math::kEpsilon) {
		t.LookAt(flat);
	}
}

void Player_Script::FaceBall() {
	if (const engine::Transform *ball = BallTransform()) {
		FacePoint(ball->Position());
	}
}

void Player_Script::LookAtGoalPoint() {
	if (!goalPoint) {
		return;
	}
	// Only the world x is shifted: with the defaults and a goal point at x 0, the aim falls
	// between -4 and 2. ReleaseShot later kicks along this facing, so the direction of the shot is
	// settled here.
	const Vec3 aim = goalPoint->Position() + Vec3(engine::Random::Range(shotAimLeft, shotAimRight), 0.0f, 0.0f);
	FacePoint(aim);
}

void Player_Script::SetColliderEnabled(bool on) {
	if (capsule) {
		capsule->SetEnabled(on);
	}
}

void Player_Script::onCollider() {
	SetColliderEnabled(false);
	// The collider is a plain switch, not a count: if a quick turn ends within this second, its
	// own enable already turns the collider back on.
	Invoke("InSane", 1.0f, [this] { InSane(); });
}

void Player_Script::InSane() {
	SetColliderEnabled(true);
}

void Player_Script::PlayKickSound() {
	if (kicksound) {
		kicksound->Play();
	}
}

// ---------------------------------------------------------------------------------------------
// Queries

bool Player_Script::IsUserTeam() const {
	return Object().CompareTag(tags::PlayerTeam1);
}

bool Player_Script::IsComputerTeam() const {
	return Object().CompareTag(tags::OponentTeam);
}

engine::GameObject *Player_Script::BallOwner() const {
	return sphere ? sphere->owner : nullptr;
}

bool Player_Script::OwnsBall() const {
	// Without a sphere the owner is null, which can never equal this object, so callers may go on
	// to use sphere once this is true.
	return BallOwner() == &Object();
}

engine::Transform *Player_Script::BallTransform() const {
	return sphere ? &sphere->GetTransform() : nullptr;
}

engine::Rigidbody *Player_Script::BallBody() const {
	return sphere ? sphere->Body() : nullptr;
}

float Player_Script::AutomaticSpeedFactor() const {
	// Stamina 48 gives 0.75, while 20 gives 0.31 and is raised to 0.5.
	return engine::math::Clamp(stamina / STAMINA_DIVIDER, STAMINA_MIN, STAMINA_MAX);
}

float Player_Script::ControlledSpeedFactor() const {
	const int d = std::clamp(no_setmode, 0, 2);
	// Difficulty shows in how much a tired player slows down: stamina 16 gives 0.25, raised to 0.9
	// at difficulty 0, 0.7 at 1 and 0.5 at 2.
	return engine::math::Clamp(stamina / STAMINA_DIVIDER, setmode_lower[d] + 0.5f, setmode_higher[d] + 1.0f);
}

} // namespace match
