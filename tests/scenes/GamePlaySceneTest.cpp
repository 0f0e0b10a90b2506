// The match scene as built: registered under its name, every object the components look up by tag
// or name, and the wiring between them.

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "match/InGameState_Script.h"
#include "match/Sphere.h"
#include "match/keeper/GoalKeeperDiveZones.h"
#include "match/keeper/Recorder.h"
#include "match/player/Player_Script.h"
#include "match/triggers/Corner_Script.h"
#include "match/triggers/Goal_Script.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class GamePlaySceneTest : public ::testing::Test {
protected:
	void				SetUp() override {
							career::GameValues::Reset();
							career::GameValues::MatchTutorial = 0;
							career::GameValues::PaneltyTutorial = 0;
							app::InstallGameServices(eng.Get(), true);
							scenes::RegisterAll();
							ASSERT_TRUE(eng.Get().StartScene(scenes::kGamePlay));
							eng.Step();
						}
	size_t				Tagged(const char *tag) { return GameObject::FindGameObjectsWithTag(tag).size(); }

	testkit::HeadlessEngine eng;
};

TEST_F(GamePlaySceneTest, IsRegisteredWithItsBuildIndex) {
	EXPECT_EQ(engine::SceneManager::IndexOf("GamePlay"), scenes::kGamePlayIndex);
	EXPECT_TRUE(engine::SceneManager::Has(scenes::StartupSceneName()));
}

TEST_F(GamePlaySceneTest, HoldsEveryObjectTheMatchLooksUp) {
	EXPECT_EQ(Tagged("PlayerTeam1"), 4u);
	EXPECT_EQ(Tagged("OponentTeam"), 4u);
	for (const char *tag : { "GoalKeeper", "GoalKeeper_Oponent", "Ball", "MainCamera", "PlayerSelected", "GoalPoint", "KickSound" }) {
		EXPECT_EQ(Tagged(tag), 1u) << tag;
	}
	EXPECT_EQ(Tagged("Corner_Oponent"), 4u) << "beside, above and behind the computer's goal";
	for (const char *tag : { "GoalKeeper_Jump_Left", "GoalKeeper_Jump_Right" }) {
		EXPECT_EQ(Tagged(tag), 4u) << tag;
	}
	for (const char *tag : { "Jump_up", "jump_high", "Jump_down" }) {
		EXPECT_EQ(Tagged(tag), 2u) << tag;
	}
	ASSERT_NE(GameObject::Find("soccer_ball"), nullptr);
	ASSERT_NE(GameObject::Find("Referee"), nullptr);
	EXPECT_EQ(eng.Scene().FindAll<game::Recorder>().size(), 2u);
}

TEST_F(GamePlaySceneTest, WiresTheMatchTogether) {
	game::InGameState_Script *match = game::FindMatchState();
	ASSERT_NE(match, nullptr);
	EXPECT_NE(match->sphere, nullptr);
	EXPECT_NE(match->center, nullptr);
	EXPECT_NE(match->nexthalf, nullptr);
	EXPECT_NE(match->gameover, nullptr);
	EXPECT_EQ(match->Balls.size(), static_cast<size_t>(career::kBallCount));
	int shown = 0;
	for (GameObject *b : match->Balls) {
		shown += b->ActiveSelf() ? 1 : 0;
	}
	EXPECT_EQ(shown, 1);
	EXPECT_EQ(match->players.size(), 4u);
	EXPECT_EQ(match->oponents.size(), 4u);
	for (game::Goal_Script *mouth : eng.Scene().FindAll<game::Goal_Script>()) {
		EXPECT_NE(mouth->replayPlayer, nullptr);
		EXPECT_NE(mouth->goalKeeper, nullptr);
	}
	for (game::Corner_Script *line : eng.Scene().FindAll<game::Corner_Script>()) {
		EXPECT_NE(line->goalKeeper, nullptr);
		EXPECT_NE(line->area, nullptr);
		EXPECT_NE(line->punto_saque_puerta, nullptr);
	}
	for (game::GoalKeeperDiveZone *zone : eng.Scene().FindAll<game::GoalKeeperDiveZone>()) {
		EXPECT_NE(zone->goalKeeper, nullptr);
		EXPECT_NE(zone->camera_goalkeeper, nullptr);
	}
	for (GameObject *o : match->players) {
		const auto *p = o->GetComponent<game::Player_Script>();
		EXPECT_NE(p->hand_bone, nullptr);
		EXPECT_NE(p->thisAnimator, nullptr);
		EXPECT_LT(o->GetTransform().Position().z, 0.0f) << "the user's team starts in its own half";
	}
	const engine::Rigidbody *ball = match->sphere->Body();
	ASSERT_NE(ball, nullptr);
	EXPECT_FLOAT_EQ(ball->Mass(), scenes::pitch::kBallMass);
}

} // namespace
