/*
 * Looks over a running match frame by frame for broken states and describes the first one found.
 * Inspect runs the checks in a fixed order. Those on the scene keep nothing between frames and
 * report again as long as the fault lasts, while the two watches add up time and report each
 * standstill once. Reset clears the watches, so that time from one match doesn't count towards the
 * next.
 */
#include "app/soak/FrameChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/Tags.h"

#include <fmt/format.h>

#include <cmath>

namespace soak {

using engine::GameObject;
using engine::Vec3;
using match::InGameState;

namespace {

std::string Describe(const Vec3 &v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Restarts end by themselves or wait for the user's pass, which every driver presses; a replay ends
// by the referee's own limit. Open play may last the whole match.
float LimitOf(InGameState state) {
	// 0 stands for no limit; Observe never reports such a state.
	if (state == InGameState::PLAYING) {
		return 0.0f;
	}
	return state == InGameState::REPLAY ? StateWatch::kReplayLimit : StateWatch::kRestartLimit;
}

} // namespace

// The borders count as inside. A NaN coordinate fails the comparisons and so counts as outside.
bool WorldBounds::Contains(const Vec3 &p) const {
	return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

// ---- StateWatch ----

std::optional<std::string> StateWatch::Observe(InGameState now, float gameSeconds) {
	// A new state starts from zero, and the frame that shows it already counts towards it. With a
	// limit of 10 s, a state held for exactly 10 s passes; the next frame reports it, and then
	// nothing more until the state changes.
	if (now != state) {
		state = now;
		held = 0.0f;
		reported = false;
	}
	held += gameSeconds;
	const float limit = LimitOf(state);
	if (limit <= 0.0f || held <= limit || reported) {
		return std::nullopt;
	}
	reported = true;
	return fmt::format("match stood in {} for {:.1f} s of game time (limit {:.0f} s)", match::ToString(state), held, limit);
}

void StateWatch::Reset() {
	state = InGameState::PLAYING;
	held = 0.0f;
	reported = false;
}

// ---- FreezeWatch ----

std::optional<std::string> FreezeWatch::Observe(bool frozen, bool panelShown, float realSeconds) {
	// One frame that moves or shows a panel is enough to start the count again and to allow a new
	// report.
	if (!frozen || panelShown) {
		frozenFor = 0.0f;
		reported = false;
		return std::nullopt;
	}
	// Counted in real time, because game time stands still at time scale 0.
	frozenFor += realSeconds;
	if (frozenFor <= kLimit || reported) {
		return std::nullopt;
	}
	reported = true;
	return fmt::format("game frozen (time scale 0) for {:.1f} s with no panel on the screen to press", frozenFor);
}

// ---- FrameChecker ----

std::optional<std::string> FrameChecker::FindNonFinite(const engine::Scene &scene) {
	// Finite local poses all the way down give finite world poses, without composing each one.
	for (const auto &o : scene.Objects()) {
		// Destroyed objects can still be in the scene's list; their poses no longer matter.
		if (o->Destroyed()) {
			continue;
		}
		const engine::Transform &t = o->GetTransform();
		const engine::Quat &q = t.LocalRotation();
		if (!engine::math::IsFinite(t.LocalPosition())) {
			return fmt::format("object '{}' has position {}", o->Name(), Describe(t.LocalPosition()));
		}
		// IsFinite is used on three numbers at a time, so w is tested on its own.
		if (!engine::math::IsFinite(Vec3(q.x, q.y, q.z)) || !std::isfinite(q.w)) {
			return fmt::format("object '{}' has rotation ({}, {}, {}, {})", o->Name(), q.x, q.y, q.z, q.w);
		}
		if (!engine::math::IsFinite(t.LocalScale())) {
			return fmt::format("object '{}' has scale {}", o->Name(), Describe(t.LocalScale()));
		}
	}
	// A broken velocity is caught here even while the pose is still finite, before it can spread
	// into the position.
	for (const engine::Rigidbody *body : scene.FindAll<engine::Rigidbody>()) {
		const Vec3 v = body->Velocity();
		const Vec3 w = body->AngularVelocity();
		if (!engine::math::IsFinite(v) || !engine::math::IsFinite(w)) {
			return fmt::format("body of '{}' has velocity {} and spin {}", body->Object().Name(), Describe(v), Describe(w));
		}
	}
	return std::nullopt;
}

std::optional<std::string> FrameChecker::FindBallOutside(const engine::Scene &scene) const {
	const GameObject *ball = scene.FindWithTag(match::tags::Ball);
	// Without a ball in the scene there is nothing to check, which isn't a fault.
	if (!ball) {
		return std::nullopt;
	}
	const Vec3 p = ball->GetTransform().Position();
	if (bounds.Contains(p)) {
		return std::nullopt;
	}
	return fmt::format("ball outside the world at {}", Describe(p));
}

namespace {
constexpr const char *	kPanels[] = { "PausePanel", "NextHalfPanel", "GameOverPanel", "TutorialScreens" };
}

bool FrameChecker::PanelShown(const engine::Scene &scene) {
	for (const char *panel : kPanels) {
		if (scene.Find(panel)) {
			return true;
		}
	}
	return false;
}

std::string FrameChecker::PanelsShown(const engine::Scene &scene) {
	std::string names;
	for (const char *panel : kPanels) {
		if (scene.Find(panel)) {
			// Puts a comma before each name but the first, as in "PausePanel, GameOverPanel".
			names += names.empty() ? panel : std::string(", ") + panel;
		}
	}
	return names.empty() ? "none" : names;
}

std::optional<std::string> FrameChecker::FindPlayerOutside(const engine::Scene &scene) {
	for (const char *team : { match::tags::PlayerTeam1, match::tags::OponentTeam }) {
		for (const GameObject *player : scene.FindAllWithTag(team)) {
			const Vec3 p = player->GetTransform().Position();
			// The pitch is centred on the origin, so one half-size serves both directions. Height
			// isn't checked here.
			if (std::fabs(p.x) > kBoardsHalfWidth || std::fabs(p.z) > kBoardsHalfLength) {
				return fmt::format("player '{}' beyond the boards at {}", player->Name(), Describe(p));
			}
		}
	}
	return std::nullopt;
}

std::optional<std::string> FrameChecker::Inspect(const engine::Scene &scene, float gameSeconds, float realSeconds) {
	// Comes first because a NaN position would slip through the player check, where its
	// comparisons are false. A fault also ends the frame early, so the watches add no time for it.
	if (auto fault = FindNonFinite(scene)) {
		return fault;
	}
	if (auto fault = FindBallOutside(scene)) {
		return fault;
	}
	if (auto fault = FindPlayerOutside(scene)) {
		return fault;
	}
	// Without a match state the watch is left as it is; its time neither grows nor clears.
	if (const match::InGameState_Script *match = match::FindMatchState()) {
		if (auto fault = stateWatch.Observe(match->state, gameSeconds)) {
			return fault;
		}
	}
	const bool frozen = engine::Time::Scale() == 0.0f;
	// The panels are looked up only when the game is frozen; in a moving frame the answer would
	// make no difference.
	return freezeWatch.Observe(frozen, frozen && PanelShown(scene), realSeconds);
}

void FrameChecker::Reset() {
	stateWatch.Reset();
	freezeWatch.Reset();
}

} // namespace soak
