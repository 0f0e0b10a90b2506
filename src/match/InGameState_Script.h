#pragma once
// InGameState_Script: the referee of the match: clock, score, half and full time, and every restart.
//
// One instance sits on the main camera's object (tagged "MainCamera"). In PLAYING it only keeps
// time; the field triggers write the restart data into it and switch its state, and from then on
// it moves the taker, the ball and the other players until play resumes.
//
// What a scene builder sets before the first frame: sphere, center, nexthalf, gameover,
// GameOverHalfMatchEffect, Balls. The objects tagged "PlayerTeam1", "OponentTeam", "GoalKeeper"
// and "GoalKeeper_Oponent" are gathered at creation (Awake).
//
// Where the rules leave a gap the state machine does what a referee would:
//   - no touch recorded yet when the ball leaves the pitch: a goal kick at a goal line, a throw-in
//     for the user's team at a touch line;
//   - no selectable taker: the nearest player of the side takes it anyway; no team-mate for the
//     computer's taker to face: it faces the centre spot;
//   - the user's throw-in is aimed with the joystick like a corner (the aim starts at the centre
//     spot and swings sideways with the view);
//   - a goal always ends in a kick-off: when no replay takes over, or the replay player goes away,
//     the state machine kicks off by itself after replayLimit seconds in REPLAY with no replay on
//     show. A replay on show (however slow the screen, however long its pause) is never cut.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "match/InGameState.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}

namespace match {

class MatchFollowCamera;
class ReplayHost;
class Player_Script;
class GoalKeeper_Script;
class Sphere;
enum class TypePlayer : int32_t;

using engine::Vec3;

class InGameState_Script : public engine::Component {
public:
	InGameState				state = InGameState::PLAYING;
	std::vector<engine::GameObject *> players;		// every "PlayerTeam1" object
	std::vector<engine::GameObject *> oponents;		// every "OponentTeam" object
	engine::GameObject *	keeper = nullptr;			// "GoalKeeper": the user's keeper
	engine::GameObject *	keeper_oponent = nullptr;	// "GoalKeeper_Oponent"
	engine::GameObject *	lastTouched = nullptr;		// set by players and keepers on contact
	float					timeToChangeState = 0.0f;	// delay before the current state's step runs
	Vec3					postionBanda = Vec3(0.0f);	// where the ball crossed the touch line
	Sphere *				sphere = nullptr;			// scene
	engine::Transform *		center = nullptr;			// scene: the centre spot
	Vec3					target_saque_banda = Vec3(0.0f);	// aim point of a corner or the user's throw-in
	float					corner_position_ratio = 0.0f;	// +-0.3: taker's sideways offset at a corner
	engine::GameObject *	whoLastTouched = nullptr;	// lastTouched when the restart was decided
	engine::GameObject *	candidateTosaqueBanda = nullptr;	// taker of the current throw-in or corner
	float					timeToSaqueOponent = 3.0f;	// computer taker's countdown
	engine::Transform *		cornerSource = nullptr;		// corner spot nearer to where the ball went out
	engine::GameObject *	areaCorner = nullptr;		// the area whose box bounds the crowd at a corner
	engine::Transform *		saque_porteria = nullptr;	// goal-kick spot of that end
	engine::GameObject *	goalKeeper = nullptr;		// keeper of that end (takes the goal kick)
	engine::GameObject *	cornerTrigger = nullptr;	// the goal-line trigger the ball crossed
	int32_t					score_local = 0;			// user's goals
	int32_t					score_visiting = 0;			// computer's goals
	engine::GameObject *	nexthalf = nullptr;			// scene: the half-time screen
	engine::GameObject *	gameover = nullptr;			// scene: the full-time screen (MatchEndScreen)
	engine::GameObject *	GameOverHalfMatchEffect = nullptr;	// scene
	std::vector<engine::GameObject *> Balls;		// scene: the ball models; one is shown
	int32_t					total_seconds = 0;			// match length in seconds of play
	float					single_time = 1.0f;			// seconds of play per match minute
	int32_t					total_timer = 0;			// whole match minutes elapsed
	float					fTotal_timer = 0.0f;		// match minutes with fraction
	Vec3					targetPlayer = Vec3(0.0f);	// the point a thrower faces
	bool					isChallangeComplete = false;

	// A goal that no replay brings back to KICK_OFF kicks off by itself after this many seconds in
	// REPLAY without a replay on show (game time; a pause does not count). A replay takes about 10 s.
	float					replayLimit = 20.0f;
	ReplayHost *			replay = nullptr;			// scene: the goal replay player
	// Scene: the ball's linear drag, given back at every kick-off (the scene gives the ball the same).
	float					ballDrag = 0.5f;

	// Outlive the scene: the second half reloads it and continues from here.
	static inline bool		is_halfmatch_complete = false;
	static inline bool		is_fullmatch_complete = false;
	static inline float		timer = 0.0f;				// seconds of play of the current match

	void					restAllPlayers();			// every outfield player GO_ORIGIN
	void					automaticAllPlayers();		// every outfield player MOVE_AUTOMATIC
	void					newGoalState();				// freeze everyone and enter REPLAY
	// The selectable member nearest the ball (in the ball's local frame, below 1000); first wins a tie.
	engine::GameObject *	SearchPlayerNearBall(const std::vector<engine::GameObject *> &arrayPlayers) const;
	void					PutPlayersInCornerArea(const std::vector<engine::GameObject *> &arrayPlayers, TypePlayer type);

	// True once this scene's play is over: half or full time was called, a challenge decided, or a
	// scene change asked for. From then on no goal, touch or contact counts: the result is decided
	// on the score as it stood, though a leaving button restarts time for the frames before the load.
	bool					PlayOver() const;
	// Seconds the match has spent in its current state (game time).
	float					TimeInState() const { return timeInState; }
	// Tests: the statics back to their values at program start.
	static void				ResetStatics();

protected:
	void					Awake() override;
	void					Update() override;

private:
	void					StepClock();
	void					StepHalfAndFullTime();
	void					StepChallenge();
	void					StepReplayWatch();
	void					RunState();

	void					KickOff();
	void					SaqueBanda();
	void					SaqueBandaApuntando();
	void					SaqueBandaSacando();
	void					SaqueBandaSacado();
	void					Corner();
	void					CornerApuntando();
	void					CornerSacando();
	void					CornerSacando2();
	void					CornerSacado();
	void					SaquePuerta();
	void					SaquePuertaCarrerilla();
	void					SaquePuertaSacando1();

	void					SetAllPlayers(int state);	// Player_State value to every outfield player
	engine::GameObject *	FindTaker(const std::vector<engine::GameObject *> &team) const;
	void					FaceTeamMateOrCentre(engine::GameObject &taker, bool throwIn);
	void					HoldBallInHand(Player_Script &thrower);
	Vec3					CameraRight() const;
	static bool				CountsAsUserSide(const engine::GameObject *toucher);
	void					SetState(InGameState next);

	float					timeInState = 0.0f;
	float					timeWithoutReplay = 0.0f;	// in REPLAY, with no replay on show
	bool					whistled = false;			// half time, full time or a challenge's verdict came
	InGameState				watchedState = InGameState::PLAYING;
	bool					userThrows = false;
};

// The match state machine on the object tagged "MainCamera"; none when the scene has none.
InGameState_Script *		FindMatchState();

} // namespace match
