#pragma once
// GoalKeeper_Script: one goalkeeper of either team, a state machine stepped once per frame.
//
// The user's keeper is tagged "GoalKeeper", the computer's "GoalKeeper_Oponent". A keeper stands in
// front of its goal facing the ball, runs out when the ball comes within 10 units, gathers a low ball
// on contact, holds it, throws it by hand to the nearest team-mate and walks back to its spot. The
// dive zones in front of the goal (GoalKeeperDiveZones.h) start its dives; diving, he parries a hard
// shot round his post. He side-steps onto the line of a shot coming at his goal and lets one going
// wide go. All motion sets the object's pose directly; animations are animator states played by
// name on layer 0.
//
// What a scene builder sets before the first frame:
//   sphere, centro_campo, thisAnimator, hand_bone     the ball, the centre spot, animator, holding hand
//   replayRecord, recorder1, recorder2                the replay record and the two recording volumes
//   inGame                                            optional; else found on the main camera's object
// The keeper's position when the scene starts is its starting spot. It needs a collider (kinematic
// body) that reaches down to the ground (the keeper stands at y 0.3) and touches the ball.
//
// Frame order: Start gathers the team lists and the spot; Update pins the height, runs the dive phase
// and, unless a save is in progress, sets himself for a shot on its way (shotReach) or else runs
// the state's step; the contact handler gathers the ball.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}

namespace match {

class InGameState_Script;
class Recorder;
class ReplayRecord;
class Sphere;

using engine::Vec3;

enum class GoalKeeper_State : int32_t {
	RESTING			= 0,	// standing guard, facing the ball
	GO_ORIGIN		= 1,	// walking back to the starting spot
	STOLE_BALL		= 2,	// running at the ball
	GET_BALL_DOWN	= 3,	// gathering a low ball, ball in the hand
	UP_WITH_BALL	= 4,	// getting up with the ball, then holding it before the throw
	PASS_HAND		= 5,	// throwing the ball by hand
	SAQUE_PUERTA	= 6,	// goal kick; the match state machine drives it
	JUMP_LEFT		= 7,	// upper dive to the keeper's left
	JUMP_RIGHT		= 8,	// upper dive to the keeper's right
	JUMP_LEFT_RASO	= 9,	// low dive to the left
	JUMP_RIGHT_RASO	= 10,	// low dive to the right
	Jump_high		= 11,	// high jump
	Jump_up			= 12,	// upward jump
	Jump_down		= 13,	// low block
	Replay			= 14	// only returns to the idle animation
};

const char *			ToString(GoalKeeper_State state);
// States 7..13.
bool					IsDiveState(GoalKeeper_State state);

class GoalKeeper_Script : public engine::Component {
public:
	static constexpr float	STANDING_HEIGHT = 0.3f;		// y the keeper is pinned to every frame
	static constexpr float	RUN_OUT_DISTANCE = 10.0f;	// a resting keeper runs out at a nearer ball
	static constexpr float	GATHER_HEIGHT = 0.35f;		// a ball touched lower (keeper's frame) is gathered
	static constexpr float	WALK_SPEED = 2.0f;			// units per second, to the spot and to the ball
	static constexpr float	TURN_GAIN = 10.0f;			// degrees per frame at a target straight to the side
	static constexpr float	AT_SPOT = 1.0f;				// GO_ORIGIN ends this close to the spot
	static constexpr float	DIVE_SLIDE_UNTIL = 0.45f;	// the dive slides during this much of its animation
	static constexpr float	THROW_FORCE = 7000.0f;		// along the keeper's forward axis
	static constexpr float	THROW_LIFT = 1500.0f;		// upwards
	static constexpr float	SHOT_SPEED = 8.0f;			// a free ball this fast at the goal is a shot to set for
	static constexpr float	SHOT_HORIZON = 1.5f;		// seconds ahead a keeper reads a shot
	static constexpr float	SHOT_WIDE = 4.0f;			// a shot crossing his line farther out than this goes wide
	// Diving, a ball faster than PARRY_SPEED is parried: sent on at PARRY_WIDE of its speed sideways,
	// away from the goal's middle, PARRY_ON of it on towards the line, and up at PARRY_LIFT.
	static constexpr float	PARRY_SPEED = 8.0f;
	static constexpr float	PARRY_WIDE = 0.6f;
	static constexpr float	PARRY_ON = 0.2f;
	static constexpr float	PARRY_LIFT = 3.0f;
	static constexpr float	PARRY_PAUSE = 0.5f;			// seconds before he can parry again

	ReplayRecord *		replayRecord = nullptr;
	Recorder *			recorder1 = nullptr;
	Recorder *			recorder2 = nullptr;
	std::string			Name;					// scene data; the keeper's logic does not read it
	std::string			animation_name;			// the dive animation the current dive state expects
	bool				is_save_ball = false;	// a dive is in progress: the state step is suspended
	GoalKeeper_State	state = GoalKeeper_State::RESTING;
	engine::Transform *	centro_campo = nullptr;
	Sphere *			sphere = nullptr;
	Vec3				initial_Position = Vec3(0.0f);
	engine::Transform *	hand_bone = nullptr;
	float				timeToSacar = 1.0f;		// countdown before the hand throw
	engine::Animator *	thisAnimator = nullptr;
	std::vector<engine::GameObject *> players;	// every "PlayerTeam1" object
	std::vector<engine::GameObject *> oponents;	// every "OponentTeam" object
	InGameState_Script *inGame = nullptr;
	// Scene: how fast (units per second) a keeper on his feet steps across onto the line of a shot
	// coming at his goal; 0 leaves him to his dives alone.
	float				shotReach = 0.0f;
	float				parryPause = 0.0f;		// seconds until he can parry again: one a touch

	// Plays a state on layer 0 (the current one continues) and tells the replay record while recording.
	void				playAnimation(std::string_view str);
	// Progress through the current loop of the playing state, 0 to below 1.
	float				normalizedValue() const;
	// Waits tmr seconds, then clears Score.is_ball_to_goalkeeper.
	engine::Routine		waitforsecond(float tmr);

	bool				IsUserKeeper() const;	// tagged "GoalKeeper"
	// Gathering, holding or throwing the ball (GET_BALL_DOWN, UP_WITH_BALL, PASS_HAND).
	bool				HoldsBall() const;
	// Starts a dive: the zones call it with the row they selected.
	void				Dive(GoalKeeper_State diveState, std::string_view animation);

	// Ball contact, on every physics step of a contact, its first step included: a walking keeper
	// pushes the ball off at once, so a touch often lasts a single step. Collisions and trigger
	// contacts alike.
	void				OnCollisionEnter(const engine::Contact &contact) override;
	void				OnCollisionStay(const engine::Contact &contact) override;
	void				OnTriggerEnter(const engine::Contact &contact) override;
	void				OnTriggerStay(const engine::Contact &contact) override;

protected:
	void				Start() override;
	void				Update() override;

private:
	void				PinHeight();
	bool				SetForShot();
	void				DivePhase();
	void				RunStateStep();

	void				Case_Resting();
	void				Case_GoOrigin();
	void				Case_StoleBall();
	void				Case_GetBallDown();
	void				Case_UpWithBall();
	void				Case_PassHand();
	void				Case_Replay();

	void				TouchBall(const engine::Contact &contact);
	bool				Parry();
	void				ThrowBall();
	engine::GameObject *ThrowTarget() const;
	// Turns by TURN_GAIN x local.x / |local| degrees and walks forward; returns |local|.
	float				SteerTo(const Vec3 &target);
	void				FaceFlat(const Vec3 &point);
	void				BallToHand();
	void				SetComputerPlayersGoBack(bool goBack);
	void				SetComputerPlayersAutomatic();

	bool				Recording() const;
	engine::Transform *	BallTransform() const;
	engine::Rigidbody *	BallBody() const;
	InGameState_Script *MatchState() const;
};

} // namespace match
