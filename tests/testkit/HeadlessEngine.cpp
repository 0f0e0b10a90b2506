/*
 * Drives the engine for tests one fixed frame at a time, with the random seed set and console
 * logging off. The waiting helpers all go through Step(), so game time moves only by whole frames
 * and each wait has a limit. ResetRun() clears what outlives an engine.
 */
#include "testkit/HeadlessEngine.h"

#include "engine/core/RunStatics.h"
#include "engine/store/SettingsStore.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testkit {

HeadlessEngine::HeadlessEngine(float frameSeconds, uint32_t seed) : frameSeconds(frameSeconds) {
	engine::Log::SetConsoleEnabled(false);
	engine::Random::InitState(seed);
	engine = std::make_unique<engine::Engine>();
}

HeadlessEngine::~HeadlessEngine() {
	// The engine goes first, so its shutdown messages stay off the console.
	engine.reset();
	engine::Log::SetConsoleEnabled(true);
}

bool HeadlessEngine::StepUntil(const std::function<bool()> &condition, int maxFrames) {
	for (int i = 0; i < maxFrames; ++i) {
		if (condition()) {
			return true;
		}
		Step();
	}
	// Checks once more after the last step; with a budget of 0 this is the only check.
	return condition();
}

void HeadlessEngine::StepSeconds(float gameSeconds) {
	// Gives up when game time stands still (a frozen panel), rather than spinning.
	const float end = engine::Time::Now() + gameSeconds;
	int stillFrames = 0;
	// The small tolerance keeps float rounding from costing an extra frame.
	while (engine::Time::Now() < end - 1e-5f && stillFrames < 600) {
		const float before = engine::Time::Now();
		Step();
		stillFrames = engine::Time::Now() > before ? 0 : stillFrames + 1;
	}
}

void HeadlessEngine::StartScene(const std::string &name, engine::SceneBuilder builder, engine::SceneTiming timing) {
	engine::SceneManager::Register(name, 1000, std::move(builder), timing);
	engine->StartScene(name);
}

void ResetRun() {
	engine::SettingsStore::Reset();
	engine::RunStatics::ResetRun();
	engine::Time::SetScale(1.0f);
}

TempDir::TempDir() {
	static std::atomic<int> counter{ 0 };
	const char *root = std::getenv("FUTSAL_TEST_TMP");
	std::filesystem::path base = root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
	// The process id separates parallel test programs, the counter the directories within one.
	path = base / fmt::format("t{}-{}", ::getpid(), counter++);
	std::filesystem::remove_all(path);
	std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
	// The error code overload does not throw on a file system error, as a destructor must not.
	std::error_code ec;
	std::filesystem::remove_all(path, ec);
}

} // namespace testkit
