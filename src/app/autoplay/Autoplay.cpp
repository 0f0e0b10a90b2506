#include "app/autoplay/Autoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiDriver.h"
#include "match/InGameState_Script.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/player/PassTarget.h"

namespace app {

using engine::GameObject;
using engine::Vec3;
using match::InGameState;

namespace {

const Vec3 kComputerGoal(0.0f, 0.0f, 48.0f);
const Vec3 kUserGoal(0.0f, 0.0f, -48.0f);
constexpr float kShootRange = 30.0f;
// Chasing a carrier it runs for a point this share of the gap ahead of him, on his way to our goal.
constexpr float kCutAcross = 0.5f;
constexpr float kCutAcrossMost = 12.0f;
// The lanes an attack may take up the pitch before it turns to the goal.
constexpr float kLanes[] = { -23.0f, -15.0f, -6.0f, 0.0f, 6.0f, 15.0f, 23.0f };

Vec3 Flat(const Vec3 &v) { return Vec3(v.x, 0.0f, v.z); }

// The computer player nearest to `at` and its distance.
std::pair<GameObject *, float> NearestOpponent(const match::Sphere &ball, const Vec3 &at) {
	GameObject *best = nullptr;
	float bestDistance = 1e9f;
	for (GameObject *o : ball.oponents) {
		const float d = glm::length(Flat(o->GetTransform().Position() - at));
		if (d < bestDistance) {
			best = o;
			bestDistance = d;
		}
	}
	return { best, bestDistance };
}

constexpr const char *kLanguageChosen = "LanguagePanel/OkButton";

} // namespace

Autoplay::Autoplay(uint32_t seed) : rng(seed ^ 0x5eedu) {}

float Autoplay::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

void Autoplay::Release(engine::ScriptedInput &input) {
	input.SetAxis("Horizontal", 0.0f);
	input.SetAxis("Vertical", 0.0f);
}

void Autoplay::Think(engine::ScriptedInput &input, float dt) {
	match::InGameState_Script *match = match::FindMatchState();
	engine::Scene *scene = engine::Scene::Current();
	match::Sphere *ball = scene ? scene->FindFirst<match::Sphere>() : nullptr;
	// A frozen game waits on a panel; a first start waits on its language panel.
	if (engine::Time::Scale() == 0.0f || engine::UiDriver::IsPressable(kLanguageChosen)) {
		Release(input);
		PressOnThroughScreens(dt);
		return;
	}
	readingScreen = 0.0f;
	if (!match || !ball) {
		Release(input);
		return;
	}
	passCooldown -= dt;
	shootCooldown -= dt;
	tackleCooldown -= dt;
	if (match->state == InGameState::PLAYING) {
		restartWait = 0.0f;
		OpenPlay(input, *match, *ball, dt);
	} else {
		onBall = 0.0f;
		TakeRestart(input, *match, *ball, dt);
	}
}

void Autoplay::PressOnThroughScreens(float dt) {
	readingScreen += dt;
	if (readingScreen < 1.0f) {
		return;
	}
	readingScreen = 0.0f;
	static const char *const kOnwards[] = {
		"TutorialScreens/TutorialScreen0/CloseButton",
		"TutorialScreens/TutorialScreen1/CloseButton",
		"TutorialScreens/TutorialScreen2/CloseButton",
		"NextHalfPanel/SecondHalfButton",
		kLanguageChosen,	// the language as it comes
	};
	for (const char *path : kOnwards) {
		if (engine::UiDriver::Press(path)) {
			return;
		}
	}
}

void Autoplay::OpenPlay(engine::ScriptedInput &input, match::InGameState_Script &match, match::Sphere &ball, float dt) {
	GameObject *selected = ball.inputPlayer;
	if (!selected) {
		Release(input);
		return;
	}
	const Vec3 at = selected->GetTransform().Position();
	const Vec3 ballAt = ball.GetTransform().Position();
	if (ball.owner == selected) {
		Dribble(input, ball, *selected, dt);
		Steer(input, match, stick, 0.0f);	// Dribble chose the direction
		return;
	}
	onBall = 0.0f;
	// Run the ball down, aiming ahead of where it rolls by as long as the run takes.
	Vec3 lead = ballAt;
	if (const engine::Rigidbody *body = ball.Body()) {
		const float runTime = std::min(1.0f, glm::length(Flat(ballAt - at)) / 3.3f);
		lead += Flat(body->Velocity()) * runTime;
	}
	const bool computerCarries = ball.owner && ball.owner->CompareTag(match::tags::OponentTeam);
	if (computerCarries) {
		// A carrier is not caught from behind: cut across to where he is going, between him and
		// our goal; once goal-side of him, go at him.
		const Vec3 toGoal = engine::math::Normalized(Flat(kUserGoal - ballAt));
		const float gap = glm::length(Flat(ballAt - at));
		const bool goalSide = glm::dot(Flat(at - ballAt), toGoal) > 0.0f;
		lead = goalSide ? ballAt : ballAt + toGoal * std::min(gap * kCutAcross, kCutAcrossMost);
	}
	Steer(input, match, Flat(lead - at), 25.0f);
	if (computerCarries && glm::length(Flat(ballAt - at)) < 2.5f && tackleCooldown <= 0.0f) {
		input.Tap("pass");			// pass is the tackle button
		tackleCooldown = 0.6f;
	}
}

void Autoplay::Dribble(engine::ScriptedInput &input, const match::Sphere &ball, GameObject &carrier, float dt) {
	const Vec3 at = carrier.GetTransform().Position();
	if (onBall == 0.0f) {
		lane = kLanes[std::uniform_int_distribution<int>(0, 6)(rng)];
	}
	onBall += dt;
	const Vec3 toGoal = Flat(kComputerGoal - at);
	const float goalDistance = glm::length(toGoal);
	// Up the chosen lane first, then at the goal.
	const Vec3 waypoint(lane, 0.0f, 30.0f);
	Vec3 want = at.z < 24.0f ? engine::math::Normalized(Flat(waypoint - at)) : engine::math::Normalized(toGoal);
	// Swerve away from a defender standing in the way.
	auto [defender, defenderDistance] = NearestOpponent(ball, at);
	if (defender && defenderDistance < 6.0f) {
		const Vec3 away = Flat(at - defender->GetTransform().Position());
		const Vec3 side = glm::cross(Vec3(0.0f, 1.0f, 0.0f), want);
		want = engine::math::Normalized(want + side * (glm::dot(away, side) >= 0.0f ? 0.8f : -0.8f));
	}
	// Turn smoothly: a swing of more than a right angle in one frame would be a quick turn.
	const float turn = engine::math::SignedAngle(stick == Vec3(0.0f) ? want : stick, want, Vec3(0.0f, 1.0f, 0.0f));
	const float step = engine::math::Clamp(turn, -10.0f, 10.0f);
	stick = stick == Vec3(0.0f) ? want : glm::normalize(engine::math::AngleAxis(step, Vec3(0.0f, 1.0f, 0.0f)) * stick);

	if (goalDistance < kShootRange && std::fabs(at.x) < 20.0f && shootCooldown <= 0.0f) {
		input.Tap("shoot");
		shootCooldown = 1.5f;
		++shots;
		return;
	}
	// He passes, pressed or after a while on the ball, only with a team-mate in the pass's window:
	// a pass to nobody goes at the goal and is given away.
	const bool pressed = defender && defenderDistance < 4.0f;
	const bool open = match::UserPassReceiver(carrier.GetTransform(), ball.players) != nullptr;
	if (passCooldown <= 0.0f && open && (pressed || onBall > passAfter)) {
		input.Tap("pass");
		passCooldown = 1.5f;
		passAfter = Uniform(1.0f, 3.5f);
		onBall = 0.0f;
		++passes;
	}
}

void Autoplay::Steer(engine::ScriptedInput &input, const match::InGameState_Script &match, const Vec3 &direction,
					 float maxTurnDegrees) {
	Vec3 d = engine::math::Normalized(Flat(direction));
	if (d == Vec3(0.0f)) {
		Release(input);
		return;
	}
	if (maxTurnDegrees > 0.0f) {
		stick = d;
	}
	const engine::Transform &view = match.GetTransform();
	const Vec3 right = engine::math::Normalized(Flat(view.Right()));
	const Vec3 forward = engine::math::Normalized(Flat(view.Forward()));
	float h = glm::dot(d, right);
	float v = glm::dot(d, forward);
	const float m = std::max(std::fabs(h), std::fabs(v));
	if (m > 0.0f) {
		h /= m;
		v /= m;
	}
	input.SetAxis("Horizontal", h);
	input.SetAxis("Vertical", v);
}

// The user's throw-ins and corners: a moment to look, a corner aimed at the goal, then pass.
void Autoplay::TakeRestart(engine::ScriptedInput &input, match::InGameState_Script &match, match::Sphere &, float dt) {
	Release(input);
	GameObject *taker = match.candidateTosaqueBanda;
	const bool userTakes = taker && taker->CompareTag(match::tags::PlayerTeam1);
	const bool throwIn = match.state == InGameState::SAQUE_BANDA_APUNTANDO;
	const bool corner = match.state == InGameState::CORNER_APUNTANDO;
	if (!userTakes || (!throwIn && !corner)) {
		restartWait = 0.0f;
		return;
	}
	restartWait += dt;
	bool ready = restartWait > 0.8f;
	if (corner && restartWait < 2.5f) {
		// Swing the aim until the taker faces the front of the goal.
		const Vec3 from = taker->GetTransform().Position();
		const Vec3 goalFront(0.0f, 0.0f, kComputerGoal.z - 6.0f);
		const Vec3 desired = from + engine::math::Normalized(Flat(goalFront - from));
		const Vec3 right = engine::math::Normalized(Flat(match.GetTransform().Right()));
		const float off = glm::dot(desired - match.target_saque_banda, right);
		if (std::fabs(off) > 0.05f) {
			input.SetAxis("Horizontal", engine::math::Clamp(off * 10.0f, -1.0f, 1.0f));
			ready = false;
		}
	}
	if (ready) {
		input.Tap("pass");
		restartWait = -1.0f;		// one press per restart
	}
}

} // namespace app
