// Painted pictures kept between runs: read back instead of painted, and painted anew whenever
// the kept file is damaged, for another size, or absent.

#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine;

class PictureCacheTest : public ::testing::Test {
protected:
	void				SetUp() override { PictureCache::SetDirectory(dir.Path() / "pictures"); }
	void				TearDown() override { PictureCache::SetDirectory({}); }

	// A 4 x 2 picture painted red by a painter that counts its calls.
	std::shared_ptr<Texture> Picture(const std::string &key, int width = 4) {
		return Texture::Painted(width, 2, Vec4(0, 0, 0, 1), [this](Texture &t) {
			++painted;
			t.Set(1, 1, Vec4(1, 0, 0, 1));
		}, key);
	}

	testkit::TempDir	dir;
	int					painted = 0;
};

TEST_F(PictureCacheTest, APictureIsPaintedOnceAndReadBackAfter) {
	const std::vector<uint8_t> first = Picture("court blue")->Pixels();
	const std::vector<uint8_t> again = Picture("court blue")->Pixels();
	EXPECT_EQ(painted, 1);
	EXPECT_EQ(again, first);
	EXPECT_EQ(again[(1 * 4 + 1) * 4], 255);
	// Another key is another picture.
	Picture("court green")->Pixels();
	EXPECT_EQ(painted, 2);
}

TEST_F(PictureCacheTest, ADamagedOrMismatchedFileIsPaintedAgainAndReplaced) {
	const std::vector<uint8_t> good = Picture("boards")->Pixels();
	const auto file = PictureCache::FileFor("boards");
	struct Damage {
		const char *	what;
		void			(*apply)(const std::filesystem::path &);
	};
	const Damage damages[] = {
		{ "cut short", [](const std::filesystem::path &f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 5); } },
		{ "a pixel changed", [](const std::filesystem::path &f) {
			  std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
			  io.seekp(-3, std::ios::end);
			  io.put('\x7f');
		  } },
		{ "emptied", [](const std::filesystem::path &f) { std::ofstream(f, std::ios::trunc); } },
		{ "longer", [](const std::filesystem::path &f) { std::ofstream(f, std::ios::app | std::ios::binary) << "more"; } },
	};
	for (const Damage &d : damages) {
		d.apply(file);
		const int before = painted;
		EXPECT_EQ(Picture("boards")->Pixels(), good) << d.what;
		EXPECT_EQ(painted, before + 1) << d.what << ": painted again";
		// The fresh painting replaced the file: the next run reads it.
		Picture("boards")->Pixels();
		EXPECT_EQ(painted, before + 1) << d.what << ": the file was replaced";
	}
	// The same key at another size never takes the kept picture.
	EXPECT_EQ(Picture("boards", 8)->Pixels().size(), 8u * 2 * 4);
	EXPECT_EQ(painted, 6);
}

TEST_F(PictureCacheTest, WithoutAFolderEveryRunPaints) {
	PictureCache::SetDirectory({});
	Picture("court")->Pixels();
	Picture("court")->Pixels();
	EXPECT_EQ(painted, 2);
	EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pictures"));
}

} // namespace
