/*
 * Runs one match as a state machine on the main camera, from the clock and the whistles to every
 * restart. Awake sets up a new match or picks up the stored score after a scene reload; Update
 * then advances the clock, checks half time, full time and the challenge, watches the replay and
 * lets RunState call the handler of the current state. A restart passes through several states,
 * each handler moving on with SetState, and its steps share the taker, the aim point, `userThrows`
 * and the ball. While a taker prepares, the ball is kinematic; the kick or throw frees it and
 * applies one force. Other components start a restart by setting the state and the fields its
 * first handler reads.
 */
#include "match/InGameState_Script.h"

#include "career/GameValues.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "looks/FigureStates.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/MatchEvents.h"
#include "match/MatchHooks.h"
#include "match/player/Player_Script.h"
#include "match/recording/ReplayHost.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/Tags.h"

namespace match {

using career::GameValues;
using engine::GameObject;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// Accepts null, so a taker that was never found and an object without the script both come back as
// null, and the handlers need one test only.
Player_Script *PlayerOf(GameObject *o) { return o ? o->GetComponent<Player_Script>() : nullptr; }
GoalKeeper_Script *KeeperOf(GameObject *o) { return o ? o->GetComponent<GoalKeeper_Script>() : nullptr; }

// Turns `object` about the vertical so that its forward points at `point` kept at its own height.
void FaceFlat(engine::Transform &object, const Vec3 &point) {
	// The target is lowered or raised to the object's own height, so the object turns without
	// tilting. A target straight above or below leaves no direction to look in, and the old
	// rotation is kept.
	const Vec3 p = object.Position();
	const Vec3 flat(point.x, p.y, point.z);
	if (glm::length(flat - p) > engine::math::kEpsilon) {
		object.LookAt(flat);
	}
}

void PlaceFlat(engine::Transform &object, float x, float z) {
	object.SetPosition(Vec3(x, object.Position().y, z));
}

} // namespace

// The state machine is looked up on the main camera's object. Callers get null when there is no
// such camera or it lacks the component.
InGameState_Script *FindMatchState() {
	GameObject *camera = GameObject::FindWithTag(tags::MainCamera);
	return camera ? camera->GetComponent<InGameState_Script>() : nullptr;
}

// The halves and the clock carry a match over its scene reload, never into the next match.
const engine::RunStatics::Registrar kMatchStatics{ "InGameState_Script", engine::RunStatics::Lifetime::Run,
												   &InGameState_Script::ResetStatics };

// Play is over from the moment a half, the match or a challenge has been decided, and also as soon
// as a scene change is pending, before the new scene has loaded.
bool InGameState_Script::PlayOver() const { return whistled || engine::SceneManager::ChangePending(); }

void InGameState_Script::ResetStatics() {
	is_halfmatch_complete = false;
	is_fullmatch_complete = false;
	timer = 0.0f;
}

// ---- creation ----

void InGameState_Script::Awake() {
	// The restarts, the halves' screens and the ball models all wait on these.
	engine::CheckWiring(*this, "InGameState_Script", { { "sphere", sphere }, { "center", center }, { "nexthalf", nexthalf },
		{ "gameover", gameover }, { "GameOverHalfMatchEffect", GameOverHalfMatchEffect }, { "Balls", Balls } });
	MatchFollowCamera *camera = Object().GetComponent<MatchFollowCamera>();

	// The start flag is consumed here: it is put back to 0 at once, so the reload for the second
	// half skips this block and keeps the clock, the half-time mark and the score.
	if (SettingsStore::GetInt(keys::is_match_start, 0) == 1) {
		GameValues::Add(GameValues::TotalMatchesStarted, 1);
		is_halfmatch_complete = false;
		is_fullmatch_complete = false;
		SettingsStore::SetInt(keys::is_match_start, 0);
		timer = 0.0f;
		SettingsStore::SetInt(keys::score_player, 0);
		SettingsStore::SetInt(keys::score_opponent, 0);
		Score::BeginMatch();
		// One commit for the whole start: a crash keeps the match counted with its score at 0-0,
		// or neither, never a started match still holding the last one's score.
		GameValues::Save();
	}

	// The camera follows from x = 25 in the first half and from x = -25 in the second, so the view
	// changes sides at the break. The z offset is left as configured.
	if (camera) {
		Vec3 &offset = camera->FollowOffset();
		const bool firstHalf = SettingsStore::GetString(keys::isHalfTime, keys::kFalse) == keys::kFalse;
		offset = Vec3(firstHalf ? 25.0f : -25.0f, 10.0f, offset.z);
	}

	// Read after the start block, so a new match gets 0-0 and a second half gets the score carried
	// over in the store.
	score_local = SettingsStore::GetInt(keys::score_player, 0);
	score_visiting = SettingsStore::GetInt(keys::score_opponent, 0);

	players = GameObject::FindGameObjectsWithTag(tags::PlayerTeam1);
	oponents = GameObject::FindGameObjectsWithTag(tags::OponentTeam);
	keeper = GameObject::FindWithTag(tags::GoalKeeper);
	keeper_oponent = GameObject::FindWithTag(tags::GoalKeeper_Oponent);

	SetState(InGameState::PLAYING);

	// Minutes of play become seconds, and an integer division by 90 gives the real seconds per
	// match minute. With GameTime 3 that is 180 / 90 = 2; with GameTime 2, 120 / 90 is cut to 1.
	total_seconds = GameValues::GameTime * 60;
	// A match shorter than 90 s of play would give zero seconds per minute; one second is the floor.
	single_time = static_cast<float>(std::max(1, total_seconds / 90));

	// Every ball model is switched off before the chosen one is switched on, so two never show
	// together. A selection outside the list, or an empty slot, shows none.
	for (GameObject *ball : Balls) {
		if (ball) {
			ball->SetActive(false);
		}
	}
	if (GameValues::SelectedBall >= 0 && GameValues::SelectedBall < static_cast<int>(Balls.size()) &&
		Balls[GameValues::SelectedBall]) {
		Balls[GameValues::SelectedBall]->SetActive(true);
	}
}

// ---- per frame ----

void InGameState_Script::Update() {
	// Changes are noticed here rather than in SetState. A change made by RunState is therefore
	// seen on the following frame, and both counters start again from zero then.
	if (state != watchedState) {
		watchedState = state;
		timeInState = 0.0f;
		timeWithoutReplay = 0.0f;
	}
	timeInState += engine::Time::Delta();

	if (state != InGameState::REPLAY) {
		StepClock();
	}
	// A scene change asked for (the menu, a restart) ends the match as it stands: the frames before
	// the load whistle nothing, so no result panel shows or pays a match the player walked out of.
	if (!engine::SceneManager::ChangePending()) {
		// These checks come after the clock, so they judge the minute and score written in this
		// same frame. Full time is tested before the challenge, which then finds the match already
		// complete and gives no verdict of its own.
		StepHalfAndFullTime();
		StepChallenge();
	}
	StepReplayWatch();

	// This delay holds back the state handlers only; the clock, the whistles and the replay watch
	// above keep running. Once it is below zero, each later frame goes through until something
	// sets it again.
	timeToChangeState -= engine::Time::Delta();
	if (timeToChangeState >= 0.0f) {
		return;
	}
	RunState();
}

void InGameState_Script::StepClock() {
	// `timer` is static, so it goes on counting across the scene reload. With 2 seconds per match
	// minute, 91 seconds give 45.5 in `fTotal_timer` and 45 in `total_timer`, enough for half
	// time.
	timer += engine::Time::Delta();
	total_timer = static_cast<int32_t>(std::floor(timer / single_time));
	fTotal_timer = timer / single_time;
	Score::time = total_timer;
	Score::fTime = fTotal_timer;
	Score::Goal_player = score_local;
	Score::Goal_oplayer = score_visiting;
}

void InGameState_Script::StepHalfAndFullTime() {
	// The completed flag lets the whistle blow once, although the minute stays at 45 or more
	// afterwards. It also survives the reload, so the second half goes straight to the test for
	// 90.
	if (total_timer >= 45 && !is_halfmatch_complete) {
		// The stored score replaces the figures StepClock has just written, so the half-time panel
		// and the listeners see what the store holds.
		Score::Goal_player = SettingsStore::GetInt(keys::score_player, 0);
		Score::Goal_oplayer = SettingsStore::GetInt(keys::score_opponent, 0);
		is_halfmatch_complete = true;
		whistled = true;
		if (nexthalf) {
			nexthalf->SetActive(true);
		}
		if (GameOverHalfMatchEffect) {
			GameOverHalfMatchEffect->SetActive(true);
		}
		engine::Time::SetScale(0.0f);
		MatchEvents::Raise(MatchEventKind::HalfTime, false);
	} else if (total_timer >= 90 && !is_fullmatch_complete) {
		is_fullmatch_complete = true;
		whistled = true;
		// The panel is activated before `manage_window` is called on its screen. The full-time
		// event is raised even when no panel is wired.
		if (gameover) {
			gameover->SetActive(true);
			if (MatchEndScreen *screen = gameover->GetComponent<MatchEndScreen>()) {
				screen->manage_window();
			}
		}
		MatchEvents::Raise(MatchEventKind::FullTime, false);
		engine::Time::SetScale(0.0f);
	}
}

void InGameState_Script::StepChallenge() {
	// A challenge gets one verdict. After it, or after full time, the function returns before it
	// can touch the screen again.
	if (!GameValues::isChallangeMode || is_fullmatch_complete || isChallangeComplete) {
		return;
	}
	MatchEndScreen *screen = gameover ? gameover->GetComponent<MatchEndScreen>() : nullptr;
	// At least the target: a goal that overshoots it (two in one restart) still completes it; and
	// a challenge completed is never failed on the same check.
	if (Score::Goal_player >= GameValues::GoalsRequired) {
		if (screen) {
			screen->ChallangeComplete(true);
		}
		if (gameover) {
			gameover->SetActive(true);
		}
		is_fullmatch_complete = true;
		whistled = true;
		isChallangeComplete = true;
		MatchEvents::Raise(MatchEventKind::ChallengeWon, true);
	} else if (Score::Goal_player < Score::Goal_oplayer) {
		if (screen) {
			screen->ChallangeComplete(false);
		}
		if (gameover) {
			gameover->SetActive(true);
		}
		is_fullmatch_complete = true;
		whistled = true;
		MatchEvents::Raise(MatchEventKind::ChallengeLost, false);	// the match-lost sound listens
		isChallangeComplete = true;
	}
}

// A goal must always end in a kick-off: when the replay never hands back, the match does it itself.
void InGameState_Script::StepReplayWatch() {
	// Only time spent in REPLAY with no replay running is counted. The count is not cleared while
	// a replay runs, so the waits before and after it add up towards `replayLimit`.
	if (state != InGameState::REPLAY || (replay && replay->IsReplaying())) {
		return;
	}
	timeWithoutReplay += engine::Time::Delta();
	if (timeWithoutReplay > replayLimit) {
		engine::Log::Warningf("No replay ended the goal after {:.0f} s: kick-off", replayLimit);
		SetState(InGameState::KICK_OFF);
	}
}

void InGameState_Script::RunState() {
	// The states without a handler are listed instead of using a default, so a compiler that warns
	// about unhandled enum values can point out a newly added state.
	switch (state) {
	case InGameState::KICK_OFF:					KickOff(); break;
	case InGameState::SAQUE_BANDA:				SaqueBanda(); break;
	case InGameState::SAQUE_BANDA_APUNTANDO:	SaqueBandaApuntando(); break;
	case InGameState::SAQUE_BANDA_SACANDO:		SaqueBandaSacando(); break;
	case InGameState::SAQUE_BANDA_SACADO:		SaqueBandaSacado(); break;
	case InGameState::CORNER:					Corner(); break;
	case InGameState::CORNER_APUNTANDO:			CornerApuntando(); break;
	case InGameState::CORNER_SACANDO:			CornerSacando(); break;
	case InGameState::CORNER_SACANDO_2:			CornerSacando2(); break;
	case InGameState::CORNER_SACADO:			CornerSacado(); break;
	case InGameState::SAQUE_PUERTA:				SaquePuerta(); break;
	case InGameState::SAQUE_PUERTA_CARRERILLA:	SaquePuertaCarrerilla(); break;
	case InGameState::SAQUE_PUERTA_SACANDO1:	SaquePuertaSacando1(); break;
	case InGameState::PLAYING:
	case InGameState::GOAL:
	case InGameState::REPLAY:
	case InGameState::NEWGOAL:
		break;
	}
}

// Only stores the state. The handler for it runs at the next RunState call, so code following
// SetState in a handler still belongs to the old state.
void InGameState_Script::SetState(InGameState next) {
	state = next;
}

// ---- operations other components call ----

void InGameState_Script::SetAllPlayers(int playerState) {
	for (const auto *team : { &players, &oponents }) {
		for (GameObject *o : *team) {
			if (Player_Script *p = PlayerOf(o)) {
				p->state = static_cast<Player_State>(playerState);
			}
		}
	}
}

void InGameState_Script::restAllPlayers() { SetAllPlayers(static_cast<int>(Player_State::GO_ORIGIN)); }

void InGameState_Script::automaticAllPlayers() { SetAllPlayers(static_cast<int>(Player_State::MOVE_AUTOMATIC)); }

// Freezes both teams in the waiting state and stops the keepers while the goal is replayed.
// KickOff undoes this by giving the outfield players MOVE_AUTOMATIC and their starting positions.
void InGameState_Script::newGoalState() {
	for (const auto *team : { &players, &oponents }) {
		for (GameObject *o : *team) {
			if (Player_Script *p = PlayerOf(o)) {
				p->state = Player_State::SAQUE_BANDA;
				p->playAnimation(looks::states::Idle2);
			}
		}
	}
	for (GameObject *k : { keeper_oponent, keeper }) {
		if (GoalKeeper_Script *gk = KeeperOf(k)) {
			gk->state = GoalKeeper_State::RESTING;
		}
	}
	SetState(InGameState::REPLAY);
}

GameObject *InGameState_Script::SearchPlayerNearBall(const std::vector<GameObject *> &arrayPlayers) const {
	return sphere ? sphere->NearestSelectable(arrayPlayers, 1000.0f) : nullptr;
}

// Scatters the players of one type at random points inside the corner area's box, each keeping his
// own height. Without an area or its box collider, everybody stays where he is.
void InGameState_Script::PutPlayersInCornerArea(const std::vector<GameObject *> &arrayPlayers, TypePlayer type) {
	const engine::BoxCollider *box = areaCorner ? areaCorner->GetComponent<engine::BoxCollider>() : nullptr;
	if (!box) {
		return;
	}
	const engine::Bounds b = box->Bounds();
	for (GameObject *o : arrayPlayers) {
		Player_Script *p = PlayerOf(o);
		if (!p || p->type != type) {
			continue;
		}
		const float x = engine::Random::Range(b.min.x, b.max.x);
		const float z = engine::Random::Range(b.min.z, b.max.z);
		PlaceFlat(o->GetTransform(), x, z);
	}
}

// ---- helpers of the restarts ----

// The side of a last toucher: a keeper counts for his team; no touch at all counts for neither.
bool InGameState_Script::CountsAsUserSide(const GameObject *toucher) {
	return toucher && (toucher->CompareTag(tags::PlayerTeam1) || toucher->CompareTag(tags::GoalKeeper));
}

// The taker: the selectable player nearest the ball, or, when every one is resting from a pass or
// a tackle, the nearest one all the same (a restart must have a taker).
GameObject *InGameState_Script::FindTaker(const std::vector<GameObject *> &team) const {
	if (GameObject *taker = SearchPlayerNearBall(team)) {
		return taker;
	}
	GameObject *nearest = nullptr;
	float best = 0.0f;
	const Vec3 ball = sphere ? sphere->GetTransform().Position() : Vec3(0.0f);
	for (GameObject *o : team) {
		if (!PlayerOf(o)) {
			continue;
		}
		const float d = glm::length(o->GetTransform().Position() - ball);
		// The first player with a script is taken whatever his distance, which is why `best` can
		// start at zero. On equal distances the earlier one in the list stays chosen.
		if (!nearest || d < best) {
			nearest = o;
			best = d;
		}
	}
	return nearest;
}

// The computer's taker faces his nearest team-mate to the ball (the centre spot when he has none)
// and rests a moment so that the search skips himself.
void InGameState_Script::FaceTeamMateOrCentre(GameObject &taker, bool throwIn) {
	// The pointer is used unchecked: callers must first make sure that the taker has a
	// Player_Script. He is made unselectable before the search, otherwise the nearest player to
	// the ball could be himself.
	Player_Script *p = PlayerOf(&taker);
	p->temporallyUnselectable = true;
	p->timeToBeSelectable = throwIn ? 0.5f : 1.0f;
	GameObject *mate = SearchPlayerNearBall(oponents);
	const Vec3 aim = mate ? mate->GetTransform().Position() : center->Position();
	FaceFlat(taker.GetTransform(), aim);
	// A throw-in keeps the aim because SaqueBandaApuntando turns the thrower towards it on every
	// frame. A corner takes its aim from the taker's heading instead.
	if (throwIn) {
		targetPlayer = aim;
	}
}

// Called on each frame of the aim, so the ball follows the hand as the thrower turns. Being
// kinematic, it is not pulled away by gravity in between. Without a hand bone it sits 2 units
// above the thrower's position.
void InGameState_Script::HoldBallInHand(Player_Script &thrower) {
	engine::Rigidbody *body = sphere->Body();
	if (body && !body->IsKinematic()) {
		body->SetKinematic(true);
	}
	const Vec3 hand = thrower.hand_bone ? thrower.hand_bone->Position()
										: thrower.GetTransform().Position() + Vec3(0.0f, 2.0f, 0.0f);
	sphere->GetTransform().SetPosition(hand);
}

// This component sits on the main camera's object, so its own right is the camera's right, and
// sideways input moves the aim sideways on screen.
Vec3 InGameState_Script::CameraRight() const {
	return GetTransform().Right();
}

// ---- kick-off ----

void InGameState_Script::KickOff() {
	for (const auto *team : { &players, &oponents }) {
		for (GameObject *o : *team) {
			if (Player_Script *p = PlayerOf(o)) {
				p->state = Player_State::MOVE_AUTOMATIC;
				o->GetTransform().SetPosition(p->initialPosition);
			}
		}
	}
	for (GameObject *k : { keeper, keeper_oponent }) {
		if (GoalKeeper_Script *gk = KeeperOf(k)) {
			gk->state = GoalKeeper_State::RESTING;
		}
	}
	// The ball loses its owner before it is put on the centre spot, and gets its normal drag back
	// for open play.
	sphere->owner = nullptr;
	sphere->GetTransform().SetPosition(center->Position());
	if (engine::Rigidbody *body = sphere->Body()) {
		body->SetDrag(ballDrag);
	}
	SetState(InGameState::PLAYING);
	MatchEvents::Raise(MatchEventKind::KickOff, false);
}

// ---- throw-in ----

void InGameState_Script::SaqueBanda() {
	whoLastTouched = lastTouched;
	// The computer throws when the user's team touched last; every other touch (or none) is the user's.
	userThrows = !(whoLastTouched && whoLastTouched->CompareTag(tags::PlayerTeam1));
	// Everybody is put to rest before the thrower is chosen; he gets his own state further down.
	// The other order would overwrite it.
	SetAllPlayers(static_cast<int>(Player_State::RESTING));
	sphere->owner = nullptr;

	candidateTosaqueBanda = FindTaker(userThrows ? players : oponents);
	Player_Script *thrower = PlayerOf(candidateTosaqueBanda);
	if (!thrower) {
		// A side with no outfield player at all: the ball is dropped where it went out.
		sphere->GetTransform().SetPosition(Vec3(postionBanda.x, sphere->GetTransform().Position().y, postionBanda.z));
		SetState(InGameState::PLAYING);
		return;
	}
	engine::Transform &t = thrower->GetTransform();
	// The thrower is moved to where the ball went out before he is turned, because his facing is
	// worked out from his position.
	PlaceFlat(t, postionBanda.x, postionBanda.z);
	if (userThrows) {
		FaceFlat(t, center->Position());
		targetPlayer = center->Position();
	} else {
		FaceTeamMateOrCentre(*candidateTosaqueBanda, true);
	}
	t.Rotate(Vec3(0.0f, 1.0f, 0.0f), sphere->fHorizontal * 10.0f, engine::Space::World);
	thrower->state = Player_State::SAQUE_BANDA;
	HoldBallInHand(*thrower);
	// Speed zero holds the throw animation at its start, which serves as the aiming pose.
	// SaqueBandaApuntando must set the speed back to 1, or the animation would never reach the
	// release.
	thrower->playAnimation(looks::states::Throw);
	if (thrower->thisAnimator) {
		thrower->thisAnimator->speed = 0.0f;
	}
	// The user aims his throw like a corner: the aim starts at the centre spot and swings sideways.
	target_saque_banda = userThrows ? targetPlayer : t.Position() + t.Forward();
	SetState(InGameState::SAQUE_BANDA_APUNTANDO);
	MatchEvents::Raise(MatchEventKind::ThrowIn, userThrows);
}

void InGameState_Script::SaqueBandaApuntando() {
	Player_Script *thrower = PlayerOf(candidateTosaqueBanda);
	if (!thrower) {
		SetState(InGameState::PLAYING);
		return;
	}
	engine::Transform &t = thrower->GetTransform();
	PlaceFlat(t, postionBanda.x, postionBanda.z);
	FaceFlat(t, userThrows ? target_saque_banda : targetPlayer);
	thrower->state = Player_State::SAQUE_BANDA;
	HoldBallInHand(*thrower);

	// The computer waits out a countdown, the user throws on the pass button. The countdown is
	// shared with corners and is refilled when it runs out: 5 seconds after a throw, 3 after a
	// corner, to be used by the computer's next restart of either kind.
	if (!userThrows) {
		timeToSaqueOponent -= engine::Time::Delta();
		if (timeToSaqueOponent >= 0.0f) {
			return;
		}
		timeToSaqueOponent = 5.0f;
		if (engine::Rigidbody *body = sphere->Body()) {
			body->SetKinematic(true);
		}
	} else {
		// The aim point moves, not the thrower: an input of 1 shifts it by 0.1 units on this
		// frame, and FaceFlat turns him towards it on the next.
		target_saque_banda += CameraRight() * (sphere->fHorizontal / 10.0f);
		if (!sphere->bPassButton) {
			return;
		}
	}
	thrower->playAnimation(looks::states::Throw);
	if (thrower->thisAnimator) {
		thrower->thisAnimator->speed = 1.0f;
	}
	SetState(InGameState::SAQUE_BANDA_SACANDO);
}

void InGameState_Script::SaqueBandaSacando() {
	Player_Script *thrower = PlayerOf(candidateTosaqueBanda);
	engine::Rigidbody *body = sphere->Body();
	if (!thrower || !body) {
		SetState(InGameState::SAQUE_BANDA_SACADO);
		return;
	}
	if (thrower->normalizedValue() < 0.04f && body->IsKinematic()) {
		HoldBallInHand(*thrower);
	}
	// The kinematic test makes the push happen once: at exactly 0.06 the ball is thrown but the
	// state stays for another frame, which must not throw it again. The body is freed first
	// because forces do not move a kinematic one. The push of 4000 forward and 1300 up leaves at
	// about 18 degrees.
	if (thrower->normalizedValue() >= 0.06f && body->IsKinematic()) {
		body->SetKinematic(false);
		thrower->onCollider();
		body->AddForce(thrower->GetTransform().Forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f), engine::ForceMode::Force);
	}
	if (thrower->normalizedValue() > 0.06f) {
		SetState(InGameState::SAQUE_BANDA_SACADO);
	}
}

void InGameState_Script::SaqueBandaSacado() {
	if (Player_Script *thrower = PlayerOf(candidateTosaqueBanda)) {
		thrower->state = Player_State::MOVE_AUTOMATIC;
	}
	for (GameObject *o : players) {
		if (Player_Script *p = PlayerOf(o)) {
			p->state = Player_State::MOVE_AUTOMATIC;
			o->GetTransform().SetPosition(p->initialPosition);
		}
	}
	SetState(InGameState::PLAYING);
}

// ---- goal line: corner or goal kick ----

void InGameState_Script::Corner() {
	// The end and the last touch decide together. At the computer's end, a touch by the user's
	// side gives a goal kick and any other a corner for the user; at the user's end, a touch by
	// his own side gives the computer a corner and any other a goal kick.
	whoLastTouched = lastTouched;
	const bool computerEnd = cornerTrigger && cornerTrigger->CompareTag(tags::Corner_Oponent);
	// With no touch recorded, nobody can have a corner: the ball goes back to that end's keeper.
	const bool userTouched = whoLastTouched ? CountsAsUserSide(whoLastTouched) : computerEnd;
	if (computerEnd && userTouched) {
		GameValues::Add(GameValues::TotalCornerPlayed, 1);
		Score::Total_Corner_OPlayer += 1;
		engine::Log::Infof("corner oplayer   = {}", Score::Total_Corner_OPlayer);
		SetState(InGameState::SAQUE_PUERTA);
		MatchEvents::Raise(MatchEventKind::GoalKick, false);
		return;
	}
	if (!computerEnd && !userTouched) {
		Score::Total_Corner_Player += 1;
		SetState(InGameState::SAQUE_PUERTA);
		MatchEvents::Raise(MatchEventKind::GoalKick, true);
		return;
	}

	// A corner for the side that did not touch last.
	userThrows = !userTouched;
	SetAllPlayers(static_cast<int>(Player_State::RESTING));
	sphere->owner = nullptr;
	// The side that touched last defends, so its defenders go into the area together with the
	// other side's attackers. This happens before the taker is picked, and a player just placed
	// there may still be sent to the corner.
	if (userTouched) {
		PutPlayersInCornerArea(players, TypePlayer::DEFENDER);
		PutPlayersInCornerArea(oponents, TypePlayer::ATTACKER);
	} else {
		PutPlayersInCornerArea(oponents, TypePlayer::DEFENDER);
		PutPlayersInCornerArea(players, TypePlayer::ATTACKER);
	}
	candidateTosaqueBanda = FindTaker(userThrows ? players : oponents);
	Player_Script *taker = PlayerOf(candidateTosaqueBanda);
	if (!taker || !cornerSource) {
		SetState(InGameState::PLAYING);
		return;
	}
	engine::Transform &t = taker->GetTransform();
	// The ball goes exactly on the corner spot; the taker stands beside it, shifted along x by
	// `corner_position_ratio`.
	PlaceFlat(t, cornerSource->Position().x + corner_position_ratio, cornerSource->Position().z);
	if (userThrows) {
		FaceFlat(t, center->Position());
	} else {
		FaceTeamMateOrCentre(*candidateTosaqueBanda, false);
	}
	t.Rotate(Vec3(0.0f, 1.0f, 0.0f), sphere->fHorizontal * 10.0f, engine::Space::World);
	taker->state = Player_State::SAQUE_CORNER1;
	if (engine::Rigidbody *body = sphere->Body()) {
		body->SetKinematic(true);
	}
	sphere->GetTransform().SetPosition(cornerSource->Position());
	// The aim starts one unit ahead of the taker, so small shifts turn him quickly: the first 0.1
	// sideways is nearly 6 degrees.
	target_saque_banda = t.Position() + t.Forward();
	taker->playAnimation(looks::states::Idle2);
	SetState(InGameState::CORNER_APUNTANDO);
	MatchEvents::Raise(MatchEventKind::Corner, userThrows);
}

void InGameState_Script::CornerApuntando() {
	Player_Script *taker = PlayerOf(candidateTosaqueBanda);
	if (!taker) {
		SetState(InGameState::PLAYING);
		return;
	}
	// Turning him on every frame lets the kick use his forward as its direction; CornerSacando2
	// never reads the aim point itself.
	FaceFlat(taker->GetTransform(), target_saque_banda);
	taker->state = Player_State::SAQUE_CORNER1;
	engine::Rigidbody *body = sphere->Body();
	if (body && !body->IsKinematic()) {
		body->SetKinematic(true);
	}
	if (!userThrows) {
		timeToSaqueOponent -= engine::Time::Delta();
		if (timeToSaqueOponent >= 0.0f) {
			return;
		}
		timeToSaqueOponent = 3.0f;
		if (body) {
			body->SetKinematic(true);
		}
	} else {
		target_saque_banda += CameraRight() * (sphere->fHorizontal / 10.0f);
		if (!sphere->bPassButton) {
			return;
		}
	}
	taker->playAnimation(looks::states::one_step_back);
	SetState(InGameState::CORNER_SACANDO);
}

void InGameState_Script::CornerSacando() {
	Player_Script *taker = PlayerOf(candidateTosaqueBanda);
	if (!taker) {
		SetState(InGameState::CORNER_SACADO);
		return;
	}
	engine::Transform &t = taker->GetTransform();
	// He backs away from the ball at one unit per second without turning, so the aim is kept. From
	// 0.7 of the step back, the kick animation takes over.
	t.SetPosition(t.Position() - t.Forward() * engine::Time::Delta());
	if (taker->normalizedValue() >= 0.7f) {
		taker->playAnimation(looks::states::corner_kick);
		SetState(InGameState::CORNER_SACANDO_2);
	}
}

void InGameState_Script::CornerSacando2() {
	Player_Script *taker = PlayerOf(candidateTosaqueBanda);
	engine::Rigidbody *body = sphere->Body();
	if (!taker || !body) {
		SetState(InGameState::CORNER_SACADO);
		return;
	}
	if (taker->normalizedValue() < 0.5f) {
		return;
	}
	// The ball stays on its spot until half of the kick animation has played. It is freed before
	// the push, and 7000 forward with 3300 up sends it off at about 25 degrees.
	if (body->IsKinematic()) {
		body->SetKinematic(false);
		body->AddForce(taker->GetTransform().Forward() * 7000.0f + Vec3(0.0f, 3300.0f, 0.0f), engine::ForceMode::Force);
	}
	// A ball already free (nothing held it) goes on into play rather than freezing the corner.
	SetState(InGameState::CORNER_SACADO);
}

// The corner is in play: everyone who stood waiting in the box joins in again.
void InGameState_Script::CornerSacado() {
	for (const auto *team : { &players, &oponents }) {
		for (GameObject *o : *team) {
			Player_Script *p = PlayerOf(o);
			// Only resting players and the taker are released. One who has been given another
			// state since the corner was awarded keeps it.
			if (p && (p->state == Player_State::RESTING || o == candidateTosaqueBanda)) {
				p->state = Player_State::MOVE_AUTOMATIC;
			}
		}
	}
	SetState(InGameState::PLAYING);
}

// ---- goal kick ----

void InGameState_Script::SaquePuerta() {
	// `goalKeeper` is the keeper taking this kick, so the same three handlers serve both ends. If
	// he, the kick spot or the ball's body is missing, play simply goes on.
	GoalKeeper_Script *gk = KeeperOf(goalKeeper);
	engine::Rigidbody *body = sphere->Body();
	if (!saque_porteria || !gk || !body) {
		SetState(InGameState::PLAYING);
		return;
	}
	sphere->GetTransform().SetPosition(saque_porteria->Position());
	body->SetKinematic(true);
	engine::Transform &t = gk->GetTransform();
	// The rotation must come before the position, since the keeper is placed one unit behind the
	// ball along his new forward. With the spot at z = 50 and forward towards -z, he stands at z =
	// 51.
	t.SetRotation(saque_porteria->Rotation());
	const Vec3 spot(saque_porteria->Position().x, t.Position().y, saque_porteria->Position().z);
	t.SetPosition(spot - t.Forward() * 1.0f);
	gk->state = GoalKeeper_State::SAQUE_PUERTA;
	// The outfield players are sent back to their places while the keeper takes his run-up, rather
	// than being held still as at a corner.
	SetAllPlayers(static_cast<int>(Player_State::GO_ORIGIN));
	sphere->owner = nullptr;
	gk->playAnimation(looks::states::one_step_back);
	SetState(InGameState::SAQUE_PUERTA_CARRERILLA);
}

void InGameState_Script::SaquePuertaCarrerilla() {
	GoalKeeper_Script *gk = KeeperOf(goalKeeper);
	if (!gk) {
		SetState(InGameState::PLAYING);
		return;
	}
	engine::Transform &t = gk->GetTransform();
	// The keeper retreats one unit per second along the line of the kick; SaquePuertaSacando1
	// brings him forward again at the same pace.
	t.SetPosition(t.Position() - t.Forward() * engine::Time::Delta());
	if (gk->normalizedValue() > 0.7f) {
		gk->playAnimation(looks::states::corner_kick);
		SetState(InGameState::SAQUE_PUERTA_SACANDO1);
	}
}

void InGameState_Script::SaquePuertaSacando1() {
	GoalKeeper_Script *gk = KeeperOf(goalKeeper);
	engine::Rigidbody *body = sphere->Body();
	if (!gk || !body) {
		SetState(InGameState::PLAYING);
		return;
	}
	engine::Transform &t = gk->GetTransform();
	t.SetPosition(t.Position() + t.Forward() * engine::Time::Delta());
	// The ball leaves once, at 0.6 of the kick, and the keeper follows through until 0.78 before
	// he goes back to his place. The forward push is random, so with a level forward the kick
	// varies from about 31 degrees at 5000 to 14 at 12000.
	if (gk->normalizedValue() >= 0.6f && body->IsKinematic()) {
		body->SetKinematic(false);
		body->AddForce(t.Forward() * engine::Random::Range(5000.0f, 12000.0f) + Vec3(0.0f, 3000.0f, 0.0f),
					   engine::ForceMode::Force);
	}
	if (gk->normalizedValue() > 0.78f) {
		gk->state = GoalKeeper_State::GO_ORIGIN;
		SetState(InGameState::PLAYING);
	}
}

} // namespace match
