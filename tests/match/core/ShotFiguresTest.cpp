// The sim's shot figures read from real play: a shot on target, a save and a goal are told apart.

#include "match/core/MatchSceneFixture.h"

#include "app/sim/MatchTally.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/Sphere.h"

namespace matchtest {
namespace {

// One row holds where the ball starts, how it moves, whether the computer's keeper takes part, and
// the counts expected at the end.
struct ShotCase {
	const char *		name;
	Vec3				from;
	Vec3				velocity;
	bool				keeperPlays;
	int					onTarget;
	int					saves;
	int					goals;
};

class ShotFiguresTest : public MatchSceneFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotFiguresTest, ShotsOnTargetSavesAndGoals) {
	const ShotCase &c = GetParam();
	Begin();
	app::MatchTally tally;
	StepSeconds(2.0f);
	Keeper(false).SetEnabled(c.keeperPlays);
	PlaceBall(c.from, c.velocity);
	// No player kicks in this test, so the last touch and the shot event are both set by hand. The
	// touch goes first, so a listener to the event already finds the shooter.
	match->lastTouched = &Player("Player_Pivot").Object();
	match::MatchEvents::Raise(match::MatchEventKind::Shot, true);	// as the shot leaves the foot
	// The tally is fed after each of the 300 steps, so what happens between two steps is not left
	// for later.
	for (int i = 0; i < 5 * 60; ++i) {
		Step();
		tally.AfterFrame({});
	}
	EXPECT_EQ(tally.player.shots, 1);
	EXPECT_EQ(tally.player.shotsOnTarget, c.onTarget);
	EXPECT_EQ(tally.opponent.saves, c.saves) << "saves are the computer keeper's";
	EXPECT_EQ(tally.player.saves, 0);
	EXPECT_EQ(static_cast<int>(tally.goals.size()), c.goals);
}

// The wide ball gains half a unit of x for each unit of z: ten units on, it is about 5 off the
// middle. The last row switches the keeper off, so nobody stands in its way.
INSTANTIATE_TEST_SUITE_P(Shots, ShotFiguresTest, ::testing::Values(
	ShotCase{ "SavedAtTheKeepersFeet", Vec3(0.0f, 0.2f, 38.0f), Vec3(0.0f, 0.0f, 9.0f), true, 1, 1, 0 },
	ShotCase{ "WideIsNoSave", Vec3(0.0f, 0.2f, 38.0f), Vec3(6.0f, 0.0f, 12.0f), true, 0, 0, 0 },
	ShotCase{ "InTheNetIsNoSave", Vec3(2.5f, 0.2f, 40.0f), Vec3(0.0f, 0.0f, 14.0f), false, 1, 0, 1 }),
	[](const ::testing::TestParamInfo<ShotCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace matchtest
