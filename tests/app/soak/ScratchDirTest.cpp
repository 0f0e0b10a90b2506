// The soak's scratch directory: a fresh one of its own each run, private, gone afterwards; a
// directory given on the command line is the player's choice and stays.

#include "app/soak/ScratchDir.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ScratchDirTest, EachRunGetsAFreshPrivateDirectoryRemovedAfterwards) {
	// Where the old name would have been, someone has put a link into a directory of theirs.
	const fs::path guessed = fs::temp_directory_path() / ("futsal-soak-" + std::to_string(getpid()));
	testkit::TempDir theirs;
	std::error_code ignored;
	fs::create_directory_symlink(theirs.Path(), guessed, ignored);

	fs::path first;
	{
		soak::ScratchDir a("");
		soak::ScratchDir b("");
		first = a.Path();
		EXPECT_NE(a.Path(), b.Path());
		EXPECT_NE(a.Path(), guessed);
		for (const fs::path &p : { a.Path(), b.Path() }) {
			struct stat st {};
			ASSERT_EQ(lstat(p.c_str(), &st), 0) << p;
			EXPECT_TRUE(S_ISDIR(st.st_mode)) << p << " is a directory, not a link";
			EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
		}
		std::ofstream(a.Path() / "settings.db") << "x";
	}
	EXPECT_FALSE(fs::exists(first));
	EXPECT_TRUE(fs::is_empty(theirs.Path()));
	fs::remove(guessed, ignored);
}

TEST(ScratchDirTest, AGivenDirectoryIsUsedAndKept) {
	testkit::TempDir given;
	{
		soak::ScratchDir dir(given.Path().string());
		EXPECT_EQ(dir.Path(), given.Path());
		std::ofstream(dir.Path() / "settings.db") << "x";
	}
	EXPECT_TRUE(fs::exists(given.Path() / "settings.db"));
}

} // namespace
