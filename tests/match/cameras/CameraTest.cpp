// The match cameras: the main camera's z offset near the goals and the states it follows in, and
// the keeper-save camera's slow-motion slide handing back at normal speed.

#include "testkit/game/FlowFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "match/cameras/Camera_Script.h"
#include "match/cameras/FlythroughCameraController.h"
#include "match/InGameState_Script.h"

#include <cmath>

namespace flowtest {
namespace {

using engine::Vec3;
using match::Camera_Script;
using match::InGameState;

TEST(CameraZOffset, SwingsNearTheGoalLinesAndIsZeroAtTheirEdges) {
	const std::pair<float, float> cases[] = {
		{ 0.0f, 0.0f }, { 38.0f, 0.0f }, { 38.5f, -20.0f }, { 40.0f, -20.0f }, { 47.9f, -20.0f }, { 48.0f, 0.0f },
		{ 50.0f, 20.0f }, { -38.0f, 0.0f }, { -40.0f, 20.0f }, { -48.0f, 0.0f }, { -50.0f, -20.0f },
	};
	for (const auto &[z, offset] : cases) {
		EXPECT_EQ(Camera_Script::ZOffsetFor(z), offset) << "target z " << z;
	}
}

class MainCameraTest : public FlowTest {
protected:
	void				SetUp() override {
							frameSeconds = 1.0f / 60.0f;
							FlowTest::SetUp();
							QuickMatchFlags();
							StartMatch();
							ball = &Scene().CreateObject("Ball");
							camera = Scene().FindFirst<Camera_Script>();
							camera->target = &ball->GetTransform();
							camera->GetTransform().SetPosition(Vec3(25.0f, 10.0f, 0.0f));
						}
	engine::GameObject *ball = nullptr;
	Camera_Script *		camera = nullptr;
};

TEST_F(MainCameraTest, FollowsFivePercentAFrameInPlayAndStandsDuringAThrowIn) {
	EXPECT_EQ(camera->targetOffsetPos, Vec3(25.0f, 10.0f, 0.0f));		// set by the state machine
	ball->GetTransform().SetPosition(Vec3(0.0f, 0.1f, 40.0f));
	Engine().Step();
	// Aimed 20 short of the ball along z: (0, 0.1, 40) + (25, 10, -20), 5 % of the way.
	const Vec3 expected = Vec3(25.0f, 10.0f, 0.0f) + (Vec3(25.0f, 10.1f, 20.0f) - Vec3(25.0f, 10.0f, 0.0f)) * 0.05f;
	EXPECT_NEAR(glm::length(camera->GetTransform().Position() - expected), 0.0f, 1e-3f);

	Match()->SetEnabled(false);		// the states are held here, not stepped
	for (InGameState still : { InGameState::SAQUE_BANDA_APUNTANDO, InGameState::KICK_OFF, InGameState::REPLAY }) {
		Match()->state = still;
		const Vec3 before = camera->GetTransform().Position();
		Engine().Step(5);
		EXPECT_EQ(camera->GetTransform().Position(), before) << match::ToString(still);
	}
}

// Play at the near touch line or behind a goal never sends the camera out behind the boards: it
// stops over them, higher, still looking at a point on the court between it and the ball.
TEST_F(MainCameraTest, StaysInsideTheBoardsWhereverTheBallIs) {
	camera->sideLimit = 28.0f;		// over the boards, as the match scene sets them
	camera->endLimit = 51.0f;
	const Vec3 balls[] = { Vec3(26.0f, 0.1f, 0.0f), Vec3(20.0f, 0.1f, 30.0f), Vec3(26.0f, 0.1f, 49.0f), Vec3(-5.0f, 0.1f, -50.0f) };
	for (const Vec3 &at : balls) {
		ball->GetTransform().SetPosition(at);
		Engine().Step(400);
		const engine::Transform &t = camera->GetTransform();
		const Vec3 p = t.Position();
		EXPECT_LE(std::fabs(p.x), camera->sideLimit + 0.01f) << at.x << " " << at.z;
		EXPECT_LE(std::fabs(p.z), camera->endLimit + 0.01f) << at.x << " " << at.z;
		EXPECT_GE(p.y, 10.0f);
		// The view's centre meets the floor on the court side of the camera.
		const Vec3 f = t.Forward();
		ASSERT_LT(f.y, 0.0f);
		const Vec3 floor = p + f * (-p.y / f.y);
		EXPECT_LT(std::fabs(floor.x), std::fabs(p.x) + 0.01f) << at.x << " " << at.z;
	}
}

class SlowMotionTest : public FlowTest {
protected:
	void				SetUp() override {
							frameSeconds = 1.0f / 60.0f;
							FlowTest::SetUp();
							Engine().StartScene("SaveCamera", [this](engine::Scene &scene) {
								engine::GameObject &main = scene.CreateObject("MainCamera");
								main.SetTag("MainCamera");
								mainCamera = &main.AddComponent<engine::Camera>();
								engine::GameObject &save = scene.CreateObject("SaveCamera");
								saveCamera = &save.AddComponent<engine::Camera>();
								saveCamera->SetEnabled(false);
								flight = &save.AddComponent<match::FlythroughCameraController>();
								flight->goalkeepercamera = &save;
								for (float x : { -10.0f, -3.0f, 3.0f, 10.0f }) {
									engine::GameObject &p = scene.CreateObject("Move", &save);
									p.GetTransform().SetPosition(Vec3(x, 3.0f, 40.0f));
									flight->movePath.push_back(&p.GetTransform());
								}
								flight->lookTarget = &scene.CreateObject("LookTarget").GetTransform();
								flight->lookPath = { flight->lookTarget };
							});
							Engine().Step();
						}
	// What a dive zone does.
	void				Dive() {
							saveCamera->SetEnabled(true);
							flight->SlideTo(1.0f);
						}
	engine::Camera *	mainCamera = nullptr;
	engine::Camera *	saveCamera = nullptr;
	match::FlythroughCameraController *flight = nullptr;
};

TEST_F(SlowMotionTest, SaveIsShownSlowedThenTimeReturnsToOne) {
	Dive();
	const float startedAt = engine::Time::UnscaledNow();
	EXPECT_LE(flight->percentage, 0.6f);
	Engine().Step();
	EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.35f);
	EXPECT_FALSE(mainCamera->Enabled());
	ASSERT_TRUE(Engine().StepUntil([&] { return !flight->Sliding(); }, 600));
	EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
	EXPECT_TRUE(mainCamera->Enabled());
	EXPECT_FALSE(saveCamera->Enabled());
	EXPECT_FLOAT_EQ(flight->percentage, 1.0f);
	Engine().Step();
	// At the path's end, although the path's points hang below the camera that flies.
	EXPECT_NEAR(glm::length(flight->GetTransform().Position() - Vec3(10.0f, 3.0f, 40.0f)), 0.0f, 1e-3f);
	EXPECT_NEAR(engine::Time::UnscaledNow() - startedAt, 1.5f / 0.35f, 0.1f);
}

TEST_F(SlowMotionTest, ASecondDiveRestartsTheSlideAndTimeStaysSlowUntilItEnds) {
	Dive();
	Engine().Step(120);		// 2 s of real time, 0.7 s of the 1.5 s slide
	ASSERT_TRUE(flight->Sliding());
	Dive();
	const float secondAt = engine::Time::UnscaledNow();
	Engine().Step();
	EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.35f);
	ASSERT_TRUE(Engine().StepUntil([&] { return engine::Time::Scale() == 1.0f; }, 600));
	EXPECT_NEAR(engine::Time::UnscaledNow() - secondAt, 1.5f / 0.35f, 0.1f);
	EXPECT_TRUE(mainCamera->Enabled());
}

} // namespace
} // namespace flowtest
