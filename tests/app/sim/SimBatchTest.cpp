// A match played after others in one run plays exactly as it does in a run of its own on the same
// career: nothing a match leaves behind (the clock, the physics world, the statics) reaches the next,
// and no clock drifts over a run. The long batch plays at 20 frames a second to stay cheap;
// scripts/batch-alike.sh makes the same check over two hundred matches in separate processes.

#include "app/CommandLine.h"
#include "app/sim/SimRunner.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The JSON lines of one `futsal sim` run on the career in `dir`.
std::vector<std::string> Sim(const testkit::TempDir &dir, uint32_t seed, int matches, int difficulty, int fps = 60) {
	engine::SettingsStore::Open(dir.Path());
	app::Options options;
	options.seed = seed;
	options.fps = fps;
	options.sim = app::SimOptions{ matches, 5, difficulty, true };
	testing::internal::CaptureStdout();
	EXPECT_EQ(app::RunSim(options), 0);
	std::istringstream out(testing::internal::GetCapturedStdout());
	engine::SettingsStore::Close();
	std::vector<std::string> lines;
	for (std::string line; std::getline(out, line);) {
		lines.push_back(line);
	}
	return lines;
}

TEST(SimBatch, TheSecondMatchOfARunPlaysAsItDoesInARunOfItsOwn) {
	testkit::ResetRun();
	testkit::TempDir together;
	const std::vector<std::string> batch = Sim(together, 4, 2, 2);
	testkit::ResetRun();
	testkit::TempDir apart;
	const std::vector<std::string> first = Sim(apart, 4, 1, 2);
	const std::vector<std::string> second = Sim(apart, 5, 1, 2);
	ASSERT_EQ(batch.size(), 2u);
	ASSERT_EQ(first.size(), 1u);
	ASSERT_EQ(second.size(), 1u);
	EXPECT_EQ(batch[0], first[0]);
	EXPECT_EQ(batch[1], second[0]) << "the second match inherited something from the first";
	testkit::ResetRun();
}

TEST(SimLongBatch, EveryMatchOfTwentyPlaysAsItDoesInARunOfItsOwn) {
	constexpr int kMatches = 20;
	testkit::ResetRun();
	testkit::TempDir together;
	const std::vector<std::string> batch = Sim(together, 11, kMatches, 1, 20);
	ASSERT_EQ(batch.size(), static_cast<size_t>(kMatches));

	testkit::TempDir apart;
	for (int k = 0; k < kMatches; ++k) {
		testkit::ResetRun();
		const std::vector<std::string> alone = Sim(apart, 11 + static_cast<uint32_t>(k), 1, 1, 20);
		ASSERT_EQ(alone.size(), 1u);
		ASSERT_EQ(batch[static_cast<size_t>(k)], alone[0]) << "match " << k + 1 << " of the batch";
	}
	testkit::ResetRun();
}

} // namespace
