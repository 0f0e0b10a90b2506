// A match played headless by the autoplay through the command line's runner: the first half to
// half time, the half-time panel, the second half to full time.

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/MatchEvents.h"
#include "match/recording/Game.h"
#include "match/Score.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/SettingsFile.h"

#include <gtest/gtest.h>

namespace matchtest {
namespace {

TEST(HeadlessMatchTest, AutoplayPlaysToHalfTimeAndOnAndTheBooksAgree) {
	testkit::ResetRun();
	testkit::TempDir dir;
	app::Options options;
	options.headless = true;
	options.autoplay = true;
	options.scene = "GamePlay";
	options.seed = 2;
	options.dataDir = dir.Path().string();
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();

	// What the match looks like when half time comes.
	struct AtHalfTime {
		bool		seen = false;
		int			minute = -1;
		float		timeScale = -1.0f;
		int			userGoals = -1;
		int			storedUserGoals = -2;
	} half;
	const int sub = match::MatchEvents::Raised().Subscribe([&half](const match::MatchEvent &e) {
		if (e.kind == match::MatchEventKind::HalfTime) {
			half = { true, match::Score::time, engine::Time::Scale(), match::Score::Goal_player,
					 engine::SettingsStore::GetInt("score_player") };
		}
	});
	engine::LogCapture log;
	engine::Log::SetConsoleEnabled(false);
	const int code = app::RunHeadless(options);
	engine::Log::SetConsoleEnabled(true);
	match::MatchEvents::Raised().Unsubscribe(sub);
	engine::Time::SetScale(1.0f);
	ASSERT_EQ(code, 0);

	ASSERT_TRUE(half.seen);
	EXPECT_EQ(half.minute, 45);
	EXPECT_FLOAT_EQ(half.timeScale, 0.0f);
	EXPECT_EQ(half.userGoals, half.storedUserGoals);
	EXPECT_TRUE(match::InGameState_Script::is_fullmatch_complete);
	EXPECT_EQ(match::Score::time, 90);
	EXPECT_EQ(log.Count("half time"), 1);
	EXPECT_EQ(log.Count("full time"), 1);
	EXPECT_EQ(log.Count("Play stands in"), 0) << "no restart or replay held play for 30 s";

	const int scored = log.Count("GOAL user");
	const int conceded = log.Count("GOAL computer");
	EXPECT_EQ(match::Score::Goal_player, scored);
	EXPECT_EQ(match::Score::Goal_oplayer, conceded);
	EXPECT_EQ(career::GameValues::TotalGoalsMade, scored);
	EXPECT_EQ(career::GameValues::TotalGoalsRecieved, conceded);
	EXPECT_EQ(career::GameValues::TotalMatchesStarted, 1);
	EXPECT_EQ(log.Count("replay start"), scored + conceded);
	EXPECT_EQ(log.Count("kick-off"), scored + conceded);

	testkit::SettingsFile file(dir / "settings.db");
	EXPECT_EQ(file.Row("score_player").value_or("absent"), "int:" + std::to_string(scored));
	EXPECT_EQ(file.Row("score_opponent").value_or("absent"), "int:" + std::to_string(conceded));
	EXPECT_EQ(file.Row("TotalGolsMade").value_or("absent"), "int:" + std::to_string(scored));
	EXPECT_EQ(file.Row("TotalMatchesStarted").value_or("absent"), "int:1");
	// Paid at full time, the match is over in the store: the next load starts a new one.
	EXPECT_EQ(file.Row("is_match_start").value_or("absent"), "int:1");
	EXPECT_EQ(file.Row("is_Quickmatch").value_or("absent"), "int:1");
	EXPECT_NE(file.Row("flag_oplayer_no"), file.Row("flag_player_no"));

	// The next run on the same career plays a new match from its first half, never the paid one again.
	testkit::ResetRun();
	engine::Log::SetConsoleEnabled(false);
	EXPECT_EQ(app::RunHeadless(options), 0);
	engine::Log::SetConsoleEnabled(true);
	EXPECT_EQ(log.Count("Second half of the stored match"), 0);
	EXPECT_EQ(file.Row("TotalMatchesStarted").value_or("absent"), "int:2");
	EXPECT_EQ(log.Count("half time"), 2);
	engine::SettingsStore::Reset();
}

} // namespace
} // namespace matchtest
