/*
 * Turns contacts with the field's trigger volumes into changes of match, player and keeper state.
 * The ball counts only in open play: goal mouth, goal line and touch line each clear its owner and
 * then move the match on, a goal through newGoalState and the other two by setting the state
 * directly. A goal also schedules two delayed calls, one for the goal display and one for the
 * replay. The attacking area only sets flags in Score.
 */
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Wiring.h"
#include "engine/store/SettingsStore.h"
#include "looks/FigureStates.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/MatchEvents.h"
#include "match/player/Player_Script.h"
#include "match/recording/ReplayHost.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/triggers/Area_Script.h"
#include "match/triggers/Banda_Script.h"
#include "match/triggers/Corner_Script.h"
#include "match/triggers/Goal_Script.h"
#include "match/triggers/Shoot_Area.h"

namespace match {

using engine::GameObject;

namespace {

bool IsOutfieldPlayer(const GameObject &o) { return o.CompareTag(tags::PlayerTeam1) || o.CompareTag(tags::OponentTeam); }
bool IsKeeper(const GameObject &o) { return o.CompareTag(tags::GoalKeeper) || o.CompareTag(tags::GoalKeeper_Oponent); }
// Open play: the ball is live and this scene's play is not over (see PlayOver).
bool Playing(const InGameState_Script *m) { return m && m->state == InGameState::PLAYING && !m->PlayOver(); }

// Null without a current scene or a ball in it, which is why the handlers test sphere before using
// it.
Sphere *FindBall() {
	engine::Scene *scene = engine::Scene::Current();
	return scene ? scene->FindFirst<Sphere>() : nullptr;
}

} // namespace

// An object without a Player_Script is left alone.
void SendPlayerBack(GameObject &player, float seconds) {
	if (Player_Script *p = player.GetComponent<Player_Script>()) {
		p->temporallyUnselectable = true;
		p->timeToBeSelectable = seconds;
		p->state = Player_State::GO_ORIGIN;
	}
}

// ---- goal mouth ----

void Goal_Script::Awake() {
	sphere = FindBall();
	// A state set in the scene is kept; the search is only a fallback, and it runs before the
	// wiring check so that a found state counts as wired.
	if (!ingame) {
		ingame = FindMatchState();
	}
	engine::CheckWiring(*this, "Goal_Script", { { "goalKeeper", goalKeeper }, { "ingame", ingame }, { "Goal", Goal } });
}

// The tag of the keeper defending this goal decides who scored. The score is raised and stored
// before the event goes out, so listeners receive the new totals.
void Goal_Script::OnTriggerEnter(const engine::Contact &contact) {
	if (!contact.other || !contact.other->CompareTag(tags::Ball) || !Playing(ingame)) {
		return;
	}
	if (sphere) {
		sphere->owner = nullptr;
	}
	GoalKeeper_Script *defender = goalKeeper ? goalKeeper->GetComponent<GoalKeeper_Script>() : nullptr;
	if (defender) {
		defender->state = GoalKeeper_State::RESTING;
		// A keeper in the middle of a save keeps its animation; only the state changes.
		if (!defender->is_save_ball) {
			defender->playAnimation(looks::states::Idle2);
		}
	}
	// A goal without a keeper set falls to the other branch and counts for the visitors.
	if (goalKeeper && goalKeeper->CompareTag(tags::GoalKeeper_Oponent)) {
		ingame->score_local += 1;
		engine::SettingsStore::SetInt(career::keys::score_player, ingame->score_local);
		career::GameValues::Add(career::GameValues::TotalGoalsMade, 1);
		isplayergoal = true;
	} else {
		ingame->score_visiting += 1;
		engine::SettingsStore::SetInt(career::keys::score_opponent, ingame->score_visiting);
		career::GameValues::Add(career::GameValues::TotalGoalsRecieved, 1);
		isplayergoal = false;
	}
	Invoke("LoadReplay", 2.0f, [this] { LoadReplay(); });
	// The scene's sound manager plays the goal sound on this event.
	MatchEvents::Raised().Raise(
		MatchEvent{ MatchEventKind::Goal, isplayergoal, ingame->total_timer, ingame->score_local, ingame->score_visiting });
	ingame->newGoalState();
	// Fires 0.7 s before LoadReplay, so the goal display is up when the replay is asked for.
	Invoke("transation", 1.3f, [this] { transation(); });
	career::GameValues::Save();
}

// Runs 2 s after the goal and relies on isplayergoal as OnTriggerEnter left it.
void Goal_Script::LoadReplay() {
	if (ingame && ingame->state != InGameState::REPLAY) {
		return;		// the match already went on (the replay was skipped or never came)
	}
	if (!replayPlayer) {
		// No replay in this scene: play restarts from the centre at once.
		if (ingame) {
			ingame->state = InGameState::KICK_OFF;
		}
		return;
	}
	replayPlayer->Play(isplayergoal);
}

void Goal_Script::Update() {
	// Polled every update, so the display goes whichever way the match left REPLAY.
	if (Goal && Goal->ActiveSelf() && ingame && ingame->state != InGameState::REPLAY) {
		Goal->SetActive(false);
	}
}

void Goal_Script::transation() {
	if (Goal) {
		Goal->SetActive(true);
	}
}

// ---- goal line ----

void Corner_Script::Awake() {
	sphere = FindBall();
	inGame = FindMatchState();
}

// Hands the match state what it needs for either restart, the corner area and ends as well as the
// goal-kick spot and keeper; the choice between them is not made here.
void Corner_Script::OnTriggerEnter(const engine::Contact &contact) {
	if (!contact.other || !inGame || inGame->state == InGameState::GOAL) {
		return;
	}
	GameObject &other = *contact.other;
	const bool playing = Playing(inGame);
	// The ball's owner is exempt, so a player carrying it over the line is not sent off; without a
	// known ball every outfield player is sent back.
	if (IsOutfieldPlayer(other) && playing && (!sphere || sphere->owner != &other)) {
		SendPlayerBack(other, 0.5f);
	}
	if (!other.CompareTag(tags::Ball) || !playing) {
		return;
	}
	if (sphere) {
		sphere->owner = nullptr;
	}
	inGame->timeToChangeState = 1.8f;
	inGame->areaCorner = area;
	inGame->saque_porteria = punto_saque_puerta;
	inGame->goalKeeper = goalKeeper;
	inGame->cornerTrigger = &Object();
	if (GoalKeeper_Script *gk = goalKeeper ? goalKeeper->GetComponent<GoalKeeper_Script>() : nullptr) {
		gk->state = GoalKeeper_State::GO_ORIGIN;
	}
	// The end nearer to the ball becomes the corner spot: 12 from down and 30 from up picks
	// downPosition with -0.3, and a tie also goes to down. If either end is unset, the previous
	// source and ratio stay.
	if (downPosition && upPosition) {
		const engine::Vec3 ball = other.GetTransform().Position();
		const float toDown = glm::length(ball - downPosition->Position());
		const float toUp = glm::length(ball - upPosition->Position());
		if (toDown > toUp) {
			inGame->cornerSource = upPosition;
			inGame->corner_position_ratio = 0.3f;
		} else {
			inGame->cornerSource = downPosition;
			inGame->corner_position_ratio = -0.3f;
		}
	}
	// Set once the fields above are filled in; leaving PLAYING also makes later ball contacts here
	// and at the touch line do nothing.
	inGame->state = InGameState::CORNER;
}

// ---- touch line ----

void Banda_Script::Awake() {
	sphere = FindBall();
	inGame = FindMatchState();
}

void Banda_Script::OnTriggerEnter(const engine::Contact &contact) {
	if (!contact.other || !Playing(inGame)) {
		return;
	}
	GameObject &other = *contact.other;
	// Same exemption for the ball's owner as on the goal line, but with a longer 2 s before the
	// player can be selected again.
	if (IsOutfieldPlayer(other) && (!sphere || sphere->owner != &other)) {
		SendPlayerBack(other, 2.0f);
	}
	if (!other.CompareTag(tags::Ball)) {
		return;
	}
	if (sphere) {
		sphere->owner = nullptr;
	}
	inGame->timeToChangeState = 1.0f;
	inGame->state = InGameState::SAQUE_BANDA;
	// The throw-in spot is where the ball is at the moment of contact.
	inGame->postionBanda = other.GetTransform().Position();
}

// ---- keeper area ----

void Area_Script::OnTriggerExit(const engine::Contact &contact) {
	if (!contact.other || !IsKeeper(*contact.other)) {
		return;
	}
	if (GoalKeeper_Script *gk = contact.other->GetComponent<GoalKeeper_Script>()) {
		gk->state = GoalKeeper_State::GO_ORIGIN;
	}
}

// ---- attacking area ----

void Shoot_Area::OnTriggerEnter(const engine::Contact &contact) {
	if (!contact.other) {
		return;
	}
	// is_player_triger gates the user's team only; opponents are noted by every such area.
	if (contact.other->CompareTag(tags::PlayerTeam1) && is_player_triger) {
		Score::is_Player_enter_into_goal_area = true;
	} else if (contact.other->CompareTag(tags::OponentTeam)) {
		Score::is_OPlayer_enter_into_goal_area = true;
	}
}

// Mirrors OnTriggerEnter test for test; if the conditions differed, a flag raised on entry could
// stay raised after the player left.
void Shoot_Area::OnTriggerExit(const engine::Contact &contact) {
	if (!contact.other) {
		return;
	}
	if (contact.other->CompareTag(tags::PlayerTeam1) && is_player_triger) {
		Score::is_Player_enter_into_goal_area = false;
	} else if (contact.other->CompareTag(tags::OponentTeam)) {
		Score::is_OPlayer_enter_into_goal_area = false;
	}
}

} // namespace match
