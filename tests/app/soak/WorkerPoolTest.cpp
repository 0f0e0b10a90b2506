// The soak's worker processes: each holds the pipe of its own output and nothing of the others'.

#include "app/soak/WorkerPool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char *	kChildVariable = "FUTSAL_WORKER_POOL_CHILD";

// The pipes this process holds from descriptor 3 on, as "pipe:[inode]".
std::set<std::string> PipesAbove2() {
	std::set<std::string> pipes;
	for (const auto &e : fs::directory_iterator("/proc/self/fd")) {
		std::error_code error;
		const std::string target = fs::read_symlink(e.path(), error).string();
		if (!error && std::stoi(e.path().filename().string()) > 2 && target.starts_with("pipe:")) {
			pipes.insert(target);
		}
	}
	return pipes;
}

// Run as a worker by the test below: prints the pipes it was handed.
TEST(WorkerPoolChild, PrintsItsPipes) {
	if (!std::getenv(kChildVariable)) {
		GTEST_SKIP() << "run by WorkerPoolTest as a worker";
	}
	for (const std::string &p : PipesAbove2()) {
		std::printf("HELD %s\n", p.c_str());
	}
}

TEST(WorkerPoolTest, AWorkerHoldsNoPipeOfAnother) {
	// Whatever this process was handed by whoever started it, a worker may inherit too.
	const std::set<std::string> ours = PipesAbove2();
	setenv(kChildVariable, "1", 1);
	soak::WorkerPool pool;
	const std::vector<std::string> args{ "--gtest_filter=WorkerPoolChild.PrintsItsPipes" };
	ASSERT_GE(pool.Start(args), 0);
	ASSERT_GE(pool.Start(args), 0);	// started while the first one's pipe is open here
	std::map<int, std::set<std::string>> held;
	int ended = 0;
	pool.Run([&](int worker, std::string_view line) {
				 if (line.starts_with("HELD ")) {
					 held[worker].insert(std::string(line.substr(5)));
				 }
			 },
			 [&](int, const soak::WorkerPool::Exit &exit) { ended += !exit.signalled && exit.code == 0 ? 1 : 0; });
	unsetenv(kChildVariable);
	EXPECT_EQ(ended, 2);
	for (const auto &[worker, pipes] : held) {
		for (const std::string &p : pipes) {
			EXPECT_TRUE(ours.contains(p)) << "worker " << worker << " holds " << p << ", a pipe of this pool";
		}
	}
}

} // namespace
