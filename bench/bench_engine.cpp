// Cost of the engine's frame loop itself.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Component {
protected:
	void Update() override { benchmark::DoNotOptimize(this); }
};

// One frame of an empty scene: the fixed cost every frame pays.
void BM_EmptyFrame(benchmark::State &state) {
	engine::Log::SetConsoleEnabled(false);
	engine::Engine e;
	engine::SceneManager::Register("bench-empty", 900, [](engine::Scene &) {});
	e.StartScene("bench-empty");
	for (auto _ : state) {
		e.Frame(1.0f / 60.0f);
	}
}
BENCHMARK(BM_EmptyFrame);

// One frame with a match's worth of objects (about 120) each with a frame step.
void BM_FrameWithObjects(benchmark::State &state) {
	engine::Log::SetConsoleEnabled(false);
	engine::Engine e;
	const int n = static_cast<int>(state.range(0));
	engine::SceneManager::Register("bench-objects", 901, [n](engine::Scene &s) {
		for (int i = 0; i < n; ++i) {
			s.CreateObject("o").AddComponent<Idle>();
		}
	});
	e.StartScene("bench-objects");
	for (auto _ : state) {
		e.Frame(1.0f / 60.0f);
	}
}
BENCHMARK(BM_FrameWithObjects)->Arg(120);

} // namespace
