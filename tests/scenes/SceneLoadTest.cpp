// Loading the game's scenes: the builders wire every reference their components need (a reference
// a builder forgets is an error naming the object and the reference, not a restart that silently
// never runs), and each scene brings its own clock.

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "match/InGameState_Script.h"
#include "match/Sphere.h"
#include "match/player/Player_Script.h"
#include "match/Referee.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PaneltyScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(SceneWiring, EveryBuilderWiresWhatItsComponentsNeed) {
	for (const std::string &scene : { scenes::StartupSceneName(), std::string(scenes::kGamePlay) }) {
		SCOPED_TRACE(scene);
		testkit::ResetRun();
		career::GameValues::MatchTutorial = 0;
		testkit::HeadlessEngine eng;
		app::InstallGameServices(eng.Get(), true);
		scenes::RegisterAll();
		ASSERT_TRUE(eng.Get().StartScene(scene));
		eng.Step(2);
		EXPECT_EQ(eng.Log().Count("is not wired"), 0) << (eng.Log().Lines().empty() ? "" : eng.Log().Lines().front());
	}
	testkit::ResetRun();
}

TEST(SceneWiring, AForgottenReferenceIsOneErrorNamingTheObjectAndTheReference) {
	using Unwire = std::function<void(engine::Scene &)>;
	struct Case {
		const char *	forgotten;
		Unwire			unwire;
		const char *	error;
	};
	const Case cases[] = {
		{ "the centre spot of the restarts", [](engine::Scene &s) { s.FindFirst<match::InGameState_Script>()->center = nullptr; },
		  "'MainCamera' (InGameState_Script) is not wired: no center" },
		{ "the half-time and full-time screens", [](engine::Scene &s) {
			  auto *match = s.FindFirst<match::InGameState_Script>();
			  match->nexthalf = nullptr;
			  match->gameover = nullptr;
		  }, "(InGameState_Script) is not wired: no nexthalf, gameover" },
		{ "a player's ball", [](engine::Scene &s) { s.FindFirst<match::Player_Script>()->sphere = nullptr; },
		  "(Player_Script) is not wired: no sphere" },
		{ "the ball's shadow", [](engine::Scene &s) { s.FindFirst<match::Sphere>()->shadowBall = nullptr; },
		  "(Sphere) is not wired: no shadowBall" },
		{ "the referee's ball", [](engine::Scene &s) { s.FindFirst<match::Referee>()->ball = nullptr; },
		  "(Referee) is not wired: no ball" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.forgotten);
		testkit::ResetRun();
		career::GameValues::MatchTutorial = 0;
		testkit::HeadlessEngine eng;
		app::InstallGameServices(eng.Get(), true);
		eng.StartScene("GamePlayMiswired", [&](engine::Scene &scene) {
			scenes::BuildGamePlay(scene);
			c.unwire(scene);
		});
		eng.Step();
		EXPECT_EQ(eng.Log().Count("is not wired"), 1);
		EXPECT_TRUE(eng.Log().Contains(c.error));
	}
	testkit::ResetRun();
}

// A shoot-out runs its physics at 0.008 s; the match loaded after it is back on the step its forces
// are tuned to.
TEST(SceneClock, TheMatchAfterAFinerSteppedSceneRunsOnItsOwnStep) {
	testkit::ResetRun();
	career::GameValues::MatchTutorial = 0;
	testkit::HeadlessEngine eng;
	app::InstallGameServices(eng.Get(), true);
	scenes::RegisterAll();
	eng.StartScene("shoot-out-clock", [](engine::Scene &) {}, { 0.008f, 0.1f });
	ASSERT_FLOAT_EQ(engine::Time::FixedDelta(), 0.008f);
	engine::SceneManager::Load(scenes::kGamePlay);
	eng.Step();
	EXPECT_EQ(engine::SceneManager::ActiveName(), scenes::kGamePlay);
	EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.02f);
	EXPECT_FLOAT_EQ(engine::Time::MaximumDelta(), engine::Time::kDefaultMaximumDelta);
	testkit::ResetRun();
}

// The real shoot-out and then the match, the way the menu plays them: through a loading screen,
// built over frames. The clock changes with the build's start, not when the new scene takes over.
TEST(SceneClock, TheMatchLoadedInTheBackgroundAfterTheShootOutRunsAtTwoHundredthsOfASecond) {
	testkit::ResetRun();
	career::GameValues::MatchTutorial = 0;
	career::GameValues::PaneltyTutorial = 0;
	testkit::HeadlessEngine eng;
	app::InstallGameServices(eng.Get(), true);
	scenes::RegisterAll();
	ASSERT_TRUE(eng.Get().StartScene(std::string(scenes::kPanelty)));
	eng.Step(30);
	ASSERT_FLOAT_EQ(engine::Time::FixedDelta(), scenes::kPaneltyTiming.fixedStep);
	auto load = engine::SceneManager::LoadAsync(scenes::kGamePlay);
	ASSERT_TRUE(eng.StepUntil([&] { return load->done; }, 60));
	EXPECT_GT(load->frames, 3) << "the match is built in pieces";
	EXPECT_EQ(engine::SceneManager::ActiveName(), scenes::kGamePlay);
	EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.02f);
	EXPECT_FLOAT_EQ(engine::Time::MaximumDelta(), engine::Time::kDefaultMaximumDelta);
	eng.Step(60);
	EXPECT_NE(engine::GameObject::FindWithTag("Ball"), nullptr);
	testkit::ResetRun();
}

} // namespace
