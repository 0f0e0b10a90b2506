// The settings screen: the levels reach the mixer at once and the store when it closes, the
// language switches every text, the switches and the keys are kept, and a new career is asked for.

#include "MenuFixture.h"

#include "app/FirstScene.h"
#include "career/GameValues.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/platform/AppLife.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "menu/GameSettings.h"

namespace menutest {

using career::GameValues;
using engine::AudioMixer;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

engine::Slider &SliderAt(const std::string &path) { return *engine::UiDriver::Find(path)->GetComponent<engine::Slider>(); }

float Level(std::string_view group) {
	float level = -1.0f;
	AudioMixer::Get().GetFloat(group, level);
	return level;
}

} // namespace

TEST_F(MenuTest, TheSlidersDriveTheMixerAndTheStoredLevelsComeBackAtTheNextStart) {
	ReturningPlayer();
	SettingsStore::SetFloat(keys::MusicVolume, 2.0f);
	SettingsStore::SetFloat(keys::SoundVolume, 7.0f);
	StartMenu();
	EXPECT_FLOAT_EQ(Level("Music"), 2.0f);		// the stored levels reach the mixer as the menu starts
	EXPECT_FLOAT_EQ(Level("Sounds"), 7.0f);
	Press("MainMenuScreen/SettingsButton");
	EXPECT_FLOAT_EQ(SliderAt("settingsScreen/MusicSlider").Value(), 2.0f);

	SliderAt("settingsScreen/MusicSlider").SetValue(8.0f);
	EXPECT_FLOAT_EQ(Level("Music"), 8.0f);
	EXPECT_FLOAT_EQ(SettingsStore::GetFloat(keys::MusicVolume), 2.0f);	// kept when the panel closes
	Press("settingsScreen/BackButton");
	EXPECT_FLOAT_EQ(SettingsStore::GetFloat(keys::MusicVolume), 8.0f);

	AudioMixer::Get().SetFloat("Music", 10.0f);
	StartMenu();
	EXPECT_FLOAT_EQ(Level("Music"), 8.0f);
	EXPECT_FLOAT_EQ(SliderAt("settingsScreen/MusicSlider").Value(), 8.0f);
	// A match started after the menu keeps its levels (the match scene applies none of its own).
	engine::SceneManager::Load("GamePlay");
	Engine().Step();
	EXPECT_FLOAT_EQ(Level("Music"), 8.0f);
}

// Found by the whole-game soak: the way to the classic menu leaves the panel without closing it,
// and the levels it had set were lost with the main menu's next load.
TEST_F(MenuTest, TheLevelsSetGoWithThePlayerToTheClassicMenu) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/SettingsButton");
	SliderAt("settingsScreen/SoundSlider").SetValue(3.0f);
	Press("settingsScreen/ClassicMenuButton");
	EXPECT_FLOAT_EQ(SettingsStore::GetFloat(keys::SoundVolume), 3.0f);
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
}

// A run started straight in a match (`--scene GamePlay`) plays at the player's levels too.
TEST_F(MenuTest, ARunStartedInAMatchPlaysAtTheStoredLevels) {
	SettingsStore::SetFloat(keys::MusicVolume, 3.0f);
	SettingsStore::SetFloat(keys::SoundVolume, 6.0f);
	ASSERT_TRUE(app::StartFirstScene(Engine().Get(), "GamePlay").started);
	EXPECT_FLOAT_EQ(Level("Music"), 3.0f);
	EXPECT_FLOAT_EQ(Level("Sounds"), 6.0f);
}

TEST_F(MenuTest, TheLanguageSwitchesEveryTextAtOnceAndIsKept) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/SettingsButton");
	EXPECT_EQ(TextOf("settingsScreen/LanguageText"), "English");
	Press("settingsScreen/LanguageNextButton");
	EXPECT_EQ(TextOf("settingsScreen/LanguageText"), "Español");
	EXPECT_EQ(TextOf("settingsScreen/BackButton/Text"), "ATRÁS");
	EXPECT_EQ(SettingsStore::GetInt(keys::SelectedLanguage), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::isLanguageSelected), 1);
	Press("settingsScreen/LanguagePrevButton");
	Press("settingsScreen/LanguagePrevButton");		// round to the last of the list
	EXPECT_EQ(SettingsStore::GetInt(keys::SelectedLanguage), engine::StringTable::LanguageCount() - 1);

	engine::StringTable::SetLanguage(0);
	StartMenu();
	EXPECT_EQ(engine::StringTable::Current(), engine::StringTable::LanguageCount() - 1);
}

TEST_F(MenuTest, PauseOnFocusLossIsASwitchKeptInTheStore) {
	ReturningPlayer();
	StartMenu();
	EXPECT_TRUE(engine::AppLife::pauseOnFocusLoss);
	Press("MainMenuScreen/SettingsButton");
	EXPECT_FALSE(Visible("settingsScreen/FullscreenToggle"));		// no window to switch here
	Press("settingsScreen/PauseOnFocusLossToggle");
	EXPECT_FALSE(engine::AppLife::pauseOnFocusLoss);
	EXPECT_EQ(SettingsStore::GetInt(keys::PauseOnFocusLoss, -1), 0);
	engine::AppLife::pauseOnFocusLoss = true;
	StartMenu();
	EXPECT_FALSE(engine::AppLife::pauseOnFocusLoss);
	engine::AppLife::pauseOnFocusLoss = true;
}

TEST_F(MenuTest, ANewCareerIsAskedForThenStartsAfreshFromThePrivacyNote) {
	ReturningPlayer(7);
	SettingsStore::SetInt(keys::PlayerMoney, 1234);
	SettingsStore::SetInt("Team7Speed", 90);
	StartMenu();
	Press("MainMenuScreen/SettingsButton");
	Press("settingsScreen/ResetButton");
	Press("ResetDialog/NoButton");
	EXPECT_EQ(SettingsStore::GetInt(keys::PlayerMoney), 1234);

	Press("settingsScreen/ResetButton");
	Press("ResetDialog/YesButton");
	Engine().Step();
	EXPECT_FALSE(SettingsStore::HasKey(keys::PlayerMoney));
	EXPECT_EQ(GameValues::PlayerMoney, 500);
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(GameValues::Speed[7], 50);
	EXPECT_TRUE(Visible("PrivacyScreen/AcceptButton"));
}

TEST_F(MenuTest, AnActionTakesTheNextKeyPressedAndNoOtherActionKeepsIt) {
	ReturningPlayer();
	StartMenu();
	Press("MainMenuScreen/SettingsButton");
	Press("settingsScreen/ControlsButton");
	EXPECT_EQ(TextOf("ControlsScreen/PassKeys"), "Space, J");
	EXPECT_EQ(TextOf("ControlsScreen/ShootKeys"), "LShift, K");

	auto key = [this](engine::KeyCode k) {
		engine::InputService::Current()->Keyboard().KeyDown(k);
		Engine().Step();
		engine::InputService::Current()->Keyboard().KeyUp(k);
		Engine().Step();
	};
	Press("ControlsScreen/PassButton");
	EXPECT_TRUE(Visible("ControlsScreen/Prompt"));
	key(engine::KeyCode::K);
	EXPECT_FALSE(Visible("ControlsScreen/Prompt"));
	EXPECT_EQ(TextOf("ControlsScreen/PassKeys"), "K");
	EXPECT_EQ(TextOf("ControlsScreen/ShootKeys"), "LShift");
	EXPECT_EQ(SettingsStore::GetString(menu::settingkeys::ControlBindings).find("pass=K"), 0u);

	Press("ControlsScreen/PauseButton");
	key(engine::KeyCode::Escape);			// gives up: the keys stay
	EXPECT_EQ(TextOf("ControlsScreen/PauseKeys"), "P");
	EXPECT_TRUE(Visible("ControlsScreen"));

	// The next run reads the stored keys; the defaults come back on request.
	menu::GameSettings::Bindings()->ResetToDefaults();
	StartMenu();
	EXPECT_EQ(menu::GameSettings::KeysOf("pass"), "K");
	Press("MainMenuScreen/SettingsButton");
	Press("settingsScreen/ControlsButton");
	Press("ControlsScreen/DefaultsButton");
	EXPECT_EQ(TextOf("ControlsScreen/PassKeys"), "Space, J");
	EXPECT_FALSE(SettingsStore::HasKey(menu::settingkeys::ControlBindings));
}

} // namespace menutest
