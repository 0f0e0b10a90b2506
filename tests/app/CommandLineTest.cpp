// The command line: flags, the sim subcommand and usage errors.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, so the list has the shape of argv with the first real argument at
// index 1. The vector is taken by value, so the caller's list is not changed by the insertion.
app::ParseResult Parse(std::vector<const char *> args) {
	args.insert(args.begin(), "futsal");
	return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsRunFlags) {
	const auto r = Parse({ "--headless", "--scene", "GamePlay", "--seed", "7", "--frames", "120", "--fps", "30",
						   "--data-dir", "d", "--window", "1600x600" });
	// An exit code of -1 means the run should go on; usage errors give 2.
	EXPECT_EQ(r.exitCode, -1);
	EXPECT_TRUE(r.options.headless);
	EXPECT_EQ(r.options.scene, "GamePlay");
	EXPECT_EQ(r.options.seed, 7u);
	EXPECT_EQ(r.options.frames, 120);
	EXPECT_EQ(r.options.fps, 30);
	EXPECT_EQ(r.options.dataDir, "d");
	// Parsed on its own because --frame-times together with --headless is a usage error, as the
	// table of bad input below shows.
	EXPECT_EQ(Parse({ "--frame-times", "t.txt" }).options.frameTimes, "t.txt");
	EXPECT_EQ(r.options.windowWidth, 1600);
	EXPECT_EQ(r.options.windowHeight, 600);
	EXPECT_EQ(Parse({}).options.windowWidth, 1280);
	EXPECT_FALSE(r.options.sim.has_value());
}

TEST(CommandLineTest, SimImpliesHeadlessAutoplay) {
	const auto r = Parse({ "sim", "--matches", "3", "--minutes", "10", "--difficulty", "2", "--seed", "4", "--json" });
	ASSERT_TRUE(r.options.sim.has_value());
	EXPECT_EQ(r.options.sim->matches, 3);
	EXPECT_EQ(r.options.sim->minutes, 10);
	EXPECT_EQ(r.options.sim->difficulty, 2);
	EXPECT_TRUE(r.options.sim->json);
	// Neither --headless nor --autoplay was passed; the subcommand sets both itself.
	EXPECT_TRUE(r.options.headless);
	EXPECT_TRUE(r.options.autoplay);
	EXPECT_EQ(r.options.seed, 4u);
}

TEST(CommandLineTest, BadInputIsUsageErrorWithExitTwo) {
	// Several rows sit just past a limit: career start 11 comes after seed 10, and 4294967296 is
	// 2^32, one more than 32 unsigned bits hold. Others are refused for their company, such as
	// --screenshot with sim, which runs headless.
	for (const auto &args : std::vector<std::vector<const char *>>{
			 { "--bogus" }, { "--frames", "ten" }, { "--fps", "0" }, { "sim", "--minutes", "7" }, { "sim", "--difficulty", "3" },
			 { "--window", "800" }, { "--window", "10x10" },
			 // asked for what the run cannot do: a screenshot without a window, a career begun after its seeds
			 { "--headless", "--screenshot", "shot.png" }, { "--screenshot", "shot.png", "sim" }, { "--headless", "--gles" },
			 { "--headless", "--frame-times", "t.txt" },
			 { "soak", "--seed", "10", "--career-from", "11" }, { "soak", "--career-from", "4294967296" },
			 { "soak", "--career-from", "-1" },
			 // steps belong to whole-game sessions only
			 { "soak", "--steps", "20" }, { "soak", "--mode", "penalty", "--steps", "20" }, { "soak", "--mode", "game", "--steps", "0" } }) {
		const auto r = Parse(args);
		// No row is empty, so args[0] exists; the second argument is guarded because --bogus
		// stands alone.
		EXPECT_EQ(r.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
		EXPECT_NE(r.message.find("Usage"), std::string::npos);
	}
}

TEST(CommandLineTest, AWholeGameSoakTakesItsSessionsAndSteps) {
	const auto r = Parse({ "soak", "--mode", "game", "--matches", "5", "--steps", "20", "--jobs", "2", "--seed", "9" });
	EXPECT_EQ(r.exitCode, -1);
	ASSERT_TRUE(r.options.soak.has_value());
	EXPECT_EQ(r.options.soak->mode, "game");
	EXPECT_EQ(r.options.soak->matches, 5);
	EXPECT_EQ(r.options.soak->steps, 20);
	EXPECT_EQ(r.options.seed, 9u);
	EXPECT_TRUE(r.options.headless);
}

TEST(CommandLineTest, AWorkersCareerMayBeginAtOrBeforeItsFirstSeed) {
	for (const char *from : { "0", "7", "10" }) {
		const auto r = Parse({ "soak", "--seed", "10", "--career-from", from });
		EXPECT_EQ(r.exitCode, -1) << from;
		ASSERT_TRUE(r.options.soak.has_value());
		// The bound is inclusive: 10 equals the first seed and passes, while 11 is refused above.
		EXPECT_EQ(r.options.soak->careerFrom, std::stoll(from));
	}
}

} // namespace
