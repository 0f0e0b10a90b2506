/*
 * A ball entering a zone's trigger passes a chain of checks: it must be the ball, be free to move,
 * and head fast enough towards the keeper's front. The zone's tag then selects a row from the
 * table its subclass supplies, and that row drives the keeper's dive, the save camera and a timed
 * routine that ends the save.
 */
#include "match/keeper/GoalKeeperDiveZones.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "looks/FigureStates.h"
#include "match/keeper/KeeperSaveCamera.h"
#include "match/Tags.h"

#include <array>
#include <cmath>

namespace match {

namespace {

// Both tables use the same left and right tags, so it is the zone's class that decides between a
// high and a low dive.
constexpr std::array<DiveRow, 4> kUpperRows = { {
	{ tags::GoalKeeper_Jump_Left,	looks::states::gk_jump_left_up,		GoalKeeper_State::JUMP_LEFT,		0.8f },
	{ tags::GoalKeeper_Jump_Right,	looks::states::gk_jump_right_up,		GoalKeeper_State::JUMP_RIGHT,		0.8f },
	{ tags::Jump_up,				looks::states::Jump_up,				GoalKeeper_State::Jump_up,			1.0f },
	{ tags::jump_high,				looks::states::jump_high,			GoalKeeper_State::Jump_high,		1.0f },
} };

constexpr std::array<DiveRow, 3> kLowerRows = { {
	{ tags::GoalKeeper_Jump_Left,	looks::states::gk_jump_left_down,	GoalKeeper_State::JUMP_LEFT_RASO,	0.8f },
	{ tags::GoalKeeper_Jump_Right,	looks::states::gk_jump_right_down,	GoalKeeper_State::JUMP_RIGHT_RASO,	0.85f },
	{ tags::Jump_down,				looks::states::Jump_down,			GoalKeeper_State::Jump_down,		1.0f },
} };

} // namespace

std::span<const DiveRow> GoalKeeperJump::Rows() const {
	return kUpperRows;
}

std::span<const DiveRow> GoalKeeperJump_Down::Rows() const {
	return kLowerRows;
}

// The match is exact, including case. A tag that belongs only to the other table, such as
// Jump_down on an upper zone, finds no row and starts no dive.
std::optional<DiveRow> GoalKeeperDiveZone::RowFor(std::string_view zoneTag) const {
	for (const DiveRow &row : Rows()) {
		if (row.zoneTag == zoneTag) {
			return row;
		}
	}
	return std::nullopt;
}

// The angle between the keeper's forward and the ball's heading, in the game's own degrees
// (x 57): a ball travelling towards the keeper's front makes more than 90 of them.
bool GoalKeeperDiveZone::BallComesAtKeeper(const Vec3 &keeperForward, const Vec3 &ballVelocity) {
	const float speed = glm::length(ballVelocity);
	// This also keeps a ball at rest from reaching the division by speed below.
	if (speed <= MIN_BALL_SPEED) {
		return false;
	}
	// Rounding can push the dot product of two unit vectors just past 1, where acos would return
	// NaN.
	const float cosine = std::clamp(glm::dot(keeperForward, ballVelocity / speed), -1.0f, 1.0f);
	// A ball coming head-on gives pi x 57, about 179, and passes. One crossing at a right angle
	// gives about 89.5 and fails.
	const float angle = std::acos(cosine) * ANGLE_FACTOR;
	return angle > 90.0f && angle < 270.0f;
}

void GoalKeeperDiveZone::OnTriggerEnter(const engine::Contact &contact) {
	if (!goalKeeper || !contact.other || !contact.other->CompareTag(tags::Ball)) {
		return;
	}
	engine::Rigidbody *body = contact.other->GetComponent<engine::Rigidbody>();
	// Velocity is read only from a body that physics is moving.
	if (!body || body->IsKinematic()) {
		return;		// a held ball never makes the keeper dive
	}
	if (!BallComesAtKeeper(goalKeeper->GetTransform().Forward(), body->Velocity())) {
		return;
	}
	if (const std::optional<DiveRow> row = RowFor(Object().Tag())) {
		StartDive(*row);
	}
}

void GoalKeeperDiveZone::StartDive(const DiveRow &row) {
	goalKeeper->Dive(row.state, row.animation);
	// The seconds are passed by value because the routine outlives this call, while row refers to
	// a local of OnTriggerEnter that is gone by the time the wait ends.
	StartRoutine(EndSaveAfter(goalKeeper, row.saveSeconds));
	ShowSave();
	if (row.state == GoalKeeper_State::JUMP_LEFT) {
		engine::Log::Info("Left");
	}
}

void GoalKeeperDiveZone::ShowSave() {
	// The camera is optional: the dive has already begun and goes on without it.
	if (!camera_goalkeeper) {
		return;
	}
	if (engine::Camera *camera = camera_goalkeeper->GetComponent<engine::Camera>()) {
		camera->SetEnabled(true);
	}
	// Looked up by interface, so the zone doesn't depend on which component flies the camera.
	if (KeeperSaveCamera *flight = camera_goalkeeper->GetComponent<KeeperSaveCamera>()) {
		flight->SlideTo(1.0f);
	}
}

engine::Routine GoalKeeperDiveZone::EndSaveAfter(GoalKeeper_Script *keeper, float seconds) {
	co_await engine::WaitSeconds(seconds);
	keeper->is_save_ball = false;
}

} // namespace match
