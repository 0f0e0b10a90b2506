// Whole shoot-outs played by the autoplay, as the headless run and the sim play them.

#include "penalty/PenaltyFixture.h"

#include "app/penalty/ShootOutRun.h"
#include "career/GameValues.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "penalty/PaneltyGamePlay.h"
#include "scenes/PaneltyScene.h"

namespace penaltytest {

using career::GameValues;

class WholeShootOutTest : public PenaltyTest {
protected:
	app::ShootOutResult Play(uint32_t seed) {
		engine::Random::InitState(seed);
		GameValues::LoadValues();
		GameValues::MatchTutorial = GameValues::PaneltyTutorial = 0;	// seen
		app::PreparePenaltyFlags(1);
		engine::SceneManager::Register(std::string(scenes::kPanelty), scenes::kPaneltyIndex, scenes::BuildPanelty, scenes::kPaneltyTiming);
		Engine().Get().StartScene(scenes::kPanelty);
		return app::PlayShootOut(Engine().Get(), seed, 60, app::ShootOutFrameLimit(60));
	}
};

// Five kicks a side in turn, the user first, a result that fits the score and its reward paid.
TEST_F(WholeShootOutTest, FiveKicksEachAndTheReward) {
	for (uint32_t seed : { 1u, 2u, 3u }) {
		GameValues::LoadValues();
		const int before = GameValues::PlayerMoney;
		const app::ShootOutResult r = Play(seed);
		ASSERT_TRUE(r.finished) << seed;
		ASSERT_EQ(r.kicks.size(), 10u) << seed;
		int goals[2] = { 0, 0 };
		for (size_t i = 0; i < r.kicks.size(); ++i) {
			EXPECT_EQ(r.kicks[i].userKick, i % 2 == 0) << seed << " kick " << i;
			goals[r.kicks[i].userKick ? 0 : 1] += r.kicks[i].outcome == penalty::KickOutcome::Goal;
		}
		EXPECT_EQ(goals[0], r.playerGoals);
		EXPECT_EQ(goals[1], r.opponentGoals);
		const char *expected = r.playerGoals > r.opponentGoals ? "won" : (r.playerGoals < r.opponentGoals ? "lost" : "draw");
		EXPECT_EQ(r.result, expected) << seed;
		EXPECT_EQ(r.reward, r.result == "won" ? 50 : (r.result == "draw" ? 35 : 20));
		GameValues::LoadValues();
		EXPECT_EQ(GameValues::PlayerMoney, before + r.reward) << seed;
	}
}

// The autoplay keeps goal as a person does, picking a side by a guess or a read: it keeps some of
// the computer's kicks out and lets most of them in.
TEST_F(WholeShootOutTest, TheAutoplaysKeepingSavesSomeAndConcedesMost) {
	int kicks = 0, goals = 0, saves = 0;
	for (uint32_t seed = 1; seed <= 20; ++seed) {
		for (const penalty::KickRecord &k : Play(seed).kicks) {
			if (!k.userKick) {
				++kicks;
				goals += k.outcome == penalty::KickOutcome::Goal;
				saves += k.outcome == penalty::KickOutcome::Save;
			}
		}
	}
	ASSERT_EQ(kicks, 100);
	EXPECT_GE(saves, 8);
	EXPECT_GE(goals, 55);
	EXPECT_LE(goals, 85);
}

// A seed replays a shoot-out kick for kick, frame for frame.
TEST_F(WholeShootOutTest, SameSeedSameShootOut) {
	const app::ShootOutResult a = Play(7);
	TearDown();		// a new run of the game
	SetUp();
	const app::ShootOutResult b = Play(7);
	ASSERT_EQ(a.kicks.size(), b.kicks.size());
	for (size_t i = 0; i < a.kicks.size(); ++i) {
		EXPECT_EQ(a.kicks[i].outcome, b.kicks[i].outcome) << i;
		EXPECT_EQ(a.kicks[i].area, b.kicks[i].area) << i;
	}
	EXPECT_EQ(a.frames, b.frames);
}

} // namespace penaltytest
