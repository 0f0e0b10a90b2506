/*
 * Plays one seeded shoot-out on an engine of its own and turns whatever goes wrong into lines of
 * text in the verdict. PlaySoakShootOut gives the run a callback that feeds the KickClock's
 * waiting time to InspectShootOut, and a text returned from there comes back as the run's fault.
 * The clock learns of shots and judgements from two static events, so it has to exist before play
 * begins. Kicks, reward and stored money are compared after a finished run; logged errors count
 * against every run.
 */
#include "app/soak/SoakShootOut.h"

#include "app/EngineSetup.h"
#include "app/penalty/ShootOutRun.h"
#include "app/soak/ErrorLines.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "penalty/GoalDetermine.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/Shoot.h"
#include "scenes/PaneltyScene.h"

#include <fmt/format.h>

namespace soak {

using career::GameValues;
using engine::Vec3;

namespace {

// The hall around the goal: a ball past these has left it.
constexpr float			kHallHalfWidth = 34.0f;
constexpr float			kHallBehindGoal = 12.0f;
constexpr float			kHallBehindSpot = -106.0f;	// the hall's far end, past the other goal
constexpr float			kHallHeight = 20.0f;
// The keeper's feet stay between the posts and near his line.
constexpr float			kMouthSlack = 0.05f;

std::string Show(const Vec3 &v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// The expected payment is stated here apart from the payout itself, so the two can disagree. Any
// text not named falls through to 20.
int RewardOf(const std::string &result) {
	if (result == "won" || result == "challenge completed") {
		return 50;
	}
	return result == "draw" ? 35 : 20;
}

} // namespace

KickClock::KickClock() {
	// A new shot restarts the wait, even if the previous one was never judged.
	shot = penalty::Shoot::EventShoot.Subscribe([this] { since = engine::Time::PreciseNow(); });
	// A negative time marks that no kick is in flight; the judgement's arguments don't matter
	// here, just its moment.
	judged = penalty::GoalDetermine::EventFinishShoot.Subscribe([this](bool, penalty::Area) { since = -1.0; });
}

KickClock::~KickClock() {
	// Both handlers capture this, so they must be gone before the clock is.
	penalty::Shoot::EventShoot.Unsubscribe(shot);
	penalty::GoalDetermine::EventFinishShoot.Unsubscribe(judged);
}

// Zero between kicks keeps the time limit in InspectShootOut from tripping while nobody has shot.
double KickClock::Waiting() const { return since < 0.0 ? 0.0 : engine::Time::PreciseNow() - since; }

std::optional<std::string> InspectShootOut(double kickSeconds) {
	const penalty::Shoot *ball = penalty::Shoot::share;
	const penalty::GoalKeeper *keeper = penalty::GoalKeeper::share;
	if (!ball || !keeper) {
		return std::nullopt;		// between scenes
	}
	const Vec3 at = ball->GetTransform().Position();
	const engine::Rigidbody *body = ball->_ball;
	const Vec3 v = body ? body->Velocity() : Vec3(0.0f);
	// This has to precede the range test: comparisons with NaN are false, so a NaN position would
	// pass as inside the hall.
	if (!engine::math::IsFinite(at) || !engine::math::IsFinite(v)) {
		return "ball not finite: at " + Show(at) + " moving " + Show(v);
	}
	if (std::fabs(at.x) > kHallHalfWidth || at.z > kHallBehindGoal || at.z < kHallBehindSpot || at.y < -1.0f || at.y > kHallHeight) {
		return "ball out of the hall at " + Show(at);
	}
	const Vec3 k = keeper->GetTransform().Position();
	if (!engine::math::IsFinite(k)) {
		return "keeper not finite: " + Show(k);
	}
	if (std::fabs(k.x) > scenes::spot::kGoalHalfWidth + kMouthSlack || k.z < -2.0f || k.z > scenes::spot::kGoalDepth) {
		return "keeper out of the goal mouth at " + Show(k);
	}
	// Half a second of slack over the game's own limit, so a judgement arriving a few frames late
	// is not reported.
	if (kickSeconds > penalty::GoalDetermine::kMaxKickSeconds + 0.5) {
		return fmt::format("kick not judged after {:.1f} s", kickSeconds);
	}
	return std::nullopt;
}

MatchVerdict PlaySoakShootOut(const MatchPlan &plan) {
	MatchVerdict v;
	v.plan = plan;
	engine::RunStatics::ResetRun();
	engine::Engine engine;
	app::InstallGameServices(engine, true);
	engine::Random::InitState(plan.seed);
	GameValues::LoadValues();
	app::PreparePenaltyFlags(plan.difficulty);
	// Taken after LoadValues, so the later difference is measured from the career as loaded.
	const int moneyBefore = GameValues::PlayerMoney;
	ErrorLines errors;
	// Declared after the engine, so it unsubscribes before the engine is destroyed.
	KickClock clock;
	engine.StartScene(scenes::kPanelty);
	const app::ShootOutResult r = app::PlayShootOut(engine, plan.seed, plan.fps, app::ShootOutFrameLimit(plan.fps), {},
													[&clock] { return InspectShootOut(clock.Waiting()); });
	v.frames = r.frames;
	v.gameSeconds = r.gameSeconds;
	v.reachedFullTime = r.finished;
	v.scorePlayer = r.playerGoals;
	v.scoreOpponent = r.opponentGoals;
	// A fault takes precedence over a missing result, and the books are checked just for a run
	// that ended by itself.
	if (!r.fault.empty()) {
		v.failures.push_back(fmt::format("frame {}: {}", r.frames, r.fault));
	} else if (!r.finished) {
		v.failures.push_back(fmt::format("no result after {} frames", r.frames));
	} else {
		int kicks[2] = { 0, 0 };
		for (const penalty::KickRecord &k : r.kicks) {
			kicks[k.userKick ? 0 : 1] += 1;
		}
		// rfind from position 0 is a prefix test. Challenges are exempt from five kicks a side,
		// but their reward is still checked below.
		const bool challenge = r.result.rfind("challenge", 0) == 0;
		if (!challenge && (kicks[0] != 5 || kicks[1] != 5)) {
			v.failures.push_back(fmt::format("{} and {} kicks, not five a side", kicks[0], kicks[1]));
		}
		if (r.reward != RewardOf(r.result)) {
			v.failures.push_back(fmt::format("result {} paid {}", r.result, r.reward));
		}
		// The store is the authority: what the next main menu loads.
		engine::SettingsStore::Save();
		// Reloading replaces the money in memory with the stored sum: a win begun with 200 must
		// come back as 250.
		GameValues::LoadValues();
		if (GameValues::PlayerMoney - moneyBefore != r.reward) {
			v.failures.push_back(fmt::format("money moved by {}, the result paid {}", GameValues::PlayerMoney - moneyBefore, r.reward));
		}
	}
	for (const std::string &line : errors.lines) {
		v.failures.push_back("error in the log: " + line);
	}
	return v;
}

} // namespace soak
