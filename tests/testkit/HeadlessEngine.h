#pragma once
// HeadlessEngine: a test's engine, stepped at a fixed frame time with the log captured.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <string>

namespace testkit {

class HeadlessEngine {
public:
	explicit			HeadlessEngine(float frameSeconds = 1.0f / 60.0f, uint32_t seed = 1);
						~HeadlessEngine();

	engine::Engine &	Get() { return *engine; }
	engine::Scene &		Scene() { return engine->GetScene(); }
	engine::LogCapture &Log() { return log; }

	void				Step(int frames = 1) { engine->RunFrames(frames, frameSeconds); }
	// Steps until the condition holds or the frame budget runs out; true when it held.
	bool				StepUntil(const std::function<bool()> &condition, int maxFrames);
	void				StepSeconds(float gameSeconds);

	// Registers a scene built by `builder` under a test-only name and starts it.
	void				StartScene(const std::string &name, engine::SceneBuilder builder, engine::SceneTiming timing = {});

	float				frameSeconds;

private:
	engine::LogCapture	log;
	std::unique_ptr<engine::Engine> engine;
};

// A fresh run, as the program starts one: the settings store empty (in memory), every run-wide
// static of the game back to its start (engine::RunStatics), the time scale at 1. Every fixture
// that plays the game's components calls it first, and again when it is done.
void					ResetRun();

// A fresh directory under the build tree for a test's files; removed when it goes.
class TempDir {
public:
	TempDir();
	~TempDir();
	const std::filesystem::path &Path() const { return path; }
	std::filesystem::path operator/(const std::string &name) const { return path / name; }

private:
	std::filesystem::path path;
};

} // namespace testkit
