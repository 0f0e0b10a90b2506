// The settings store: typed values and defaults, the file and its transactions, damaged files,
// crashes, and the frame loop's saves.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsStoreService.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/SettingsFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <set>
#include <thread>
#include <unistd.h>

using engine::SettingKind;
using engine::SettingsStore;
using testkit::SettingsFile;
namespace fs = std::filesystem;

namespace {

// Exercises the static SettingsStore from plain gets and sets in memory, through opening, saving
// and reopening its file, to damaged, locked and half-written files and the engine's own frame
// loop. Values are set through the store and then checked from outside through SettingsFile, which
// reads or alters the same file directly. The store is shared by the whole process, so the fixture
// resets it before and after each test. Close writes pending changes while Reset drops them, and
// the tests use that difference to play a normal end of a run or a crash.
class SettingsStoreTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The console is muted because many tests provoke warnings on purpose; what they expect in
		// the log is read from the capture instead.
		engine::Log::SetConsoleEnabled(false);
		SettingsStore::Reset();
	}
	void TearDown() override {
		SettingsStore::Reset();
		engine::Log::SetConsoleEnabled(true);
	}

	// Forgets the memory and reads the file again, as the next run of the game does.
	void Reopen() {
		// Close has to come first: it saves what is pending, so callers need no Save of their own,
		// and Reset alone would lose it. A failed assertion here leaves this helper but not the
		// test that called it.
		SettingsStore::Close();
		SettingsStore::Reset();
		ASSERT_TRUE(SettingsStore::OpenFile(file));
	}

	// Finds the files the store moved aside, by the start of their name, since the rest of the
	// name differs from copy to copy.
	std::vector<fs::path> DamagedCopies() const {
		std::vector<fs::path> out;
		for (const auto &e : fs::directory_iterator(dir.Path())) {
			if (e.path().filename().string().starts_with("settings.db.damaged-")) {
				out.push_back(e.path());
			}
		}
		return out;
	}

	testkit::TempDir dir;
	// Built from dir, so it has to be declared after it: members are initialised in the order they
	// are declared.
	fs::path file = dir / "settings.db";
	engine::LogCapture log;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheReadersDefault) {
	EXPECT_EQ(SettingsStore::GetInt("nope"), 0);
	EXPECT_EQ(SettingsStore::GetInt("nope", 500), 500);
	EXPECT_EQ(SettingsStore::GetFloat("nope"), 0.0f);
	EXPECT_EQ(SettingsStore::GetFloat("nope", 5.0f), 5.0f);
	EXPECT_EQ(SettingsStore::GetString("nope"), "");
	EXPECT_EQ(SettingsStore::GetString("nope", "False"), "False");
	EXPECT_FALSE(SettingsStore::HasKey("nope"));
}

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAndAnotherTypeReadsAsDefault) {
	SettingsStore::SetInt("i", 7);
	SettingsStore::SetFloat("f", 2.5f);
	SettingsStore::SetString("s", "True");
	EXPECT_EQ(SettingsStore::GetInt("i"), 7);
	EXPECT_EQ(SettingsStore::GetFloat("f"), 2.5f);
	EXPECT_EQ(SettingsStore::GetString("s"), "True");

	// Nothing is converted between kinds: the int 7 read as a float gives the caller's -1, not
	// 7.0, and as a string gives "d", not "7".
	EXPECT_EQ(SettingsStore::GetFloat("i", -1.0f), -1.0f);
	EXPECT_EQ(SettingsStore::GetString("i", "d"), "d");
	EXPECT_EQ(SettingsStore::GetInt("f", -1), -1);
	EXPECT_EQ(SettingsStore::GetInt("s", -1), -1);

	EXPECT_TRUE(SettingsStore::HasKey("i"));
	EXPECT_TRUE(SettingsStore::HasKey("i", SettingKind::Int));
	EXPECT_FALSE(SettingsStore::HasKey("i", SettingKind::Float));
	EXPECT_TRUE(SettingsStore::HasKey("s", SettingKind::String));

	// A key holds one value of one kind, so writing text over the int replaces it and the int
	// reader falls back to its default.
	SettingsStore::SetString("i", "now text");
	EXPECT_EQ(SettingsStore::GetInt("i", -1), -1);
	EXPECT_EQ(SettingsStore::GetString("i"), "now text");
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
	SettingsStore::SetInt("a", 1);
	SettingsStore::SetInt("b", 2);
	SettingsStore::DeleteKey("a");
	// Deleting an absent key is allowed and leaves the others alone, as the remaining "b" shows.
	SettingsStore::DeleteKey("never there");
	EXPECT_FALSE(SettingsStore::HasKey("a"));
	EXPECT_EQ(SettingsStore::Keys(), std::vector<std::string>{ "b" });
	SettingsStore::DeleteAll();
	EXPECT_EQ(SettingsStore::Count(), 0);
}

TEST_F(SettingsStoreTest, WithoutAFileEverythingWorksInMemory) {
	EXPECT_FALSE(SettingsStore::HasFile());
	SettingsStore::SetInt("a", 1);
	// With no file to fall behind, a change does not count as unsaved, and Save reports success
	// with nothing to write.
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	EXPECT_TRUE(SettingsStore::Save());
	EXPECT_EQ(SettingsStore::GetInt("a"), 1);

	// Switching a file-backed store to memory saves the file first and starts empty.
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("b", 2);
	SettingsStore::OpenInMemory();
	EXPECT_FALSE(SettingsStore::HasFile());
	EXPECT_EQ(SettingsStore::Count(), 0);
	EXPECT_EQ(SettingsFile(file).Row("b"), "int:2");
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsThroughTheFileExactly) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_TRUE(SettingsStore::HasFile());
	EXPECT_EQ(SettingsStore::FilePath(), file);
	// The length is given because a string built from the literal alone would stop at the zero
	// byte and hold just "a". The value then proves that the file keeps text by length and not up
	// to a terminator.
	const std::string withNul("a\0b", 3);
	SettingsStore::SetInt("max", INT_MAX);
	SettingsStore::SetInt("min", INT_MIN);
	SettingsStore::SetInt("zero", 0);
	SettingsStore::SetFloat("third", 1.0f / 3.0f);
	SettingsStore::SetFloat("tiny", 1e-38f);
	SettingsStore::SetFloat("neg", -7.25f);
	SettingsStore::SetString("empty", "");
	SettingsStore::SetString("unicode", "Türkiye – 日本");
	SettingsStore::SetString("nul", withNul);
	// The empty string is a key like any other; it is one of the ten counted at the end.
	SettingsStore::SetString("", "empty key");
	Reopen();
	EXPECT_EQ(SettingsStore::GetInt("max"), INT_MAX);
	EXPECT_EQ(SettingsStore::GetInt("min"), INT_MIN);
	// GetInt would return 0 for a lost key as well, so the stored zero is proved by the key and
	// its kind. The empty string below is checked in the same way.
	EXPECT_TRUE(SettingsStore::HasKey("zero", SettingKind::Int));
	EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3.0f);
	EXPECT_EQ(SettingsStore::GetFloat("tiny"), 1e-38f);
	EXPECT_EQ(SettingsStore::GetFloat("neg"), -7.25f);
	EXPECT_TRUE(SettingsStore::HasKey("empty", SettingKind::String));
	EXPECT_EQ(SettingsStore::GetString("unicode"), "Türkiye – 日本");
	EXPECT_EQ(SettingsStore::GetString("nul"), withNul);
	EXPECT_EQ(SettingsStore::GetString(""), "empty key");
	EXPECT_EQ(SettingsStore::Count(), 10);
}

TEST_F(SettingsStoreTest, TheFileHasTheDocumentedTable) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("GameTime", 10);
	SettingsStore::SetFloat("SoundVolume", 5.5f);
	SettingsStore::SetString("isHalfTime", "True");
	ASSERT_TRUE(SettingsStore::Save());
	SettingsFile raw(file);
	EXPECT_EQ(raw.Rows(), (std::map<std::string, std::string>{
							  { "GameTime", "int:10" }, { "SoundVolume", "float:5.5" }, { "isHalfTime", "string:True" } }));
	// The kind is checked by the table itself.
	EXPECT_THROW(raw.Exec("INSERT INTO prefs VALUES('x', 'bool', 1)"), std::runtime_error);
	// GameTime already has a row, so a second one breaks the uniqueness of the key, although its
	// kind is a valid one.
	EXPECT_THROW(raw.Exec("INSERT INTO prefs VALUES('GameTime', 'int', 1)"), std::runtime_error);
}

TEST_F(SettingsStoreTest, ChangesReachTheFileOnlyWhenSaved) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("saved", 1);
	EXPECT_TRUE(SettingsStore::HasUnsavedChanges());
	ASSERT_TRUE(SettingsStore::Save());
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	SettingsStore::SetInt("unsaved", 2);
	SettingsStore::SetInt("saved", 3);
	// Read past the store's memory: the file still holds 1 for "saved", while the new 3 and the
	// key "unsaved" exist in memory alone.
	EXPECT_EQ(SettingsFile(file).Rows(), (std::map<std::string, std::string>{ { "saved", "int:1" } }));

	// The run ends without a save (a crash): the next run sees the last save.
	SettingsStore::Reset();
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_EQ(SettingsStore::GetInt("saved"), 1);
	EXPECT_FALSE(SettingsStore::HasKey("unsaved"));
}

TEST_F(SettingsStoreTest, WritingTheSameValueAgainIsNoChange) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("a", 1);
	SettingsStore::SetFloat("f", 0.5f);
	ASSERT_TRUE(SettingsStore::Save());
	SettingsStore::SetInt("a", 1);
	SettingsStore::SetFloat("f", 0.5f);
	// The store compares kind and value with what it holds, so repeated writes cause no work for
	// the file.
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	SettingsStore::SetFloat("a", 1.0f);	// same number, other type
	EXPECT_TRUE(SettingsStore::HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, DeletesReachTheFile) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("a", 1);
	SettingsStore::SetInt("b", 2);
	SettingsStore::SetInt("c", 3);
	ASSERT_TRUE(SettingsStore::Save());
	SettingsStore::DeleteKey("a");
	// No Save is called after the delete; the Close inside Reopen carries it to the file.
	Reopen();
	EXPECT_EQ(SettingsStore::Keys(), (std::vector<std::string>{ "b", "c" }));

	// Delete everything, then write one key, in the same save.
	SettingsStore::DeleteAll();
	SettingsStore::SetInt("after", 9);
	// The save has to apply the wipe before the new key. The other way round "after" would be
	// lost, and without the wipe "b" and "c" would come back.
	Reopen();
	EXPECT_EQ(SettingsStore::Keys(), std::vector<std::string>{ "after" });
	EXPECT_EQ(SettingsStore::GetInt("after"), 9);

	SettingsStore::DeleteAll();	// reaches the file with no save
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	EXPECT_TRUE(SettingsFile(file).Rows().empty());
}

TEST_F(SettingsStoreTest, OpeningReplacesTheValuesInMemoryWithTheFiles) {
	SettingsStore::SetInt("memory only", 1);
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	// The key set before opening is not merged into the file's values: the new file is empty, so
	// the store is too.
	EXPECT_EQ(SettingsStore::Count(), 0);
	SettingsStore::SetInt("a", 5);
	// Opening another file saves and closes the first.
	ASSERT_TRUE(SettingsStore::OpenFile(dir / "other.db"));
	EXPECT_FALSE(SettingsStore::HasKey("a"));
	EXPECT_EQ(SettingsFile(file).Row("a"), "int:5");
	// Closing keeps the values in memory.
	SettingsStore::SetInt("b", 6);
	SettingsStore::Close();
	EXPECT_FALSE(SettingsStore::HasFile());
	EXPECT_EQ(SettingsStore::GetInt("b"), 6);
	EXPECT_EQ(SettingsFile(dir / "other.db").Row("b"), "int:6");
}

TEST_F(SettingsStoreTest, TheDataDirectoryIsCreated) {
	// Neither "a" nor "b" exists yet, so opening has to make the whole chain of folders and not
	// just the last one.
	const fs::path deep = dir / "a" / "b" / "settings.db";
	ASSERT_TRUE(SettingsStore::OpenFile(deep));
	SettingsStore::SetInt("x", 1);
	SettingsStore::Close();
	EXPECT_TRUE(fs::is_regular_file(deep));
}

TEST_F(SettingsStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreUsed) {
	SettingsFile::WriteBytes(file, std::string(3000, 'x'));
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_EQ(SettingsStore::Count(), 0);
	EXPECT_TRUE(log.Contains("was damaged"));
	const auto copies = DamagedCopies();
	ASSERT_EQ(copies.size(), 1u);
	// The damaged file is kept byte for byte, so whatever can still be rescued from it is there,
	// and the log names the copy so that it can be found.
	EXPECT_EQ(SettingsFile::ReadBytes(copies[0]), std::string(3000, 'x'));
	EXPECT_TRUE(log.Contains(copies[0].filename().string()));

	SettingsStore::SetInt("fresh", 1);
	Reopen();
	EXPECT_EQ(SettingsStore::GetInt("fresh"), 1);
	// Still one copy: the file that took the damaged one's place opens cleanly and is not moved
	// aside in turn.
	EXPECT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(SettingsStoreTest, ADatabaseWithDamagedPagesIsMovedAside) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	// So many rows are needed to spread the table over enough pages; the check on 20000 bytes
	// below makes sure the scribbling ends inside the file.
	for (int i = 0; i < 3000; ++i) {
		SettingsStore::SetString(fmt::format("key{}", i), std::string(40, 'v'));
	}
	SettingsStore::Close();
	std::string bytes = SettingsFile::ReadBytes(file);
	ASSERT_GT(bytes.size(), 20000u);
	// From byte 4196 up to 12287. The first page stays whole, so the file still starts like a real
	// database and the damage has to be found further in.
	for (size_t i = 4096 + 100; i < 4096 * 3; ++i) {	// scribble over pages 2 and 3
		bytes[i] = static_cast<char>(i * 7);
	}
	SettingsFile::WriteBytes(file, bytes);

	// Close already dropped the file; this clears the values it left in memory, so the count of 0
	// below speaks for the reopened store.
	SettingsStore::Reset();
	EXPECT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_TRUE(log.Contains("was damaged"));
	EXPECT_EQ(DamagedCopies().size(), 1u);
	EXPECT_EQ(SettingsStore::Count(), 0);
}

TEST_F(SettingsStoreTest, ATruncatedDatabaseIsMovedAside) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	for (int i = 0; i < 3000; ++i) {
		SettingsStore::SetString(fmt::format("key{}", i), std::string(40, 'v'));
	}
	SettingsStore::Close();
	const std::string bytes = SettingsFile::ReadBytes(file);
	// The front half is intact and still looks like a database, but pages it refers to are gone.
	SettingsFile::WriteBytes(file, bytes.substr(0, bytes.size() / 2));

	SettingsStore::Reset();
	EXPECT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_TRUE(log.Contains("was damaged"));
	EXPECT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(SettingsStoreTest, ADatabaseWithAnotherTableLayoutIsMovedAside) {
	{
		// The block ends the raw connection before the store opens the file, so the two do not
		// compete for it.
		SettingsFile raw(file);
		// The table has the expected name but other columns, so looking for "prefs" alone would
		// not notice that it is foreign. The file itself is a sound database, which is why the log
		// gives another reason than damage.
		raw.Exec("CREATE TABLE prefs(name TEXT, number INTEGER); INSERT INTO prefs VALUES('a', 1)");
	}
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_TRUE(log.Contains("another layout"));
	EXPECT_EQ(DamagedCopies().size(), 1u);
	EXPECT_EQ(SettingsStore::Count(), 0);
}

TEST_F(SettingsStoreTest, TwoDamagedFilesInOneSecondKeepBothCopies) {
	// Both rounds spoil the same path in quick succession. The second copy needs a name of its
	// own, or it would replace the first and the count would be 1.
	for (int i = 0; i < 2; ++i) {
		SettingsStore::Reset();
		SettingsFile::WriteBytes(file, "garbage " + std::to_string(i) + std::string(200, 'g'));
		ASSERT_TRUE(SettingsStore::OpenFile(file));
	}
	EXPECT_EQ(DamagedCopies().size(), 2u);
}

// Rows another writer left behind that break the table's rules or do not hold their kind: each is
// dropped from the file and named, every other row of the career stays.
TEST_F(SettingsStoreTest, BadRowsAreDroppedAndTheRestOfTheFileKept) {
	{
		SettingsFile raw(file);
		raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY,"
				 " kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value);"
				 "INSERT INTO prefs VALUES('PlayerMoney', 'int', 570);"
				 "INSERT INTO prefs VALUES('whole float', 'float', 3);"
				 "INSERT INTO prefs VALUES('text as int', 'int', 'abc');"
				 "INSERT INTO prefs VALUES('too big', 'int', 5000000000);"
				 "INSERT INTO prefs VALUES('null float', 'float', NULL);"
				 "PRAGMA ignore_check_constraints=ON;"
				 "INSERT INTO prefs VALUES('odd kind', 'double', 1.5);"
				 "INSERT INTO prefs VALUES(NULL, 'int', 2);");
		// One byte over the longest string the store accepts, so the limit itself is what drops
		// this row.
		raw.Exec("INSERT INTO prefs VALUES('huge', 'string', '" + std::string(SettingsStore::kMaxStringBytes + 1, 'x') + "')");
	}
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	EXPECT_TRUE(DamagedCopies().empty());
	// "whole float" stays although its value is the integer 3: a whole number is a valid float and
	// reads as 3.0.
	EXPECT_EQ(SettingsStore::Keys(), (std::vector<std::string>{ "PlayerMoney", "whole float" }));
	EXPECT_EQ(SettingsStore::GetInt("PlayerMoney"), 570);
	EXPECT_EQ(SettingsStore::GetFloat("whole float"), 3.0f);
	// Six are text under an int, 5000000000 (beyond INT_MAX, 2147483647), NULL under a float, the
	// kind 'double', the missing key and the string that is too long.
	EXPECT_TRUE(log.Contains("dropped 6 unreadable row(s)"));
	EXPECT_TRUE(log.Contains("\"odd kind\"") && log.Contains("(no key)") && log.Contains("\"too big\""));
	EXPECT_EQ(SettingsFile(file).Rows().size(), 2u) << "the bad rows were left in the file";

	log.Clear();
	Reopen();
	EXPECT_EQ(SettingsStore::GetInt("PlayerMoney"), 570);
	EXPECT_FALSE(log.Contains("dropped")) << "the next start finds a clean table";
}

// A file this run cannot write still gives the player's career; the run says once that it goes on
// unsaved, however often the store is opened, and changes stay in memory.
class UnwritableStoreTest : public SettingsStoreTest {
protected:
	// Writes a career through the store itself while the file is still writable. Close saves it,
	// and Reset then empties the memory, so the values read later can come from the file alone.
	void SetUp() override {
		SettingsStoreTest::SetUp();
		ASSERT_TRUE(SettingsStore::OpenFile(file));
		SettingsStore::SetInt("PlayerMoney", 570);
		SettingsStore::SetString("isHalfTime", "False");
		SettingsStore::Close();
		SettingsStore::Reset();
	}

	// The caller makes the file unwritable first and keeps it so for the whole call. OpenFile
	// returning false here means that the store is not tied to the file, not that nothing was
	// read: 570 is there at once. From then on the store behaves as one in memory, so Save
	// succeeds and 620 stands.
	void ExpectCareerReadAndRunUnsaved() {
		EXPECT_FALSE(SettingsStore::OpenFile(file));
		EXPECT_FALSE(SettingsStore::HasFile());
		EXPECT_EQ(SettingsStore::GetInt("PlayerMoney"), 570);
		EXPECT_EQ(SettingsStore::GetString("isHalfTime"), "False");
		SettingsStore::SetInt("PlayerMoney", 620);
		EXPECT_TRUE(SettingsStore::Save());
		EXPECT_EQ(SettingsStore::GetInt("PlayerMoney"), 620);
		EXPECT_FALSE(SettingsStore::OpenFile(file));	// a second open of the run, as a runner may do
		EXPECT_EQ(log.Count("will not be saved"), 1);
		EXPECT_TRUE(DamagedCopies().empty());
	}
};

TEST_F(UnwritableStoreTest, ALockedFileIsReadAndTheRunGoesOnUnsaved) {
	SettingsFile other(file);
	// BEGIN EXCLUSIVE takes the lock at once and the open transaction holds it until the ROLLBACK,
	// which also takes back the inserted row. The store therefore meets a live lock on both of its
	// opens.
	other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('theirs', 'int', 1)");
	ExpectCareerReadAndRunUnsaved();
	other.Exec("ROLLBACK");
}

TEST_F(UnwritableStoreTest, AReadOnlyFileIsReadAndTheRunGoesOnUnsaved) {
	testkit::ReadOnlyFile readOnly(file);
	if (!readOnly.Made()) {
		GTEST_SKIP() << "this file system cannot make a file read-only for this user";
	}
	ExpectCareerReadAndRunUnsaved();
}

TEST_F(SettingsStoreTest, AnUnusableDirectoryLeavesTheStoreInMemory) {
	SettingsFile::WriteBytes(dir / "plain", "a file, not a directory");
	// Open takes the folder where OpenFile takes the file. No folder can be made where a plain
	// file stands, so the store falls back to memory and goes on working.
	EXPECT_FALSE(SettingsStore::Open(dir / "plain"));
	EXPECT_TRUE(log.Contains("in memory only"));
	EXPECT_FALSE(SettingsStore::HasFile());
	SettingsStore::SetInt("a", 3);
	EXPECT_EQ(SettingsStore::GetInt("a"), 3);
	EXPECT_TRUE(SettingsStore::Save());
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheChangesAndReportsOnce) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("a", 1);
	ASSERT_TRUE(SettingsStore::Save());

	SettingsFile other(file);
	other.Exec("BEGIN EXCLUSIVE");	// a second copy of the game holds the file
	SettingsStore::SetInt("a", 2);
	SettingsStore::SetInt("b", 3);
	// Two failures in a row but one line in the log: the frame loop may try again and again, and
	// must not fill the log with the same message.
	EXPECT_FALSE(SettingsStore::Save());
	EXPECT_FALSE(SettingsStore::Save());
	EXPECT_EQ(log.Count("could not save"), 1);
	EXPECT_TRUE(SettingsStore::HasUnsavedChanges());
	other.Exec("COMMIT");

	// Nothing is set again after the lock goes. The changes were still marked as unsaved, so this
	// one save brings both a = 2 and b = 3 to the file, and the recovery is logged as well.
	EXPECT_TRUE(SettingsStore::Save());
	EXPECT_TRUE(log.Contains("saved to"));
	EXPECT_EQ(other.Rows(), (std::map<std::string, std::string>{ { "a", "int:2" }, { "b", "int:3" } }));
}

// Kept outside the fixture because the hook is a plain function with no object to count in; the
// test sets it back to 0 before use.
int writtenCount = 0;
void CountWrite() { ++writtenCount; }

// The hook that copies the file to lasting storage (the browser's) runs once for every save that
// reached the file, never for a save that wrote nothing or failed, so a sync never copies a file
// older than the last commit and never runs for nothing.
TEST_F(SettingsStoreTest, TheWrittenHookRunsAfterEverySaveThatReachedTheFile) {
	writtenCount = 0;
	SettingsStore::SetWrittenHook(&CountWrite);
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	SettingsStore::SetInt("a", 1);
	ASSERT_TRUE(SettingsStore::Save());
	EXPECT_EQ(writtenCount, 1);
	EXPECT_TRUE(SettingsStore::Save());	// nothing changed
	EXPECT_EQ(writtenCount, 1);

	SettingsFile other(file);
	other.Exec("BEGIN EXCLUSIVE");
	SettingsStore::SetInt("a", 2);
	EXPECT_FALSE(SettingsStore::Save());
	// The failed save left the file as it was, so the count stays at 1 until the retry after the
	// COMMIT makes it 2.
	EXPECT_EQ(writtenCount, 1);
	other.Exec("COMMIT");
	EXPECT_TRUE(SettingsStore::Save());
	EXPECT_EQ(writtenCount, 2);

	SettingsStore::DeleteAll();
	// DeleteAll writes to the file by itself, so the hook runs with no call to Save.
	EXPECT_EQ(writtenCount, 3);
	// The hook belongs to the shared store, so it is taken off here; the save that follows shows
	// that the store works without one.
	SettingsStore::SetWrittenHook(nullptr);
	SettingsStore::SetInt("b", 1);
	EXPECT_TRUE(SettingsStore::Save());
	EXPECT_EQ(writtenCount, 3);
}

// A writer killed at any moment leaves the file either before or after each of its saves: every key
// of a save carries the same generation, and the file is never damaged. Each save carries a 512 KiB
// payload besides its keys, so nearly all of the writer's time is spent inside a transaction and
// the kills land in the middle of one.
TEST_F(SettingsStoreTest, AKilledWriterNeverLeavesHalfASave) {
	constexpr int kKeys = 300;
	// The letter follows the generation and starts over after 26: generation 1 gives 'b', 26 gives
	// 'a' again. The int keys carry the exact number, and the payload shows that the large value
	// belongs to the same save.
	auto payload = [](int generation) { return std::string(512 * 1024, static_cast<char>('a' + generation % 26)); };
	std::set<int> generations;
	for (int round = 0; round < 6; ++round) {
		// Each round starts without a file, so a generation found afterwards was written by this
		// round's child.
		fs::remove(file);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			SettingsStore::Reset();
			if (!SettingsStore::OpenFile(file)) {
				// Leaves at once, without running the copy of the test that the child inherited.
				// The parent sees a normal exit instead of a signal, so a store that cannot open
				// fails the WIFSIGNALED check.
				_exit(3);
			}
			for (int generation = 1;; ++generation) {
				for (int k = 0; k < kKeys; ++k) {
					SettingsStore::SetInt(fmt::format("k{}", k), generation);
				}
				SettingsStore::SetString("payload", payload(generation));
				SettingsStore::Save();
			}
		}
		// The waits grow from 60 to 175 ms over the six rounds, so the kills fall at different
		// points of the writer's work.
		std::this_thread::sleep_for(std::chrono::milliseconds(60 + 23 * round));
		// SIGKILL cannot be caught, so the child gets no chance to finish or roll back its
		// transaction.
		kill(child, SIGKILL);
		int status = 0;
		// Waits until the child is really gone, so that no writer is left when the parent opens
		// the file.
		waitpid(child, &status, 0);
		ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

		SettingsStore::Reset();
		ASSERT_TRUE(SettingsStore::OpenFile(file));
		EXPECT_FALSE(log.Contains("damaged"));
		// Gives 0 when the child died before its first save. The other keys must then be absent as
		// well, and they pass by reading as 0 too; there is no payload to compare in that case.
		const int generation = SettingsStore::GetInt("k0");
		generations.insert(generation);
		for (int k = 0; k < kKeys; ++k) {
			ASSERT_EQ(SettingsStore::GetInt(fmt::format("k{}", k)), generation) << "key " << k << ", round " << round;
		}
		if (generation > 0) {
			EXPECT_EQ(SettingsStore::GetString("payload"), payload(generation)) << "round " << round;
		}
		// Lets go of the file before the next round removes it and forks, because an open SQLite
		// connection must not be carried across a fork.
		SettingsStore::Reset();
	}
	// The set is sorted, so its last entry is the highest generation seen. Without this check, six
	// rounds killed before their first save would pass without having tested anything.
	EXPECT_GT(*generations.rbegin(), 1) << "the writer never got through two saves";
}

TEST_F(SettingsStoreTest, DataDirectoryFollowsOverrideThenEnvironment) {
	// Remembers a variable and puts it back when the test ends, even after a failed check, because
	// the environment is shared with the tests that follow. One that was unset before is unset
	// again and not left empty.
	struct Env {
		const char *name;
		std::optional<std::string> old;
		explicit Env(const char *n) : name(n) {
			if (const char *v = std::getenv(n)) {
				old = v;
			}
		}
		~Env() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }
	} a("FUTSAL_DATA_DIR"), b("XDG_DATA_HOME"), c("HOME");

	setenv("FUTSAL_DATA_DIR", "/from/env", 1);
	setenv("XDG_DATA_HOME", "/xdg", 1);
	setenv("HOME", "/home/player", 1);
	// The sources are tried in order, and each step below takes the winner away to show the next.
	// The override and FUTSAL_DATA_DIR name the final folder and are used as they are; "futsal" is
	// appended only under the two general places, XDG_DATA_HOME and HOME.
	EXPECT_EQ(engine::ResolveDataDir("given", "futsal", "FUTSAL_DATA_DIR"), fs::path("given"));
	EXPECT_EQ(engine::ResolveDataDir("", "futsal", "FUTSAL_DATA_DIR"), fs::path("/from/env"));
	unsetenv("FUTSAL_DATA_DIR");
	EXPECT_EQ(engine::ResolveDataDir("", "futsal", "FUTSAL_DATA_DIR"), fs::path("/xdg/futsal"));
	setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
	EXPECT_EQ(engine::ResolveDataDir("", "futsal", "FUTSAL_DATA_DIR"), fs::path("/home/player/.local/share/futsal"));
}

// ---- the frame loop ----

class Writer : public engine::Component {
public:
	int			value = 0;
protected:
	// Writes both keys once in the frame after a test sets value, then clears it so that later
	// frames make no change.
	void		Update() override {
					if (value > 0) {
						SettingsStore::SetInt("first", value);
						SettingsStore::SetInt("second", value);
						value = 0;
					}
				}
};

TEST_F(SettingsStoreTest, TheFrameLoopSavesAFramesChangesBeforeTheNextFrame) {
	ASSERT_TRUE(SettingsStore::OpenFile(file));
	Writer *writer = nullptr;
	{
		// The block sets the engine's lifetime: its end triggers the last save, and the writer
		// pointer must not be used after it.
		testkit::HeadlessEngine e;
		e.Get().AddService<engine::SettingsStoreService>();
		e.StartScene("store-writer", [&](engine::Scene &s) { writer = &s.CreateObject("w").AddComponent<Writer>(); });
		e.Step();
		writer->value = 4;
		e.Step();	// the writer writes in this frame's update ...
		EXPECT_TRUE(SettingsStore::HasUnsavedChanges());
		// A second connection finds no row yet, so the frame that made the change did not save it.
		EXPECT_FALSE(SettingsFile(file).Row("first"));
		e.Step();	// ... and the store saves before the next frame's work
		EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
		// Both keys arrive together, since the save comes after the whole update and not between
		// the two writes.
		EXPECT_EQ(SettingsFile(file).Rows(), (std::map<std::string, std::string>{ { "first", "int:4" }, { "second", "int:4" } }));

		writer->value = 5;
		e.Step();
	}	// the engine goes: the last frame's changes are saved
	// No further step ran after the 5 was written, so it can only have been saved while the engine
	// shut down.
	EXPECT_EQ(SettingsFile(file).Row("second"), "int:5");
}

} // namespace
