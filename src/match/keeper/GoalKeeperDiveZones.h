#pragma once
// GoalKeeperJump, GoalKeeperJump_Down: the dive zones in front of a goal that start a keeper's dive.
//
// Each zone is a trigger volume whose own tag picks the dive: "GoalKeeper_Jump_Left",
// "GoalKeeper_Jump_Right", "Jump_up" and "jump_high" for the upper zones (GoalKeeperJump), and
// "GoalKeeper_Jump_Left", "GoalKeeper_Jump_Right" and "Jump_down" for the lower zones
// (GoalKeeperJump_Down). A ball entering faster than 5 towards the keeper's front, not held, makes the
// keeper dive and the keeper-save camera fly the save in slow motion.
//
// Scene sets: goalKeeper (the keeper the zone belongs to), camera_goalkeeper (the keeper-save
// camera's object: an engine::Camera and a KeeperSaveCamera component).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "match/keeper/GoalKeeper_Script.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {
class GameObject;
}

namespace match {

// One row of a zone's table: the zone's tag, the dive animation, the dive state, the save time.
struct DiveRow {
	std::string_view	zoneTag;
	std::string_view	animation;
	GoalKeeper_State	state;
	float				saveSeconds;
};

// What both kinds of zone share; the kinds differ only in their table.
class GoalKeeperDiveZone : public engine::Component {
public:
	static constexpr float	MIN_BALL_SPEED = 5.0f;
	static constexpr float	ANGLE_FACTOR = 57.0f;	// arccos(f . d) x 57: the game's own factor

	GoalKeeper_Script *	goalKeeper = nullptr;
	engine::GameObject *camera_goalkeeper = nullptr;

	// The row for this zone's tag, if it has one.
	std::optional<DiveRow> RowFor(std::string_view zoneTag) const;
	// The ball's velocity heads towards the keeper's front and is fast enough.
	static bool			BallComesAtKeeper(const Vec3 &keeperForward, const Vec3 &ballVelocity);

	void				OnTriggerEnter(const engine::Contact &contact) override;

protected:
	virtual std::span<const DiveRow> Rows() const = 0;

private:
	void				StartDive(const DiveRow &row);
	void				ShowSave();
	engine::Routine		EndSaveAfter(GoalKeeper_Script *keeper, float seconds);
};

// GoalKeeperJump: an upper dive zone (dives to either side, the upward jump, the high jump).
class GoalKeeperJump : public GoalKeeperDiveZone {
protected:
	std::span<const DiveRow> Rows() const override;
};

// GoalKeeperJump_Down: a lower dive zone (low dives to either side, the low block).
class GoalKeeperJump_Down : public GoalKeeperDiveZone {
protected:
	std::span<const DiveRow> Rows() const override;
};

} // namespace match
