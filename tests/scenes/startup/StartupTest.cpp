// The start-up scene: the intro flight, the loading screen fading in, then the next scene with the
// start the menu would have given it.

#include "testkit/game/FlowFixture.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "scenes/startup/IntroCameraAnim.h"
#include "scenes/startup/StartupScene.h"

namespace flowtest {
namespace {

using engine::SettingsStore;
namespace keys = career::keys;

class StartupTest : public FlowTest {
protected:
	void				SetUp() override {
							frameSeconds = 1.0f / 30.0f;
							FlowTest::SetUp();
							engine::SceneManager::Register("GamePlay", 2, [](engine::Scene &) {});
						}
	void				TearDown() override {
							engine::SceneManager::Unregister("mainmenu");
							FlowTest::TearDown();
						}
	void				Start() { Engine().StartScene(std::string(scenes::kStartupScene), scenes::BuildStartupScene); }
};

TEST_F(StartupTest, FlightThenFadeThenAQuickMatchWhileThereIsNoMenu) {
	Start();
	engine::GameObject *camera = engine::GameObject::Find("IntroCamera");
	engine::CanvasGroup *fade = Scene().FindFirst<engine::CanvasGroup>();
	ASSERT_NE(camera, nullptr);
	Engine().StepSeconds(5.1f);
	const auto *flight = camera->GetComponent<scenes::IntroCameraAnim>();
	ASSERT_NE(flight, nullptr);
	ASSERT_FALSE(flight->CameraPath.empty());
	EXPECT_LT(glm::length(camera->GetTransform().Position() - flight->CameraPath.back()->Position()), 0.05f)
		<< "the flight ends on its last point";
	EXPECT_LT(fade->alpha, 0.2f);
	Engine().StepSeconds(0.8f);
	EXPECT_GT(fade->alpha, 0.7f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), scenes::kStartupScene);
	Engine().StepSeconds(0.4f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	EXPECT_EQ(SettingsStore::GetInt(keys::is_match_start), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::is_Quickmatch), 1);
	EXPECT_FALSE(career::IsSecondHalf());
	EXPECT_NE(SettingsStore::GetInt(keys::flag_oplayer_no), career::GameValues::SelectedTeam);
	EXPECT_EQ(career::GameValues::PlayerMoney, 500);		// the career was loaded as the menu loads it
}

TEST_F(StartupTest, TheMainMenuFollowsWhenItExists) {
	engine::SceneManager::Register("mainmenu", 1, [](engine::Scene &) {});
	Start();
	Engine().StepSeconds(6.5f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), "mainmenu");
	EXPECT_FALSE(SettingsStore::HasKey(keys::is_match_start));
}

} // namespace
} // namespace flowtest
