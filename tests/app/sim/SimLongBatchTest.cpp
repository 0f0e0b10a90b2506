// Twenty whole matches in one run, each as it plays in a run of its own on the career as the match
// before left it: a state that outlives a match or a clock that drifts over a run shows up here as
// one line that differs. 20 frames a second keep it cheap; scripts/batch-alike.sh makes the same
// check over two hundred matches in separate processes.

#include "app/CommandLine.h"
#include "app/sim/SimRunner.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMatches = 20;

std::vector<std::string> Sim(const testkit::TempDir &dir, uint32_t seed, int matches) {
	engine::SettingsStore::Open(dir.Path());
	app::Options options;
	options.seed = seed;
	options.fps = 20;
	options.sim = app::SimOptions{ matches, 5, 1, true };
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

TEST(SimLongBatch, EveryMatchOfTwentyPlaysAsItDoesInARunOfItsOwn) {
	testkit::ResetRun();
	testkit::TempDir together;
	const std::vector<std::string> batch = Sim(together, 11, kMatches);
	ASSERT_EQ(batch.size(), static_cast<size_t>(kMatches));

	testkit::TempDir apart;
	for (int k = 0; k < kMatches; ++k) {
		testkit::ResetRun();
		const std::vector<std::string> alone = Sim(apart, 11 + static_cast<uint32_t>(k), 1);
		ASSERT_EQ(alone.size(), 1u);
		ASSERT_EQ(batch[static_cast<size_t>(k)], alone[0]) << "match " << k + 1 << " of the batch";
	}
	testkit::ResetRun();
}

} // namespace
