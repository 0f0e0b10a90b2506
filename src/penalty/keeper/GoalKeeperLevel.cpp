/*
 * Turns a level number into settings spread over several components. setLevel validates the
 * number, stores it, pushes the delay factor and fly distance to the keeper components, swaps
 * animator controllers where needed and then announces the record. GoalKeeperRootMotion keeps a
 * copy of that record and uses its walking speed each frame in which a step animation plays.
 */
#include "penalty/keeper/GoalKeeperLevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"

#include <fmt/format.h>

namespace penalty {

GoalKeeperLevel::GoalKeeperLevel() {
	// Each row reads responsive, fly distance, move speed, which is the constructor's order and
	// not that of the fields. The row's index is the level, so level 0 flies 0.5 and the last row
	// belongs to the user.
	_levels = { {
		{ 1.2f, 0.5f, 0.2f }, { 1.5f, 0.9f, 0.5f }, { 1.8f, 1.1f, 0.8f }, { 2.1f, 1.2f, 1.1f },
		{ 2.4f, 1.3f, 1.4f }, { 2.7f, 1.4f, 1.7f }, { 3.0f, 1.5f, 2.0f }, { 3.0f, 1.6f, 2.3f },
		{ 3.2f, 1.7f, 2.6f }, { 3.4f, 1.8f, 2.9f }, { 3.6f, 1.9f, 3.0f }, { 3.8f, 2.0f, 3.0f },
		{ 4.0f, 2.1f, 3.0f }, { 3.0f, 1.1f, 2.6f },
	} };
}

void GoalKeeperLevel::Awake() { share = this; }

void GoalKeeperLevel::OnDestroy() {
	if (share == this) {
		share = nullptr;
	}
}

float GoalKeeperLevel::DelayFactor(int level) { return level == 0 ? 0.3f : (level == 1 ? 0.7f : 1.0f); }

std::optional<LevelGK> GoalKeeperLevel::getLevelGK(int level) const {
	if (level >= kLevelCount) {
		engine::Log::Warning(fmt::format("Level {} excceed tha max level : {}", level, kLevelCount));
		return std::nullopt;
	}
	if (level < 0) {
		engine::Log::Warning(fmt::format("Level {} is below the lowest level : 0", level));
		return std::nullopt;
	}
	return _levels[static_cast<size_t>(level)];
}

void GoalKeeperLevel::setLevel(int level) {
	const std::optional<LevelGK> record = getLevelGK(level);
	if (!record) {
		return;
	}
	// Must run before _level is overwritten, since it saves the level being left.
	if (_level != kUserLevel) {
		_previousLevel = _level;
	}
	_level = level;
	if (GoalKeeper::share) {
		GoalKeeper::share->_delayFactor = DelayFactor(level);
	}
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->setFlyDistance(record->_flyDistance);
	}
	// Controllers are optional per level: a missing or null entry keeps the current one, and a
	// controller already in use is not set again.
	const size_t i = static_cast<size_t>(level);
	if (_animator && i < _animatorControllers.size() && _animatorControllers[i] &&
		_animator->ControllerPtr() != _animatorControllers[i]) {
		_animator->SetController(_animatorControllers[i]);
	}
	if (_animatorClone && i < _animatorControllerClones.size() && _animatorControllerClones[i] &&
		_animatorClone->ControllerPtr() != _animatorControllerClones[i]) {
		_animatorClone->SetController(_animatorControllerClones[i]);
	}
	// Raised last, so a listener that looks at the keeper or the animators finds the new level in
	// force.
	EventChangeLevel.Raise(*record, level);
}

// ---- walking ----

void GoalKeeperRootMotion::Start() {
	levelSubscription = GoalKeeperLevel::EventChangeLevel.Subscribe([this](const LevelGK &level, int) { _levelGK = level; });
	// Covers a level set before this subscription. A record already delivered by the event is
	// kept.
	if (GoalKeeperLevel::share && !_levelGK) {
		_levelGK = GoalKeeperLevel::share->getLevelGK(GoalKeeperLevel::share->_level);
	}
}

// The event is static and its handler captures this object, so the subscription must not outlive
// it.
void GoalKeeperRootMotion::OnDestroy() { GoalKeeperLevel::EventChangeLevel.Unsubscribe(levelSubscription); }

void GoalKeeperRootMotion::Update() {
	if (!_animator || !_animator->IsActiveAndEnabled() || !_levelGK || !_shouldMove) {
		return;
	}
	if (!_animator->IsName("move left") && !_animator->IsName("move right")) {
		return;
	}
	// The sign comes from the parameter, not from the animation: once it is 0, the keeper stops
	// even while the step still plays. At level 6 the speed is 2.0 times the default 0.4, so 0.8 a
	// second.
	const int move = _animator->GetInt("move");
	engine::Transform &t = GetTransform();
	engine::Vec3 p = t.Position();
	// "move left" (-1) is the keeper's own left, +x as it faces the spot.
	p.x += _levelGK->_moveSpeed * baseSpeed * engine::Time::Delta() * static_cast<float>(-move);
	p.x = engine::math::Clamp(p.x, -mouthHalfWidth, mouthHalfWidth);
	t.SetPosition(p);
}

} // namespace penalty
