#include "app/soak/RandomPlayer.h"

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiDriver.h"

#include <cmath>

namespace soak {

using engine::UiDriver;
using engine::Vec2;

namespace {

constexpr int			kStickFinger = 21;
constexpr int			kButtonFinger = 22;
constexpr int			kPauseFinger = 23;

constexpr const char *	kJoystick = "ControlButtons/Joystick";
constexpr const char *	kPass = "ControlButtons/PassButton";
constexpr const char *	kShoot = "ControlButtons/ShootButton";
constexpr const char *	kPause = "ControlButtons/PauseButton";
constexpr const char *	kPausePanel = "PausePanel";
constexpr const char *	kResume = "PausePanel/ResumeButton";

constexpr float			kPausesPerSecond = 1.0f / 45.0f;

} // namespace

RandomPlayer::RandomPlayer(uint32_t seed) : rng(seed * 2654435761u + 17u) {}

float RandomPlayer::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

bool RandomPlayer::Chance(float perSecond, float realSeconds) { return Uniform(0.0f, 1.0f) < perSecond * realSeconds; }

bool RandomPlayer::Touch(engine::ScriptedInput &input, int finger, std::string_view path, const Vec2 &offset) {
	if (!UiDriver::IsVisible(path)) {
		return false;
	}
	input.TouchBegin(finger, UiDriver::RectOf(path).Center() + offset);
	++presses;
	return true;
}

void RandomPlayer::LetGo(engine::ScriptedInput &input) {
	if (stickHeld) {
		input.TouchEnd(kStickFinger);
	}
	if (buttonHeld) {
		input.TouchEnd(kButtonFinger);
	}
	stickHeld = buttonHeld = false;
	stickFor = buttonFor = 0.0f;
	// Whoever played before may have left the stick axes deflected.
	input.SetAxis("Horizontal", 0.0f);
	input.SetAxis("Vertical", 0.0f);
}

void RandomPlayer::Think(engine::ScriptedInput &input, float realSeconds) {
	if (engine::Time::Scale() == 0.0f) {
		if (stickHeld || buttonHeld) {
			LetGo(input);
		}
		// Only our own pause is ours to end; the other panels are pressed on from by the presser.
		if (pausing && UiDriver::IsVisible(kPausePanel)) {
			pausedFor -= realSeconds;
			if (pausedFor <= 0.0f && UiDriver::Tap(kResume, kPauseFinger)) {
				pausing = false;
			}
		}
		return;
	}
	// A pause the game refused (during a replay) is forgotten after a moment.
	waitedForPause += realSeconds;
	pausing = pausing && waitedForPause < 1.0f;
	Thumbstick(input, realSeconds);
	Buttons(input, realSeconds);
	PauseNowAndThen(realSeconds);
}

// The thumb stays on the stick for a while, drags somewhere new, and now and then lets go.
void RandomPlayer::Thumbstick(engine::ScriptedInput &input, float realSeconds) {
	stickFor -= realSeconds;
	if (stickFor > 0.0f) {
		return;
	}
	stickFor = Uniform(0.1f, 1.5f);
	if (stickHeld && Uniform(0.0f, 1.0f) < 0.15f) {
		input.TouchEnd(kStickFinger);
		stickHeld = false;
		return;
	}
	const float radius = UiDriver::RectOf(kJoystick).width * 0.5f;
	const float angle = Uniform(0.0f, 6.2831853f);
	const float reach = radius * Uniform(0.0f, 1.3f);
	const Vec2 offset(std::cos(angle) * reach, std::sin(angle) * reach);
	if (stickHeld) {
		input.TouchMove(kStickFinger, UiDriver::RectOf(kJoystick).Center() + offset);
	} else {
		stickHeld = Touch(input, kStickFinger, kJoystick, Vec2(0.0f));
		if (stickHeld) {
			input.TouchMove(kStickFinger, UiDriver::RectOf(kJoystick).Center() + offset);
		}
	}
}

// Pass is tapped, shoot held for a moment to build power, with pauses between.
void RandomPlayer::Buttons(engine::ScriptedInput &input, float realSeconds) {
	buttonFor -= realSeconds;
	if (buttonFor > 0.0f) {
		return;
	}
	if (buttonHeld) {
		input.TouchEnd(kButtonFinger);
		buttonHeld = false;
		buttonFor = Uniform(0.05f, 2.0f);
		return;
	}
	const bool shoot = Uniform(0.0f, 1.0f) < 0.4f;
	buttonHeld = Touch(input, kButtonFinger, shoot ? kShoot : kPass, Vec2(Uniform(-20.0f, 20.0f), Uniform(-20.0f, 20.0f)));
	buttonFor = shoot ? Uniform(0.05f, 1.2f) : Uniform(0.02f, 0.1f);
}

void RandomPlayer::PauseNowAndThen(float realSeconds) {
	if (pausing || !Chance(kPausesPerSecond, realSeconds)) {
		return;
	}
	if (UiDriver::Tap(kPause, kPauseFinger)) {
		pausing = true;
		waitedForPause = 0.0f;
		pausedFor = Uniform(0.2f, 4.0f);
		++pauses;
	}
}

} // namespace soak
