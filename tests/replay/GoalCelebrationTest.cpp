// The goal celebration view: the figure in the scorer's kit, the glide, and the hand-back to play.

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "match/InGameState_Script.h"
#include "replay/GoalCelebration.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace replaytest {

using engine::Vec3;

// Builds the celebration view by hand in a one-scene engine: a figure with an animator and a
// material, the skip and menu objects, and a camera that carries the view. Tests call the view
// directly and read the result from these objects and from the match state.
class GoalCelebrationFixture : public ::testing::Test {
protected:
	void				SetUp() override {
							eng = std::make_unique<testkit::HeadlessEngine>();
							eng->StartScene("celebration-test", [this](engine::Scene &scene) {
								engine::GameObject &state = scene.CreateObject("state");
								inGame = &state.AddComponent<match::InGameState_Script>();
								// Switched off so that the state a test reads is the one the
								// celebration wrote, not one the state machine moved on to.
								inGame->SetEnabled(false);

								figure = &scene.CreateObject("celebrating figure");
								figure->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 20.0f));
								auto controller = std::make_shared<engine::AnimatorController>();
								// A goal may start either State1 or State2, so both exist beside
								// Idle and the test accepts either.
								for (const char *name : { "Idle", "State1", "State2" }) {
									engine::AnimatorState s;
									s.name = name;
									controller->states.push_back(s);
								}
								figureAnimator = &figure->AddComponent<engine::Animator>(controller);
								renderer = &figure->AddComponent<engine::MeshRenderer>();
								renderer->material = engine::Material::Create();

								skip = &scene.CreateObject("skip");
								menu = &scene.CreateObject("menu");
								engine::GameObject &view = scene.CreateObject("celebration camera");
								camera = &view.AddComponent<engine::Camera>();
								celebration = &view.AddComponent<replay::replay>();
								celebration->replayChar = figure;
								celebration->charRend = renderer;
								// Eight textures give indices 0 to 7: kit 3 still fits as 3 + 4 =
								// 7, while kit 9 would need 13.
								for (int i = 0; i < 8; ++i) {
									celebration->charTex.push_back(engine::Texture::Create(2, 2));
								}
								celebration->skip = skip;
								celebration->menu = menu;
								celebration->_inGameState = inGame;
							});
							// The first step lets the view hide the figure, the camera and the
							// skip control. REPLAY is set only after it, so a later KICK_OFF shows
							// that the view handed back.
							eng->Step();
							inGame->state = match::InGameState::REPLAY;
						}
	void				TearDown() override { eng.reset(); }

	// The pointers below borrow from the scene this engine runs; they are dead once TearDown
	// resets it.
	std::unique_ptr<testkit::HeadlessEngine> eng;
	match::InGameState_Script *inGame = nullptr;
	engine::GameObject *figure = nullptr;
	engine::Animator *	figureAnimator = nullptr;
	engine::MeshRenderer *renderer = nullptr;
	engine::GameObject *skip = nullptr;
	engine::GameObject *menu = nullptr;
	engine::Camera *	camera = nullptr;
	replay::replay *		celebration = nullptr;
};

TEST_F(GoalCelebrationFixture, ShowsTheScorersKitThenHandsBackToTheKickOff) {
	EXPECT_FALSE(figure->ActiveSelf());
	EXPECT_FALSE(camera->Enabled());
	EXPECT_FALSE(skip->ActiveSelf());
	EXPECT_TRUE(menu->ActiveSelf());

	// Different kits tell the sides apart: the player's 2 + 4 picks texture 6, the opponent's 3 +
	// 4 would pick 7.
	celebration->playerClothIndex = 2;
	celebration->OponentClothIndex = 3;
	celebration->isGoalMade("Player");
	EXPECT_TRUE(figure->ActiveSelf());
	EXPECT_TRUE(camera->Enabled());
	EXPECT_TRUE(skip->ActiveSelf());
	EXPECT_FALSE(menu->ActiveSelf());
	EXPECT_EQ(renderer->material->mainTexture, celebration->charTex[6]);
	EXPECT_TRUE(figureAnimator->IsName("State1") || figureAnimator->IsName("State2"));

	const Vec3 start = celebration->GetTransform().Position();
	// Ten steps carry the camera 0.7 along z, 0.07 a step on average, while the match stays in
	// REPLAY.
	eng->Step(10);
	EXPECT_NEAR(celebration->GetTransform().Position().z - start.z, 0.7f, 1e-4f);
	EXPECT_EQ(inGame->state, match::InGameState::REPLAY);

	eng->StepSeconds(7.0f);
	EXPECT_EQ(inGame->state, match::InGameState::KICK_OFF);
	// An exact comparison: the camera must be put back on its saved position, not glide near it.
	EXPECT_EQ(celebration->GetTransform().Position(), start);
	EXPECT_FALSE(figure->ActiveSelf());
	EXPECT_FALSE(camera->Enabled());
	EXPECT_TRUE(menu->ActiveSelf());
}

TEST_F(GoalCelebrationFixture, SkipHandsBackAtOnceAndAKitOutOfRangeKeepsTheFiguresKit) {
	const auto worn = renderer->material->mainTexture;
	celebration->OponentClothIndex = 9;		// 9 + 4 lies beyond the kit textures
	celebration->isGoalMade("Oponent");
	EXPECT_EQ(renderer->material->mainTexture, worn);
	celebration->skippReplay();
	EXPECT_EQ(inGame->state, match::InGameState::KICK_OFF);
	// A resetPos call left pending would fire later, when play has already gone on.
	EXPECT_FALSE(celebration->IsInvoking("resetPos"));
	EXPECT_FALSE(skip->ActiveSelf());
}

} // namespace replaytest
