// Frame cost of drawing a match-sized scene in a 1280x720 window: the court and hall, two teams of
// five with the referee, ball, goals, shadows and the HUD. Needs a display (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer); without one it reports an error and skips.

#include "engine/anim/FigureRig.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "looks/AnimationSets.h"
#include "looks/Arena.h"
#include "looks/BallRenderer.h"
#include "looks/FigureRenderer.h"
#include "looks/GoalRenderer.h"
#include "looks/LookPainters.h"
#include "looks/TeamTable.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using namespace engine;
using namespace looks;

void BuildMatch(Scene &scene) {
	Arena::Build(scene);
	for (float sign : { -1.0f, 1.0f }) {
		GameObject &goal = scene.CreateObject("Goal");
		goal.GetTransform().SetPosition(Vec3(0, 0, sign * 48.0f));
		goal.AddComponent<GoalRenderer>(7.3f, 2.4f, 1.2f, sign);
	}
	for (int i = 0; i < 11; ++i) {
		GameObject &o = scene.CreateObject("Figure");
		o.GetTransform().SetPosition(Vec3(-12.0f + 2.5f * i, 0.0f, (i % 2 ? 1.0f : -1.0f) * (4.0f + i)));
		FigureRig::Create(o, looks::GetAnimationSet(i == 10 ? looks::FigureKind::Referee : looks::FigureKind::OutfieldPlayer));
		const KitLook &kit = i == 10 ? looks::RefereeKit() : (i % 2 ? looks::Team(9).kit : looks::SelectableKit(0));
		o.AddComponent<FigureRenderer>(kit, looks::BodyFor(i), i + 2);
		o.AddComponent<BlobShadow>();
	}
	GameObject &ball = scene.CreateObject("Ball");
	ball.GetTransform().SetPosition(Vec3(0, 0.11f, 0));
	ball.AddComponent<BallRenderer>(looks::Ball(0));
	ball.AddComponent<BlobShadow>().radius = 0.16f;
	GameObject &cam = scene.CreateObject("MainCamera");
	cam.GetTransform().SetPosition(Vec3(25.0f, 10.0f, 0.0f));
	cam.GetTransform().LookAt(Vec3(0.0f));
	cam.AddComponent<Camera>();
	GameObject &hud = UiFactory::CreateCanvas(scene, "HUD").Object();
	UiFactory::CreateImage(hud, "Plate", Vec2(0, 320), Vec2(300, 56), "ui/rounded", Vec4(0, 0, 0, 0.7f));
	UiFactory::CreateLabel(hud, "Score", Vec2(0, 320), Vec2(300, 56), "HOME 0 - 0 AWAY", 30.0f);
	UiFactory::CreateLabel(hud, "Clock", Vec2(0, 270), Vec2(200, 40), "12:34", 26.0f);
	UiFactory::CreateJoystick(hud, "Joystick", Vec2(-470, -190), 220.0f);
	UiFactory::CreateVirtualButton(hud, "Pass", "pass", Vec2(360, -240), 130.0f, "ui/button_pass");
	UiFactory::CreateVirtualButton(hud, "Shoot", "shoot", Vec2(510, -150), 130.0f, "ui/button_shoot");
}

// FUTSAL_BENCH_FRAMES sets how many frames are measured (300 by default).
int FrameCount() {
	const char *n = std::getenv("FUTSAL_BENCH_FRAMES");
	return n && std::atoi(n) > 0 ? std::atoi(n) : 300;
}

void BM_MatchFrame(benchmark::State &state) {
	Window window;
	WindowSettings settings;
	settings.vsync = false;
	if (!std::getenv("DISPLAY") || !window.Open(settings)) {
		state.SkipWithError("no display: run under xvfb-run");
		return;
	}
	{
		Engine engine;
		auto &render = engine.AddService<RenderService>();
		SceneManager::Register("BenchMatch", 900, BuildMatch);
		engine.StartScene("BenchMatch");
		engine.Frame(1.0f / 60.0f);
		std::vector<double> ms;
		double submitMs = 0.0, gpuMs = 0.0;
		for (auto _ : state) {
			const auto start = std::chrono::steady_clock::now();
			engine.Frame(1.0f / 60.0f);
			const auto drawn = std::chrono::steady_clock::now();
			glFinish();
			const auto finished = std::chrono::steady_clock::now();
			window.Swap();
			glFinish();
			submitMs += std::chrono::duration<double, std::milli>(drawn - start).count();
			gpuMs += std::chrono::duration<double, std::milli>(finished - drawn).count();
			ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
		}
		std::sort(ms.begin(), ms.end());
		if (!ms.empty()) {
			state.counters["median_ms"] = ms[ms.size() / 2];
			state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
			state.counters["fps"] = 1000.0 / ms[ms.size() / 2];
			state.counters["submit_ms"] = submitMs / ms.size();
			state.counters["raster_ms"] = gpuMs / ms.size();
			state.counters["draw_calls"] = render.LastFrame().drawCalls;
		}
		SceneManager::Unregister("BenchMatch");
	}
	window.Close();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(FrameCount());

} // namespace
