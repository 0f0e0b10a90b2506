// The match scene as built: registered under its name, every object the components look up by tag
// or name, and the wiring between them.

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/store/SettingsStore.h"
#include "looks/BallRenderer.h"
#include "looks/FigureRenderer.h"
#include "looks/MatchLooks.h"
#include "looks/TeamTable.h"
#include "match/cameras/Camera_Script.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/keeper/GoalKeeperDiveZones.h"
#include "match/player/Player_Script.h"
#include "match/recording/Recorder.h"
#include "match/Sphere.h"
#include "match/triggers/Corner_Script.h"
#include "match/triggers/Goal_Script.h"
#include "replay/ReplayPlayer.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/startup/StartupScene.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using engine::GameObject;

// Builds the match scene in a headless engine and inspects what the builder left behind: tags,
// names, references between components, kits, cameras and the shot meter. The fixture's setup
// resets the run, registers the scenes, starts the match and steps one frame, so its tests look at
// a scene that has already run. The difficulty and startup tests stand outside the fixture,
// because each builds its scenes directly in engines of its own. Object lookups go through static
// GameObject calls, so they need a running scene first.
class GamePlaySceneTest : public ::testing::Test {
protected:
	// The order matters: the run is reset before the tutorial flags are cleared, and the scenes
	// are registered before one is started by name. A fatal failure here makes GoogleTest skip the
	// test body, so the tests can count on a started scene.
	void				SetUp() override {
							testkit::ResetRun();
							career::GameValues::MatchTutorial = 0;
							career::GameValues::PaneltyTutorial = 0;
							app::InstallGameServices(eng.Get(), true);
							scenes::RegisterAll();
							ASSERT_TRUE(eng.Get().StartScene(scenes::kGamePlay));
							eng.Step();
						}
	size_t				Tagged(const char *tag) { return GameObject::FindGameObjectsWithTag(tag).size(); }

	// GoogleTest makes a new fixture object for each test, so each test has its own engine and
	// what one changes in the scene is not carried into the next.
	testkit::HeadlessEngine eng;
};

// The lowest point a figure's renderer draws this frame.
float LowestPoint(looks::FigureRenderer &figure) {
	// A queue of its own holds just this figure's draw calls, so the floor or a neighbour cannot
	// lower the result.
	engine::RenderQueue queue;
	figure.Collect(queue);
	// Starting at the largest float lets the first vertex replace it. A figure that draws no
	// vertices returns that huge value, which fails the callers' check against the floor.
	float lowest = std::numeric_limits<float>::max();
	for (const engine::DrawCall &call : queue.Calls()) {
		for (const engine::Vertex &v : call.mesh->vertices) {
			// Vertices are in the mesh's own space; w = 1 makes the model matrix apply its
			// translation too. A vertex at y = -0.5 under a model that only lifts by 0.5 counts as
			// height 0.
			lowest = std::min(lowest, engine::Vec3(call.model * engine::Vec4(v.position, 1.0f)).y);
		}
	}
	return lowest;
}

// Every camera the scene holds, on or off, clears to the hall's roof rather than a sky.
void ExpectDarkCameras(const engine::Scene &scene) {
	// Counted so that a scene without cameras fails instead of passing because the loop checked
	// nothing.
	int cameras = 0;
	for (const auto &o : scene.Objects()) {
		if (const auto *camera = o->GetComponent<engine::Camera>()) {
			EXPECT_EQ(camera->clearColor, looks::kHallRoof) << o->Name();
			++cameras;
		}
	}
	EXPECT_GT(cameras, 0);
}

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
		EXPECT_EQ(Tagged(tag), 0u) << tag << ": no middle dive zones, the keeper's body stops those shots";
	}
	// Looked up by name rather than by tag, so renaming either object in the builder breaks this.
	ASSERT_NE(GameObject::Find("soccer_ball"), nullptr);
	ASSERT_NE(GameObject::Find("Referee"), nullptr);
	EXPECT_EQ(eng.Scene().FindAll<match::Recorder>().size(), 2u);
}

// The difficulty sets the computer's side: a harder match has a faster computer team whose attacker
// keeps more of his pace with the ball and whose passes run truer; the user's side stays as the
// career has it, and both keepers read shots on every difficulty.
TEST(GamePlayDifficulty, SetsTheComputersSide) {
	// The zero defaults expose a side that was never found: a missing keeper leaves a reach of 0,
	// which fails the checks for a positive reach below.
	struct Side {
		float			userSpeed = 0.0f;
		float			userPassError = 0.0f;
		float			computerSpeed = 0.0f;
		float			computerCarry = 0.0f;
		float			computerPassError = 0.0f;
		float			userReach = 0.0f;
		float			computerReach = 0.0f;
	};
	std::vector<Side> sides;
	for (int difficulty = 0; difficulty < 3; ++difficulty) {
		testkit::ResetRun();
		// Set after the reset, so the reset cannot undo it, and before the scene is built, so the
		// build sees it.
		career::GameValues::GameDifficulity = difficulty;
		testkit::HeadlessEngine eng;
		eng.StartScene("GamePlayDifficulty", scenes::BuildGamePlay);
		Side side;
		// Each player overwrites the figures of the one before, so the last one found on each side
		// stands for that side.
		for (const match::Player_Script *p : eng.Scene().FindAll<match::Player_Script>()) {
			if (p->Object().CompareTag("OponentTeam")) {
				side.computerSpeed = p->Speed;
				side.computerCarry = p->carrySpeed;
				side.computerPassError = p->passError;
			} else {
				side.userSpeed = p->Speed;
				side.userPassError = p->passError;
			}
		}
		for (const match::GoalKeeper_Script *k : eng.Scene().FindAll<match::GoalKeeper_Script>()) {
			(k->Object().CompareTag("GoalKeeper_Oponent") ? side.computerReach : side.userReach) = k->shotReach;
		}
		sides.push_back(side);
	}
	// The loop ends with difficulty 2 in the static career values, which outlive the engines; the
	// reset comes before any check, so it runs whatever the checks find.
	testkit::ResetRun();
	// The computer's figures are compared with the difficulty just below, 1 with 0 and then 2 with
	// 1, while the user's are compared with difficulty 0.
	for (size_t d = 1; d < sides.size(); ++d) {
		EXPECT_GT(sides[d].computerSpeed, sides[d - 1].computerSpeed) << d;
		EXPECT_GT(sides[d].computerCarry, sides[d - 1].computerCarry) << d;
		// Speed and carry must rise strictly, but the pass error may stay level between two
		// difficulties; it just must not grow.
		EXPECT_LE(sides[d].computerPassError, sides[d - 1].computerPassError) << d;
		EXPECT_EQ(sides[d].userSpeed, sides[0].userSpeed) << d;
		EXPECT_EQ(sides[d].userPassError, sides[0].userPassError) << d;
		EXPECT_EQ(sides[d].userReach, sides[0].userReach) << d;
	}
	for (const Side &side : sides) {
		EXPECT_GT(side.userReach, 0.0f);
		EXPECT_GT(side.computerReach, 0.0f);
		EXPECT_LE(side.computerCarry, 1.0f) << "nobody runs faster with the ball than without";
	}
}

TEST_F(GamePlaySceneTest, WiresTheMatchTogether) {
	match::InGameState_Script *match = match::FindMatchState();
	ASSERT_NE(match, nullptr);
	const match::Camera_Script *camera = match->Object().GetComponent<match::Camera_Script>();
	ASSERT_NE(camera, nullptr);
	// These are upper bounds on how far the camera may travel from the centre, so a tighter limit
	// passes as well.
	EXPECT_LE(camera->sideLimit, scenes::pitch::kHalfWidth + 2.2f) << "the main camera stays over the boards";
	EXPECT_LE(camera->endLimit, scenes::pitch::kHalfLength + 3.2f);
	EXPECT_EQ(match->replay, eng.Scene().FindFirst<replay::ReplayPlayer>());
	EXPECT_NE(match->sphere, nullptr);
	EXPECT_NE(match->center, nullptr);
	EXPECT_NE(match->nexthalf, nullptr);
	EXPECT_NE(match->gameover, nullptr);
	EXPECT_EQ(match->Balls.size(), static_cast<size_t>(career::kBallCount));
	// Every kind of ball has its object in the scene, and exactly one of them may be switched on,
	// so the active flags are added up.
	int shown = 0;
	for (GameObject *b : match->Balls) {
		shown += b->ActiveSelf() ? 1 : 0;
	}
	EXPECT_EQ(shown, 1);
	EXPECT_EQ(match->players.size(), 4u);
	EXPECT_EQ(match->oponents.size(), 4u);
	for (match::Goal_Script *mouth : eng.Scene().FindAll<match::Goal_Script>()) {
		EXPECT_NE(mouth->replayPlayer, nullptr);
		EXPECT_NE(mouth->goalKeeper, nullptr);
	}
	for (match::Corner_Script *line : eng.Scene().FindAll<match::Corner_Script>()) {
		EXPECT_NE(line->goalKeeper, nullptr);
		EXPECT_NE(line->area, nullptr);
		EXPECT_NE(line->punto_saque_puerta, nullptr);
	}
	for (match::GoalKeeperDiveZone *zone : eng.Scene().FindAll<match::GoalKeeperDiveZone>()) {
		EXPECT_NE(zone->goalKeeper, nullptr);
		EXPECT_NE(zone->camera_goalkeeper, nullptr);
	}
	for (GameObject *o : match->players) {
		const auto *p = o->GetComponent<match::Player_Script>();
		EXPECT_NE(p->hand_bone, nullptr);
		EXPECT_NE(p->thisAnimator, nullptr);
		// The user's half is the negative side of z, so a player exactly on the halfway line at 0
		// fails.
		EXPECT_LT(o->GetTransform().Position().z, 0.0f) << "the user's team starts in its own half";
	}
	const engine::Rigidbody *ball = match->sphere->Body();
	ASSERT_NE(ball, nullptr);
	EXPECT_FLOAT_EQ(ball->Mass(), scenes::pitch::kBallMass);
}

TEST_F(GamePlaySceneTest, DressesEveryFigureInItsKitWithItsFeetOnTheFloor) {
	const looks::KitLook user = looks::SelectableKit(career::GameValues::PlayerUniform);
	// The opponent's kit depends on the user's as well as on the stored team number, so the
	// expected kit has to be worked out from the same two inputs.
	const looks::KitLook other = looks::OpponentKit(engine::SettingsStore::GetInt(career::keys::flag_oplayer_no, 0), user);
	struct Group {
		const char *	tag;
		looks::KitLook	kit;
	};
	const Group groups[] = {
		{ "PlayerTeam1", user }, { "OponentTeam", other },
		{ "GoalKeeper", looks::KeeperKit(0) }, { "GoalKeeper_Oponent", looks::KeeperKit(1) },
	};
	for (const Group &g : groups) {
		for (GameObject *o : GameObject::FindGameObjectsWithTag(g.tag)) {
			auto *figure = o->GetComponent<looks::FigureRenderer>();
			ASSERT_NE(figure, nullptr) << o->Name();
			EXPECT_EQ(figure->Kit(), g.kit) << o->Name();
			// Within a boot's sole: a crouching keeper's toes dip a little.
			EXPECT_NEAR(LowestPoint(*figure), 0.0f, 0.06f) << o->Name() << " stands on the floor";
			// A figure and its shadow are tied by name alone: the shadow is called "Shadow_"
			// followed by the figure's name. The assert also guards the dereference on the next
			// line.
			ASSERT_NE(GameObject::Find("Shadow_" + o->Name()), nullptr) << o->Name();
			EXPECT_NE(GameObject::Find("Shadow_" + o->Name())->GetComponent<engine::BlobShadow>(), nullptr) << o->Name();
		}
	}
	auto *referee = GameObject::Find("Referee")->GetComponent<looks::FigureRenderer>();
	ASSERT_NE(referee, nullptr);
	EXPECT_NEAR(LowestPoint(*referee), 0.0f, 0.06f);
	EXPECT_FALSE(looks::KitsClash(user, other));
}

TEST_F(GamePlaySceneTest, GivesEveryBallItsLookAndEveryCameraTheHallsRoof) {
	const match::InGameState_Script *match = match::FindMatchState();
	ASSERT_NE(match, nullptr);
	// The place in the list is the ball's look number: entry 0 must wear look 0, entry 1 look 1.
	// Reordering the list without the looks fails here.
	for (size_t i = 0; i < match->Balls.size(); ++i) {
		const auto *ball = match->Balls[i]->GetComponent<looks::BallRenderer>();
		ASSERT_NE(ball, nullptr) << i;
		EXPECT_EQ(ball->Look(), looks::Ball(static_cast<int>(i)));
	}
	EXPECT_NE(GameObject::Find("BallShadow")->GetComponent<engine::BlobShadow>(), nullptr);
	EXPECT_NE(GameObject::Find("GoalFrame_User")->GetComponent<engine::Renderer>(), nullptr);
	EXPECT_NE(GameObject::Find("Court"), nullptr) << "the hall is built";
	ExpectDarkCameras(eng.Scene());
}

TEST_F(GamePlaySceneTest, TheShotMeterRidesOverTheUsersCarrierAndShowsTheBallsStep) {
	match::Sphere *ball = match::FindMatchState()->sphere;
	ASSERT_NE(GameObject::Find("ShotMeter"), nullptr);
	const auto *bar = GameObject::Find("ShotMeter")->GetComponent<engine::MeshRenderer>();
	ASSERT_NE(bar, nullptr);
	// The ball's state is set first and a frame stepped afterwards, since the bar's visibility is
	// read as that frame leaves it.
	ball->owner = nullptr;
	eng.Step();
	EXPECT_FALSE(bar->visible) << "nobody of the user's has the ball and shoot is not held";

	// The carrier is both the player under the user's control and the ball's owner, which is the
	// case where the meter shows.
	ball->inputPlayer = match::FindMatchState()->players[0];
	ball->owner = ball->inputPlayer;
	// Step 3 is an arbitrary pick that must lead to entry 3 of the ball's shoot textures, compared
	// at the end.
	ball->shownMeterImage = 3;
	eng.Step();
	ASSERT_TRUE(bar->visible);
	// The controlled player is read again after the step, in case the frame changed it, so the
	// meter is measured against whoever is controlled now.
	ASSERT_NE(ball->inputPlayer, nullptr);
	const engine::Vec3 feet = ball->inputPlayer->GetTransform().Position();
	const engine::Vec3 meter = bar->GetTransform().Position();
	// Across the floor the meter must match the carrier to within a thousandth of a unit, while
	// its height only has to be above 2.
	EXPECT_NEAR(meter.x, feet.x, 1e-3f);
	EXPECT_NEAR(meter.z, feet.z, 1e-3f);
	EXPECT_GT(meter.y, 2.0f) << "over the head";
	EXPECT_EQ(bar->material->mainTexture, engine::SpriteLibrary::Find(ball->shoot_texture[3]));
}

TEST(StartupScene, FliesOverTheHallUnderADarkRoof) {
	testkit::HeadlessEngine eng;
	// The builder is passed in directly, so this needs neither the scene registry nor the game
	// services.
	eng.StartScene("StartupLook", scenes::BuildStartupScene);
	ASSERT_NE(GameObject::Find("Court"), nullptr);
	EXPECT_NE(GameObject::Find("Goal_User")->GetComponent<engine::Renderer>(), nullptr);
	ExpectDarkCameras(eng.Scene());
}

} // namespace
