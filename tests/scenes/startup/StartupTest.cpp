// The start-up scene: the language panel of a first start, the intro flight, the loading screen
// fading in, then the main menu loaded through it.

#include "testkit/game/FlowFixture.h"

#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "menu/LoadingManager.h"
#include "menu/SetLanguage.h"
#include "scenes/startup/IntroCameraAnim.h"
#include "scenes/startup/StartupScene.h"

namespace flowtest {
namespace {

using engine::SettingsStore;
using engine::StringTable;
using engine::UiDriver;
namespace keys = career::keys;

// Runs the real start-up scene headless, on the fresh in-memory settings that FlowTest prepares.
// Each test puts any earlier choice into the store first, then calls Start(), steps frames, and
// reads the panel, the camera flight and the store.
class StartupTest : public FlowTest {
protected:
	void				SetUp() override {
							// Set before the base SetUp, which hands this value to the engine it
							// creates.
							frameSeconds = 1.0f / 30.0f;
							FlowTest::SetUp();
							// An empty scene under the match's name, so no match is built in these
							// tests.
							engine::SceneManager::Register("GamePlay", 2, [](engine::Scene &) {});
						}
	void				TearDown() override {
							// Only the flight test registers this stub menu; it is taken out here
							// so that it does not outlive the test.
							engine::SceneManager::Unregister("mainmenu");
							FlowTest::TearDown();
						}
	// May be called again within a test: the store is left as it is, so a second call acts as the
	// next run of the program.
	void				Start() { Engine().StartScene(std::string(scenes::kStartupScene), scenes::BuildStartupScene); }
	// Writes both keys, as a finished choice does. Call it before Start() so the scene finds them.
	void				ChoseBefore(int language) {
							SettingsStore::SetInt(keys::isLanguageSelected, 1);
							SettingsStore::SetInt(keys::SelectedLanguage, language);
						}
	// Looked up afresh on each call, because another Start() or a scene change replaces the
	// camera; null when there is none.
	scenes::IntroCameraAnim *Flight() {
							engine::GameObject *camera = engine::GameObject::Find("IntroCamera");
							return camera ? camera->GetComponent<scenes::IntroCameraAnim>() : nullptr;
						}
	std::string			TitleShown() { return UiDriver::Find("LanguagePanel/Title")->GetComponent<engine::Label>()->Shown(); }
	// Reads the tick's own active flag, not its visibility, so it also answers while the panel
	// around it is hidden.
	bool				Ticked(const std::string &language) {
							const engine::GameObject *tick = UiDriver::Find("LanguagePanel/" + language + "/Tick");
							return tick && tick->ActiveSelf();
						}
};

TEST_F(StartupTest, AFirstStartAsksTheLanguageStoresItOnAClickOnlyAndThenFlies) {
	Start();
	// One second at 30 frames a second, ample time for a flight that did not wait to have begun.
	Engine().Step(30);
	ASSERT_TRUE(Visible("LanguagePanel/pt"));
	EXPECT_EQ(StringTable::CurrentCode(), "en");
	EXPECT_TRUE(Ticked("en"));
	EXPECT_FALSE(SettingsStore::HasKey(keys::isLanguageSelected)) << "nothing is stored before the player chooses";
	EXPECT_FALSE(Flight()->Flying()) << "the flight waits for the choice";

	ASSERT_TRUE(UiDriver::Click("LanguagePanel/pt"));
	EXPECT_EQ(StringTable::CurrentCode(), "pt");
	EXPECT_EQ(TitleShown(), StringTable::Get(StringTable::IndexOf("pt"), "language.title")) << "the texts switch at once";
	EXPECT_TRUE(Ticked("pt"));
	EXPECT_FALSE(Ticked("en"));
	EXPECT_EQ(SettingsStore::GetInt(keys::isLanguageSelected), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::SelectedLanguage), 2);

	Engine().Step();
	ASSERT_TRUE(UiDriver::Click("LanguagePanel/OkButton"));
	EXPECT_FALSE(Visible("LanguagePanel"));
	EXPECT_TRUE(Flight()->Flying());
}

TEST_F(StartupTest, OkOnTheLanguageAsItCameIsAChoiceToo) {
	Start();
	Engine().Step();
	ASSERT_TRUE(UiDriver::Click("LanguagePanel/OkButton"));
	EXPECT_EQ(SettingsStore::GetInt(keys::isLanguageSelected), 1);
	// Language 0 is the English already showing, so OK alone must store it.
	EXPECT_EQ(SettingsStore::GetInt(keys::SelectedLanguage), 0);
	EXPECT_TRUE(Flight()->Flying());
}

// A stored choice is applied silently; one the panel does not offer (a damaged store) is not
// trusted: the first language is shown and the player asked again.
TEST_F(StartupTest, AStoredChoiceIsAppliedSilentlyWhenThePanelOffersIt) {
	struct Case {
		int				stored;
		const char *	shown;
		bool			asked;
	};
	// Stored 2, 7 and 0 are offered and applied without asking. 8 is just past the last offered
	// index, -1 just below the first and 99999 far outside, so each of these falls back to English
	// and asks.
	const Case cases[] = { { 2, "pt", false }, { 7, "vi", false }, { 0, "en", false }, { 8, "en", true }, { -1, "en", true }, { 99999, "en", true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.stored);
		// Each round overwrites the choice of the round before and restarts the scene in the same
		// engine.
		ChoseBefore(c.stored);
		Start();
		Engine().Step();
		EXPECT_EQ(StringTable::CurrentCode(), c.shown);
		EXPECT_EQ(Visible("LanguagePanel/OkButton"), c.asked);
		EXPECT_EQ(Flight()->Flying(), !c.asked);
		if (!c.asked) {
			EXPECT_TRUE(Ticked(c.shown)) << "the tick of the stored language, for when the panel opens from the menu";
		}
	}
}

TEST_F(StartupTest, APlayerWhoQuitsAtThePanelIsAskedAgain) {
	Start();
	Engine().Step(10);
	// With no language or OK click nothing was stored, which reads as -1.
	EXPECT_EQ(menu::SetLanguage::StoredChoice(8), -1);
	Start();		// the next run, on the same store
	Engine().Step();
	EXPECT_TRUE(Visible("LanguagePanel/OkButton"));
}

TEST_F(StartupTest, FlightThenFadeThenTheMainMenuThroughTheLoadingScreen) {
	// A stand-alone menu with a single object, whose presence later proves that this builder ran.
	engine::SceneManager::Register("mainmenu", 1, [](engine::Scene &s) { s.CreateObject("MenuRoot"); });
	// With a choice stored, the flight starts without a click on the panel.
	ChoseBefore(0);
	Start();
	engine::GameObject *camera = engine::GameObject::Find("IntroCamera");
	// Belongs to the start-up scene, so it is read only while that scene is still the active one.
	engine::CanvasGroup *fade = Flight()->LoadingScreen;
	ASSERT_NE(camera, nullptr);
	// At 5.1 s the camera has arrived and the fade has barely begun; 0.8 s later the fade is
	// mostly in, yet the menu has not taken over.
	Engine().StepSeconds(5.1f);
	const auto *flight = Flight();
	ASSERT_FALSE(flight->CameraPath.empty());
	EXPECT_LT(glm::length(camera->GetTransform().Position() - flight->CameraPath.back()->Position()), 0.05f)
		<< "the flight ends on its last point";
	EXPECT_LT(fade->alpha, 0.2f);
	Engine().StepSeconds(0.8f);
	EXPECT_GT(fade->alpha, 0.7f);
	EXPECT_EQ(engine::SceneManager::ActiveName(), scenes::kStartupScene);
	// At most 30 more frames, one second of game time, for the load to finish.
	ASSERT_TRUE(Engine().StepUntil([] { return engine::SceneManager::ActiveName() == "mainmenu"; }, 30));
	EXPECT_TRUE(Engine().Log().Contains("Scene 'mainmenu' loaded in the background")) << "through the loading screen";
	EXPECT_EQ(engine::GameObject::Find("LoadingScreen"), nullptr) << "the loading screen goes with the scene it loaded";
	EXPECT_NE(engine::GameObject::Find("MenuRoot"), nullptr);
	EXPECT_FALSE(SettingsStore::HasKey(keys::is_match_start)) << "the menu, not the start-up, starts matches";
}

} // namespace
} // namespace flowtest
