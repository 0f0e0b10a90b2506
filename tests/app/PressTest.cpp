// Pressing buttons by name from the command line: a first start's language chosen by --press, the
// next start in that language with no panel (as --list-buttons shows), and a button that never
// comes up failing the run by name.

#include "app/ButtonPresser.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SettingsStore;

class PressTest : public ::testing::Test {
protected:
	void				SetUp() override { testkit::ResetRun(); }
	void				TearDown() override {
							testkit::ResetRun();
							engine::StringTable::SetLanguage(0);
						}
	// One run of the game, as the command line starts it, on the test's data directory.
	int					Run(std::vector<std::string> args) {
							args.insert(args.begin(), { "futsal", "--headless", "--data-dir", dir->Path().string() });
							std::vector<const char *> argv;
							for (const std::string &a : args) {
								argv.push_back(a.c_str());
							}
							const app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
							EXPECT_LT(parsed.exitCode, 0) << parsed.message;
							testkit::ResetRun();
							return app::RunGame(parsed.options);
						}
	int					Stored(std::string_view key) {
							SettingsStore::Open(dir->Path());
							const int value = SettingsStore::GetInt(key, -1);
							SettingsStore::Close();
							return value;
						}

	// A first start's: an empty data directory.
	void				Fresh() { dir = std::make_unique<testkit::TempDir>(); }

	std::unique_ptr<testkit::TempDir> dir = std::make_unique<testkit::TempDir>();
	engine::LogCapture	log;
};

TEST_F(PressTest, TheThirdLanguageChosenByNameIsTheNextStartsLanguage) {
	ASSERT_EQ(Run({ "--frames", "900", "--press", "LanguagePanel/pt" }), 0);
	EXPECT_TRUE(log.Contains("pressed LanguagePanel/pt"));
	EXPECT_EQ(Stored("isLanguageSelected"), 1);
	EXPECT_EQ(Stored("SelectedLanguage"), 2);

	testing::internal::CaptureStdout();
	ASSERT_EQ(Run({ "--frames", "60", "--list-buttons" }), 0);
	const std::string listed = testing::internal::GetCapturedStdout();
	EXPECT_NE(listed.find("# startup"), std::string::npos);
	EXPECT_EQ(listed.find("LanguagePanel/"), std::string::npos) << "no panel on the second start:\n" << listed;
	EXPECT_EQ(engine::StringTable::CurrentCode(), "pt");
	EXPECT_TRUE(log.Contains("Language: pt"));
}

TEST_F(PressTest, AButtonThatNeverComesUpFailsTheRunNamingIt) {
	// With no frame bound the run ends a moment after the last press.
	EXPECT_EQ(Run({ "--press", "LanguagePanel/es;LanguagePanel/es" }), 0);
	EXPECT_EQ(log.Count("pressed LanguagePanel/es"), 2);
	struct Case {
		const char *	press;
		const char *	named;
	};
	const Case cases[] = {
		{ "LanguagePanel/xx", "LanguagePanel/xx never became pressable" },
		// OK closes the panel; its buttons are not pressable after it.
		{ "LanguagePanel/OkButton;LanguagePanel/pt", "LanguagePanel/pt never became pressable" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.press);
		Fresh();
		log.Clear();
		EXPECT_EQ(Run({ "--frames", "120", "--press", c.press }), app::ButtonPresser::kFailedExit);
		EXPECT_EQ(log.Count(c.named), 1);
	}
}

// The built-in player on a first start takes the language as it comes and plays on.
TEST_F(PressTest, TheAutoplayGetsPastTheLanguagePanel) {
	ASSERT_EQ(Run({ "--autoplay", "--frames", "600" }), 0);
	EXPECT_TRUE(log.Contains("pressed LanguagePanel/OkButton"));
	EXPECT_TRUE(log.Contains("Scene 'mainmenu' loaded"));
	EXPECT_EQ(Stored("isLanguageSelected"), 1);
}

TEST(ButtonPresserSplit, PathsAreSplitAtSemicolonsAndTrimmed) {
	EXPECT_EQ(app::ButtonPresser::Split(" A/B ;C;;  D/E/F ;"), (std::vector<std::string>{ "A/B", "C", "D/E/F" }));
	EXPECT_TRUE(app::ButtonPresser::Split("").empty());
}

} // namespace
