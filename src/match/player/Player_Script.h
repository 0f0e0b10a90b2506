#pragma once
// Player_Script: one outfield player of either team, a state machine stepped once per frame.
//
// The object is tagged "PlayerTeam1" (the user's team) or "OponentTeam" (the computer's team).
// The user steers the selected player (CONTROLLING, chosen by the ball's Sphere); every other
// player is driven by the computer states (positioning, returning, chasing, attacking).
//
// What a scene builder sets before the first frame:
//   type, Speed, Strong, maxDistanceFromPosition      the player's role and ratings (scene values)
//   controlledRunSpeed, carrySpeed, passError,        how fast he runs under control and with the
//   shotAimLeft, shotAimRight                         ball, how true his passes and shots go
//   sphere, inGame                                    the ball and the match state machine
//   goalPosition                                      the goal the computer team attacks (the user's)
//   O_GoalKeeper, P_GoalKeeper                        the computer's and the user's keeper
//   thisAnimator, hand_bone                           the animator and the throwing hand's bone
//   replayRecord, recorder1, recorder2                the replay record and the two recording volumes
//   headLook                                          optional; taken from the object when left unset
// The object's own position when the scene starts is the player's starting spot and zone centre.
// The player needs a capsule collider on its object (switched off during a quick turn and after a
// throw-in) and a kinematic or no rigid body; the scene must hold the objects tagged "GoalPoint"
// (what the user's team shoots at) and "KickSound" (an audio source).
//
// Frame order: creation (Awake) applies the user's team upgrades; Start reads the difficulty,
// finds the team lists and takes the starting spot; Update runs the common step and the state.
// Contacts with the ball (OnCollisionStay / OnTriggerStay, OnCollisionEnter / OnTriggerEnter)
// settle who owns it.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "match/plan/GamePlan.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class HeadLook;
class LegacyAnimation;
class Rigidbody;
class Transform;
}

namespace match {

class GoalKeeper_Script;
class InGameState_Script;
class Recorder;
class ReplayRecord;
class Sphere;

using engine::Vec3;

enum class Player_State : int32_t {
	RESTING					= 0,	// stands, faces the ball
	GO_ORIGIN				= 1,	// runs back to its starting spot
	CONTROLLING				= 2,	// steered by the user
	PASSING					= 3,	// pass animation; releases the pass
	SHOOTING				= 4,	// shot animation; releases the shot
	MOVE_AUTOMATIC			= 5,	// holds its position in its zone
	ONE_STEP_BACK			= 6,	// backs off after a lost challenge
	STOLE_BALL				= 7,	// runs at the ball
	OPONENT_ATTACK			= 8,	// computer carrier attacks the user's goal
	PICK_BALL				= 9,	// has just won the ball in a tackle
	CHANGE_DIRECTION		= 10,	// quick turn with the ball
	SAQUE_BANDA				= 11,	// frozen; the match state machine moves it
	SAQUE_CORNER1			= 12,	// frozen corner taker
	SAQUE_CORNER1_COUNTER	= 13	// frozen
};

enum class TypePlayer : int32_t {
	DEFENDER	= 0,
	MIDDLER		= 1,
	ATTACKER	= 2
};

const char *			ToString(Player_State state);

class Player_Script : public engine::Component {
public:
	// Stamina / 64, clamped to [0.5, 1], is the speed factor of automatic movement.
	static constexpr float	STAMINA_DIVIDER = 64.0f;
	static constexpr float	STAMINA_MIN = 0.5f;
	static constexpr float	STAMINA_MAX = 1.0f;

	// Set by the keepers: while true every computer player runs back to its starting spot.
	bool					RetreatToStart = false;

	ReplayRecord *			replayRecord = nullptr;
	Recorder *				recorder1 = nullptr;
	Recorder *				recorder2 = nullptr;
	GoalKeeper_Script *		O_GoalKeeper = nullptr;		// the computer's keeper
	GoalKeeper_Script *		P_GoalKeeper = nullptr;		// the user's keeper

	TypePlayer				type = TypePlayer::DEFENDER;
	float					Speed = 1.0f;				// multiplier of all automatic movement
	float					Strong = 1.0f;				// strength in contests for the ball
	float					controlledRunSpeed = 3.0f;	// units per second under control, before the speed factor
	float					carrySpeed = 1.0f;			// share of his running speed while he attacks with the ball
	float					passError = 0.0f;			// degrees either way a pass may stray from its line
	float					shotAimLeft = -4.0f;		// the user's shot aims this far along x either side
	float					shotAimRight = 2.0f;		// of the goal point
	engine::Vec2			boards = engine::Vec2(27.8f, 50.8f);	// the boards' inner faces (x, z) less a body
	StanceValues			plan;						// the computer's game plan as the score stands

	engine::AudioSource *	kicksound = nullptr;		// found by the tag "KickSound"
	engine::Transform *		goalPoint = nullptr;		// found by the tag "GoalPoint"

	Vec3					actualVelocityPlayer = Vec3(0.0f);	// last frame's displacement (spins the ball)
	Vec3					oldVelocityPlayer = Vec3(0.0f);

	Sphere *				sphere = nullptr;
	std::vector<engine::GameObject *> players;			// every "PlayerTeam1" object
	std::vector<engine::GameObject *> oponents;			// every "OponentTeam" object

	Vec3					initialPosition = Vec3(0.0f);	// starting spot and centre of the zone
	float					inputSteer = 0.0f;			// steering of the last automatic turn
	engine::Transform *		goalPosition = nullptr;		// the goal the computer attacks
	engine::Animator *		thisAnimator = nullptr;
	engine::HeadLook *		headLook = nullptr;

	bool					temporallyUnselectable = true;	// recomputed every frame from the countdown
	float					timeToBeSelectable = 1.0f;	// set this to make the player unselectable a while
	float					maxDistanceFromPosition = 20.0f;	// radius of the zone around initialPosition
	std::string				animation_name = "null";	// tackle animation after a won contest
	Player_State			state = Player_State::MOVE_AUTOMATIC;
	float					timeToRemove = 3.0f;		// time since the last stop in MOVE_AUTOMATIC
	float					timeToPass = 1.0f;			// countdown before a computer carrier may pass
	engine::Transform *		hand_bone = nullptr;
	InGameState_Script *	inGame = nullptr;

	float					stamina = 64.0f;			// 1..64, climbs by 2 per second
	std::array<float, 3>	setmode_lower = { 0.4f, 0.2f, 0.0f };	// per difficulty, + 0.5: lowest speed factor
	std::array<float, 3>	setmode_higher = { 0.6f, 0.3f, 0.0f };	// per difficulty, + 1.0: highest
	int32_t					no_setmode = 0;				// the difficulty 0 "EASY", 1 "NORMAL", 2 "HARD"
	float					distanceBall = 0.0f;		// distance to the ball seen in MOVE_AUTOMATIC

	// Animation.
	void					playAnimation(std::string_view str);
	bool					isPlayingAnimation(std::string_view str) const;
	float					normalizedValue() const;	// fraction of the current state's loop, 0..1

	void					LookAtGoalPoint();			// faces the goal point, shifted randomly along x
	void					onCollider();				// collider off, back on 1 s later
	void					InSane();					// collider on

	void					Case_Controlling();
	void					Case_Oponent_Attack();
	// True as soon as one member of team_players stands ahead of this player.
	bool					NoOneInFront(const std::vector<engine::GameObject *> &team_players) const;

	bool					IsUserTeam() const;			// tagged "PlayerTeam1"
	bool					IsComputerTeam() const;		// tagged "OponentTeam"
	bool					OwnsBall() const;
	// clamp(stamina / 64, 0.5, 1): the speed factor of automatic movement.
	float					AutomaticSpeedFactor() const;
	// The speed factor of the user-controlled run, bounded by the difficulty.
	float					ControlledSpeedFactor() const;
	// The centre of his zone: his starting spot, moved up or back by the game plan.
	Vec3					ZoneCentre() const;

	// Contact handlers: the ball is settled on collisions and on trigger contacts alike.
	void					OnCollisionStay(const engine::Contact &contact) override;
	void					OnCollisionEnter(const engine::Contact &contact) override;
	void					OnTriggerStay(const engine::Contact &contact) override;
	void					OnTriggerEnter(const engine::Contact &contact) override;

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;

private:
	// States of the user's control and the ball contests.
	void					Case_Passing();
	void					Case_Shooting();
	void					Case_PickBall();
	void					Case_ChangeDirection();
	void					Case_SaqueCorner1();
	void					StartPass();
	void					StartShot();
	void					QuickTurn();
	void					ReleasePass();
	void					ReleaseShot();

	// Computer states.
	void					ReturnRun();
	void					Case_Resting();
	void					Case_GoOrigin();
	void					Case_MoveAutomatic();
	void					Case_OneStepBack();
	void					Case_StoleBall();

	void					FollowBallWithHead();
	void					PinToFloor();
	// Nobody runs through the boards: a run that would carry him over them leaves him against them.
	void					KeepInsideBoards();
	void					RunStateStep();
	void					UpdateSelectableCountdown();

	// Steering: turns towards target by inputSteer x gain degrees (see PlayerSteering.h).
	void					SteerTo(const Vec3 &target, float gain, bool behindRule);
	void					RunForward(float baseSpeed);
	void					FacePoint(const Vec3 &point);
	void					FaceBall();

	void					TouchingBall(engine::GameObject &other);
	void					StartTouchingBall(engine::GameObject &other);
	void					ChallengeOwner(Player_Script &owner);
	void					GatherBall();

	bool					Recording() const;
	void					SetLocomotion(float forward, float turn);
	void					PlayKickSound();
	void					SetColliderEnabled(bool on);
	engine::Transform *		BallTransform() const;
	engine::GameObject *	BallOwner() const;
	engine::Rigidbody *		BallBody() const;

	engine::Collider *		capsule = nullptr;
	engine::LegacyAnimation *legacy = nullptr;	// older figures without an animator
	std::string				legacyClip;					// the legacy clip last played
};

} // namespace match
