#include "app/autoplay/PenaltyAutoplay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiDriver.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/Shoot.h"
#include "penalty/keeper/BallTarget.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/Switches.h"

#include <cmath>

namespace app {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kAimHalfWidth = 3.0f;		// the spots in the goal it goes for
constexpr float kAimLow = 0.35f;
constexpr float kAimHigh = 2.1f;
// Keeping: how often it guesses a side at the kick rather than reading the ball, how long a read
// takes and how far off it is, and how far aside a ball must be read to leave the middle for it.
constexpr float kGuessChance = 0.3f;
constexpr float kReadSlowest = 0.45f;
constexpr float kReadFastest = 0.2f;
constexpr float kReadError = 0.6f;
constexpr float kMiddle = 0.6f;

} // namespace

PenaltyAutoplay::PenaltyAutoplay(uint32_t seed, std::string leaveButton)
	: rng(seed ^ 0x9e17u), leaveButton(std::move(leaveButton)), keepRng(seed ^ 0x6b33u) {}

float PenaltyAutoplay::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
float PenaltyAutoplay::Gauss(float sigma) { return std::normal_distribution<float>(0.0f, sigma)(rng); }

void PenaltyAutoplay::Think(engine::ScriptedInput &input, float dt) {
	penalty::PaneltyGamePlay *flow = penalty::PaneltyGamePlay::instance;
	if (!flow) {
		return;
	}
	if (engine::Time::Scale() == 0.0f) {
		Hold(input, 0);
		CloseTutorial(dt);
		return;
	}
	tutorialRead = 0.0f;
	if (flow->GameOverScreen && flow->GameOverScreen->ActiveInHierarchy()) {
		Hold(input, 0);
		ReadResult(dt);
		return;
	}
	if (flow->isKickMode) {
		Hold(input, 0);
		Shoot(input, dt);
	} else {
		Keep(input, dt);
	}
}

// A tutorial screen freezes the game: read it a moment, then OK.
void PenaltyAutoplay::CloseTutorial(float dt) {
	tutorialRead += dt;
	if (tutorialRead < kReadSeconds) {
		return;
	}
	tutorialRead = 0.0f;
	for (int i = 0; i < 3; ++i) {
		const std::string path = "TutorialScreens/TutorialScreen" + std::to_string(i) + "/CloseButton";
		if (engine::UiDriver::IsVisible(path) && engine::UiDriver::Click(path)) {
			return;
		}
	}
}

void PenaltyAutoplay::ReadResult(float dt) {
	reading += dt;
	if (reading < kReadSeconds || pressedResult || leaveButton.empty()) {
		return;
	}
	pressedResult = engine::UiDriver::IsVisible(leaveButton) && engine::UiDriver::Click(leaveButton);
}

bool PenaltyAutoplay::PlanSwipe(const Vec3 &target, Vec2 &from, Vec2 &to) {
	const penalty::Shoot *ball = penalty::Shoot::share;
	const engine::Camera *camera = ball ? ball->_mainCam : nullptr;
	if (!ball || !camera || engine::Screen::Height() <= 0) {
		return false;
	}
	// The direction: the pitch just in front of the goal under the finger.
	const Vec3 ground(target.x, 0.0f, target.z - 1.0f);
	const Vec3 screen = camera->WorldToScreenPoint(ground);
	if (screen.z <= 0.0f) {
		return false;
	}
	to = Vec2(screen.x, screen.y);
	// The height: rising enough to be at the target's height when it reaches the goal.
	const Vec3 at = ball->GetTransform().Position();
	const float flight = std::max(0.2f, (target.z - at.z) / std::max(1.0f, ball->_zVelocity));
	const float rise = (target.y - at.y + 0.5f * kGravity * flight * flight) / flight;
	const float swipeUp = std::max(ball->minDistance * 1.05f, rise / ball->factorUp);
	from = to - Vec2(0.0f, swipeUp);
	return true;
}

void PenaltyAutoplay::Shoot(engine::ScriptedInput &input, float dt) {
	penalty::Shoot *ball = penalty::Shoot::share;
	if (!ball) {
		return;
	}
	if (fingerDown) {
		// The flick is done: the finger rests a moment, then lifts.
		fingerHeld += dt;
		if (fingerHeld > 0.25f) {
			input.TouchEnd(kFinger);
			fingerDown = false;
		}
		return;
	}
	const bool ready = ball->_isShooting && !ball->_isShoot;
	const bool takerFrozen = !penalty::PaneltyGamePlay::instance->PlayerAnimator || !penalty::PaneltyGamePlay::instance->PlayerAnimator->Enabled();
	if (!ready || !takerFrozen) {
		readyFor = 0.0f;
		return;
	}
	readyFor += dt;
	if (readyFor < waitBeforeKick) {
		return;
	}
	// Where a person aims: a corner more often than the middle, and never quite where meant.
	const float side = Uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
	const float x = side * Uniform(0.8f, kAimHalfWidth) + Gauss(0.45f);
	const float y = Uniform(kAimLow, kAimHigh) + Gauss(0.3f);
	Vec2 from, to;
	if (!PlanSwipe(Vec3(x, y, 0.0f), from, to)) {
		return;
	}
	from += Vec2(Gauss(6.0f), Gauss(8.0f));
	input.TouchBegin(kFinger, from);
	input.After(1, [to](engine::ScriptedInput &in) { in.TouchMove(kFinger, to); });
	fingerDown = true;
	fingerHeld = 0.0f;
	readyFor = 0.0f;
	waitBeforeKick = Uniform(0.6f, 2.0f);
	++swipes;
}

void PenaltyAutoplay::Hold(engine::ScriptedInput &input, int side) {
	if (side == held) {
		return;
	}
	input.Release(penalty::GKHorizontalFlyDebug::kLeftButton);
	input.Release(penalty::GKHorizontalFlyDebug::kRightButton);
	if (side < 0) {
		input.Press(penalty::GKHorizontalFlyDebug::kLeftButton);
	} else if (side > 0) {
		input.Press(penalty::GKHorizontalFlyDebug::kRightButton);
	}
	held = side;
}

void PenaltyAutoplay::Keep(engine::ScriptedInput &input, float dt) {
	const penalty::Shoot *ball = penalty::Shoot::share;
	const penalty::GoalKeeper *keeper = penalty::GoalKeeper::share;
	const penalty::BallTarget *target = penalty::BallTarget::share;
	if (!ball || !keeper || !target || keeper->_isShootEnd) {
		reaction = 0.0f;
		Hold(input, 0);
		return;
	}
	if (reaction == 0.0f) {
		// The ball is struck: a guess goes at once, a read takes a moment.
		const bool guess = std::uniform_real_distribution<float>(0.0f, 1.0f)(keepRng) < kGuessChance;
		guessed = guess ? (std::uniform_int_distribution<int>(0, 1)(keepRng) == 0 ? -1 : 1) : 0;
		reactionDelay = std::uniform_real_distribution<float>(kReadFastest, kReadSlowest)(keepRng);
		readError = std::normal_distribution<float>(0.0f, kReadError)(keepRng);
	}
	reaction += dt;
	if (guessed != 0) {
		Hold(input, guessed);
		return;
	}
	if (reaction < reactionDelay || held != 0) {
		return;
	}
	// Where it reads the ball going, against where the keeper stands. His own left ("left"
	// button) is +x as he faces the kick.
	const float gap = target->GetTransform().Position().x + readError - keeper->GetTransform().Position().x;
	Hold(input, gap > kMiddle ? -1 : (gap < -kMiddle ? 1 : 0));
}

} // namespace app
