// A run of the game opens its settings store in the data directory and leaves it saved.

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

// Three frames bound the run, so RunGame returns by itself. The data directory is a subfolder the
// temporary directory does not have yet, so the first test also covers its creation.
app::Options HeadlessRun(const testkit::TempDir &dir) {
	app::Options o;
	o.headless = true;
	o.frames = 3;
	o.dataDir = (dir / "data").string();
	return o;
}

TEST(SettingsRunTest, ARunCreatesTheStoreInTheDataDirectory) {
	engine::Log::SetConsoleEnabled(false);
	testkit::TempDir dir;
	ASSERT_EQ(app::RunGame(HeadlessRun(dir)), 0);
	const auto file = dir / "data" / "settings.db";
	ASSERT_TRUE(std::filesystem::is_regular_file(file));
	// A run this short stores no setting, so the file exists with no rows.
	EXPECT_TRUE(testkit::SettingsFile(file).Rows().empty());
	EXPECT_FALSE(engine::SettingsStore::HasFile());	// closed at the end of the run
	engine::SettingsStore::Reset();
}

TEST(SettingsRunTest, ADamagedStoreDoesNotStopTheGame) {
	engine::Log::SetConsoleEnabled(false);
	testkit::TempDir dir;
	std::filesystem::create_directories(dir / "data");
	// 500 '#' bytes are no store the game can read, so the run must take the damaged path and
	// still return 0.
	testkit::SettingsFile::WriteBytes(dir / "data" / "settings.db", std::string(500, '#'));
	engine::LogCapture log;
	ASSERT_EQ(app::RunGame(HeadlessRun(dir)), 0);
	EXPECT_TRUE(log.Contains("was damaged"));
	int copies = 0;
	for (const auto &e : std::filesystem::directory_iterator(dir / "data")) {
		// The bool from starts_with adds 1 per matching name; exactly one copy may be left.
		copies += e.path().filename().string().starts_with("settings.db.damaged-");
	}
	EXPECT_EQ(copies, 1);
	engine::SettingsStore::Reset();
}

} // namespace
