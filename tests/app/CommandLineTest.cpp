// The command line: flags, the sim subcommand and usage errors.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

app::ParseResult Parse(std::vector<const char *> args) {
	args.insert(args.begin(), "futsal");
	return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsRunFlags) {
	const auto r = Parse({ "--headless", "--scene", "GamePlay", "--seed", "7", "--frames", "120", "--fps", "30",
						   "--data-dir", "d", "--frame-times", "t.txt" });
	EXPECT_EQ(r.exitCode, -1);
	EXPECT_TRUE(r.options.headless);
	EXPECT_EQ(r.options.scene, "GamePlay");
	EXPECT_EQ(r.options.seed, 7u);
	EXPECT_EQ(r.options.frames, 120);
	EXPECT_EQ(r.options.fps, 30);
	EXPECT_EQ(r.options.dataDir, "d");
	EXPECT_EQ(r.options.frameTimes, "t.txt");
	EXPECT_FALSE(r.options.sim.has_value());
}

TEST(CommandLineTest, SimImpliesHeadlessAutoplay) {
	const auto r = Parse({ "sim", "--matches", "3", "--minutes", "10", "--difficulty", "2", "--seed", "4", "--json" });
	ASSERT_TRUE(r.options.sim.has_value());
	EXPECT_EQ(r.options.sim->matches, 3);
	EXPECT_EQ(r.options.sim->minutes, 10);
	EXPECT_EQ(r.options.sim->difficulty, 2);
	EXPECT_TRUE(r.options.sim->json);
	EXPECT_TRUE(r.options.headless);
	EXPECT_TRUE(r.options.autoplay);
	EXPECT_EQ(r.options.seed, 4u);
}

TEST(CommandLineTest, BadInputIsUsageErrorWithExitTwo) {
	for (const auto &args : std::vector<std::vector<const char *>>{
			 { "--bogus" }, { "--frames", "ten" }, { "--fps", "0" }, { "sim", "--minutes", "7" }, { "sim", "--difficulty", "3" } }) {
		const auto r = Parse(args);
		EXPECT_EQ(r.exitCode, 2) << args[0];
		EXPECT_NE(r.message.find("Usage"), std::string::npos);
	}
}

} // namespace
