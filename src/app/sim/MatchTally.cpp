#include "app/sim/MatchTally.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/plan/ComputerGamePlan.h"
#include "match/Sphere.h"
#include "match/Tags.h"

#include <cmath>

namespace app {

using engine::GameObject;
using match::MatchEventKind;

namespace {

// The goal the shooter's side attacks, and what "inside the frame" means there.
constexpr float			kGoalLine = 48.0f;
constexpr float			kPostX = 3.65f;
constexpr float			kBarY = 2.4f;
constexpr float			kGravity = 9.81f;

// Whether a ball leaving `p` at `v` crosses the goal line of the side's target inside the frame.
// A flight that comes down before the line is taken as rolling on towards it.
bool HeadsInside(const engine::Vec3 &p, const engine::Vec3 &v, bool userShot) {
	const float line = userShot ? kGoalLine : -kGoalLine;
	const float towards = userShot ? v.z : -v.z;
	if (towards <= 0.1f) {
		return false;
	}
	const float t = std::fabs(line - p.z) / towards;
	const float x = p.x + v.x * t;
	const float y = p.y + v.y * t - 0.5f * kGravity * t * t;
	return std::fabs(x) < kPostX && y < kBarY;
}

bool OnUserSide(const GameObject &o) {
	return o.CompareTag(match::tags::PlayerTeam1) || o.CompareTag(match::tags::GoalKeeper);
}

bool OnComputerSide(const GameObject &o) {
	return o.CompareTag(match::tags::OponentTeam) || o.CompareTag(match::tags::GoalKeeper_Oponent);
}

const match::Sphere *Ball() {
	const GameObject *ball = GameObject::FindWithTag(match::tags::Ball);
	return ball ? ball->GetComponent<match::Sphere>() : nullptr;
}

} // namespace

MatchTally::MatchTally() {
	subscription = match::MatchEvents::Raised().Subscribe([this](const match::MatchEvent &e) { Count(e); });
}

MatchTally::~MatchTally() { Stop(); }

void MatchTally::Stop() {
	if (subscription) {
		match::MatchEvents::Raised().Unsubscribe(subscription);
		subscription = 0;
	}
}

float MatchTally::PlayClock() { return match::InGameState_Script::timer; }

float MatchTally::PossessionShare() const {
	const float total = player.possessionSeconds + opponent.possessionSeconds;
	return total > 0.0f ? player.possessionSeconds / total : 0.5f;
}

void MatchTally::Count(const match::MatchEvent &e) {
	switch (e.kind) {
	case MatchEventKind::Goal:
		goals.push_back({ e.minute, e.userTeam, PlayClock() - halfStartedAt });
		shot.open = false;		// a goal settles the shot as no save
		break;
	case MatchEventKind::Shot:			OnShot(e.userTeam); break;
	case MatchEventKind::Pass:
		SideOf(e.userTeam).passes += 1;
		pass = { true, e.userTeam, lastOwner };
		break;
	case MatchEventKind::Tackle:		SideOf(e.userTeam).tackles += 1; break;
	case MatchEventKind::KeeperSave:
		SideOf(e.userTeam).keeperActions += 1;
		if (shot.open && shot.user != e.userTeam) {
			shot.keeperWent = true;
		}
		break;
	case MatchEventKind::ThrowIn:		throwIns += 1; SettleShot(); break;
	case MatchEventKind::Corner:		corners += 1; SettleShot(); break;
	case MatchEventKind::GoalKick:		SideOf(e.userTeam).goalKicks += 1; SettleShot(); break;
	case MatchEventKind::ReplayStart:	replays += 1; break;
	case MatchEventKind::HalfTime:
		halftimeAt = PlayClock();
		halfStartedAt = halftimeAt;
		SettleShot();
		// The second half is a new scene: nobody of the first may be compared with its players.
		pass.open = false;
		lastOwner = nullptr;
		break;
	case MatchEventKind::FullTime:		fulltimeAt = PlayClock(); SettleShot(); break;
	default:							break;
	}
}

// The shot event comes as the ball leaves the foot with its flight already given.
void MatchTally::OnShot(bool user) {
	SettleShot();
	SideTally &side = SideOf(user);
	side.shots += 1;
	pass.open = false;
	const match::Sphere *ball = Ball();
	const engine::Rigidbody *body = ball ? ball->Body() : nullptr;
	const bool onTarget = body && HeadsInside(ball->GetTransform().Position(), body->Velocity(), user);
	side.shotsOnTarget += onTarget ? 1 : 0;
	shot = { true, user, onTarget, false, PlayClock() };
}

void MatchTally::SettleShot() {
	if (shot.open && shot.onTarget && shot.keeperWent) {
		SideOf(!shot.user).saves += 1;
	}
	shot.open = false;
}

FrameObserver::Verdict MatchTally::AfterFrame(const LoopFrame &) {
	if (subscription) {
		// Open play only: both watches read the match as this frame left it.
		const match::InGameState_Script *state = match::FindMatchState();
		if (state && state->state == match::InGameState::PLAYING) {
			WatchBall(*state);
			WatchGamePlan(*state);
		}
		if (shot.open && PlayClock() - shot.at > SHOT_SETTLES_AFTER) {
			SettleShot();
		}
	}
	return Verdict::Go;
}

// Possession over open play, and whether a pass found a team-mate.
void MatchTally::WatchBall(const match::InGameState_Script &state) {
	const match::Sphere *ball = state.sphere;
	if (!ball) {
		return;
	}
	GameObject *owner = ball->owner;
	if (owner) {
		const bool user = OnUserSide(*owner);
		if (user || OnComputerSide(*owner)) {
			SideOf(user).possessionSeconds += engine::Time::Delta();
			if (pass.open && owner != pass.passer) {
				SideOf(pass.user).passesCompleted += user == pass.user ? 1 : 0;
				pass.open = false;
			}
		}
	}
	lastOwner = owner;
}

// Which stance the computer played open play in.
void MatchTally::WatchGamePlan(const match::InGameState_Script &state) {
	if (state.PlayOver()) {
		return;
	}
	if (const match::ComputerGamePlan *plan = state.Object().GetComponent<match::ComputerGamePlan>()) {
		stanceSeconds[static_cast<size_t>(plan->Current())] += engine::Time::Delta();
	}
}

} // namespace app
