// The options of a run in a web page, read from its address: the names a page may use, decoding,
// and every way an address is refused.

#include "app/PageQuery.h"

#include <gtest/gtest.h>

namespace {

using app::ParsePageQuery;

TEST(PageQuery, ReadsTheRunAndTheSimAsTheCommandLineDoes) {
	const auto run = ParsePageQuery("autoplay&scene=GamePlay&frames=600&seed=3&fps=30&report");
	ASSERT_EQ(run.exitCode, -1) << run.message;
	EXPECT_TRUE(run.options.autoplay);
	EXPECT_EQ(run.options.scene, "GamePlay");
	EXPECT_EQ(run.options.frames, 600);
	EXPECT_EQ(run.options.seed, 3u);
	EXPECT_EQ(run.options.fps, 30);
	EXPECT_FALSE(run.options.headless);
	EXPECT_FALSE(run.options.sim.has_value());

	const auto sim = ParsePageQuery("seed=9&minutes=5&sim&difficulty=1");
	ASSERT_EQ(sim.exitCode, -1) << sim.message;
	ASSERT_TRUE(sim.options.sim.has_value());
	EXPECT_EQ(sim.options.sim->minutes, 5);
	EXPECT_EQ(sim.options.sim->difficulty, 1);
	EXPECT_TRUE(sim.options.sim->json);
	EXPECT_EQ(sim.options.seed, 9u);

	const auto empty = ParsePageQuery("");
	EXPECT_EQ(empty.exitCode, -1);
	EXPECT_FALSE(empty.options.autoplay);
	EXPECT_TRUE(empty.options.scene.empty());
}

TEST(PageQuery, DecodesNamesAndValues) {
	const auto r = ParsePageQuery("sc%65ne=Game%50lay&&autoplay");
	ASSERT_EQ(r.exitCode, -1) << r.message;
	EXPECT_EQ(r.options.scene, "GamePlay");
	EXPECT_TRUE(r.options.autoplay);
	// A space and a broken escape reach the scene check as written, which refuses no name itself.
	EXPECT_EQ(ParsePageQuery("scene=a+b").options.scene, "a b");
	EXPECT_EQ(ParsePageQuery("scene=50%").options.scene, "50%");
	EXPECT_EQ(ParsePageQuery("scene=%zz").options.scene, "%zz");
}

// Anyone can write an address: nothing outside the page's names reaches the game, files and
// folders least of all, and a name spelt as a flag is no way round that.
TEST(PageQuery, RefusesWhatAPageHasNoUseFor) {
	for (const char *q : { "data-dir=/x", "screenshot=shot.png", "headless", "soak", "--data-dir=/x",
						   "autoplay=1", "frames", "seed=1&seed=2", "minutes=5", "fps=0", "frames=-4",
						   "sim&minutes=7", "scene=GamePlay&data%2Ddir=x" }) {
		SCOPED_TRACE(q);
		const auto r = ParsePageQuery(q);
		EXPECT_EQ(r.exitCode, 2);
		EXPECT_FALSE(r.message.empty());
		EXPECT_TRUE(r.options.dataDir.empty());
		EXPECT_TRUE(r.options.screenshot.empty());
	}
}

} // namespace
