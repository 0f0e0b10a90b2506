// Cost of one physics step with a match's bodies, and of posing a match's figures for one frame.

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "looks/AnimationSets.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

GameObject &Box(Scene &s, const char *name, const Vec3 &at, const Vec3 &size, bool trigger = false) {
	GameObject &o = s.CreateObject(name);
	o.GetTransform().SetPosition(at);
	o.AddComponent<BoxCollider>(size, Vec3(0.0f), trigger);
	return o;
}

// The match pitch: ground, walls, two goals, the trigger volumes, ten figures and the ball.
void BuildPitch(Scene &s, std::vector<GameObject *> &figures) {
	Box(s, "ground", Vec3(0, -0.5f, 0), Vec3(60, 1, 110));
	Box(s, "wall left", Vec3(-30, 2, 0), Vec3(1, 4, 110));
	Box(s, "wall right", Vec3(30, 2, 0), Vec3(1, 4, 110));
	Box(s, "wall near", Vec3(0, 2, -54), Vec3(60, 4, 1));
	Box(s, "wall far", Vec3(0, 2, 54), Vec3(60, 4, 1));
	for (float end : { -1.0f, 1.0f }) {
		Box(s, "post", Vec3(-3.7f, 1.2f, end * 48.5f), Vec3(0.1f, 2.4f, 0.1f));
		Box(s, "post", Vec3(3.7f, 1.2f, end * 48.5f), Vec3(0.1f, 2.4f, 0.1f));
		Box(s, "bar", Vec3(0, 2.45f, end * 48.5f), Vec3(7.5f, 0.1f, 0.1f));
		Box(s, "net", Vec3(0, 1.2f, end * 49.5f), Vec3(7.5f, 2.4f, 0.1f));
		Box(s, "goal mouth", Vec3(0, 1.2f, end * 49.0f), Vec3(7.3f, 2.4f, 0.8f), true);
		Box(s, "corner left", Vec3(-15, 1, end * 48.5f), Vec3(22, 2, 1), true);
		Box(s, "corner right", Vec3(15, 1, end * 48.5f), Vec3(22, 2, 1), true);
		Box(s, "keeper area", Vec3(0, 1, end * 44.0f), Vec3(12, 2, 8), true);
		Box(s, "shoot area", Vec3(0, 1, end * 40.0f), Vec3(20, 2, 14), true);
		Box(s, "dive left", Vec3(-2.5f, 1, end * 46.0f), Vec3(2.5f, 2, 3), true);
		Box(s, "dive right", Vec3(2.5f, 1, end * 46.0f), Vec3(2.5f, 2, 3), true);
		Box(s, "dive up", Vec3(0, 2, end * 46.0f), Vec3(2.5f, 1, 3), true);
		Box(s, "recorder", Vec3(0, 2, end * 38.0f), Vec3(26, 4, 20), true);
	}
	Box(s, "touch line left", Vec3(-26.5f, 1, 0), Vec3(1, 2, 96), true);
	Box(s, "touch line right", Vec3(26.5f, 1, 0), Vec3(1, 2, 96), true);
	Box(s, "referee zone", Vec3(0, 1, 0), Vec3(50, 2, 30), true);
	for (int i = 0; i < 10; ++i) {
		GameObject &f = s.CreateObject("player");
		f.GetTransform().SetPosition(Vec3(-20.0f + 4.5f * i, 0.0f, (i % 2 ? 1.0f : -1.0f) * (5.0f + i)));
		f.AddComponent<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
		Rigidbody &rb = f.AddComponent<Rigidbody>();
		rb.SetKinematic(true);
		figures.push_back(&f);
	}
	GameObject &ball = s.CreateObject("soccer_ball");
	ball.GetTransform().SetPosition(Vec3(0, 0.11f, 0));
	ball.AddComponent<SphereCollider>(0.11f);
	Rigidbody &rb = ball.AddComponent<Rigidbody>();
	rb.SetMass(4.5f);
	rb.SetDrag(0.5f);
	rb.SetContinuousCollision(true);
	rb.SetVelocity(Vec3(3, 0, 8));
}

// One fixed step of the match: figures run (moved through their transforms), the ball rolls.
void BM_PhysicsMatchStep(benchmark::State &state) {
	Log::SetConsoleEnabled(false);
	Engine e;
	PhysicsWorld &world = e.AddService<PhysicsWorld>();
	std::vector<GameObject *> figures;
	SceneManager::Register("bench-pitch", 910, [&](Scene &s) { BuildPitch(s, figures); });
	e.StartScene("bench-pitch");
	e.Frame(0.0f);
	float t = 0.0f;
	for (auto _ : state) {
		t += 0.02f;
		for (size_t i = 0; i < figures.size(); ++i) {
			Transform &ft = figures[i]->GetTransform();
			const float a = t * 0.5f + static_cast<float>(i);
			ft.SetPosition(Vec3(-20.0f + 4.5f * i + 3.0f * std::sin(a), 0.0f, 10.0f * std::cos(a)));
		}
		world.FixedStep(0.02f);
	}
}
BENCHMARK(BM_PhysicsMatchStep)->Unit(benchmark::kMicrosecond);

// Ten outfield players and keepers in a scene, each playing and looking at the ball.
std::vector<FigureRig *> BuildTenRigs(Scene &s) {
	std::vector<FigureRig *> rigs;
	GameObject &ball = s.CreateObject("ball");
	const char *states[] = { "Run", "Idle", "Idle2", "pase", "tackle1" };
	for (int i = 0; i < 10; ++i) {
		GameObject &f = s.CreateObject("player");
		f.GetTransform().SetPosition(Vec3(2.0f * i, 0, 0));
		const bool keeper = i >= 8;
		rigs.push_back(&FigureRig::Create(f, looks::GetAnimationSet(keeper ? looks::FigureKind::MatchKeeper : looks::FigureKind::OutfieldPlayer)));
		Animator &a = *f.GetComponent<Animator>();
		a.Play(keeper ? "gk_idle" : states[i % 5]);
		a.SetFloat("forward", 0.7f);
		HeadLook &look = f.AddComponent<HeadLook>();
		look.target = &ball.GetTransform();
		look.isLooking = true;
	}
	return rigs;
}

// One frame of animation for the ten outfield players and keepers: advance, pose, head-look, as a
// headless match has it: no bone is read, so none is filled in.
void BM_PoseTenRigs(benchmark::State &state) {
	Log::SetConsoleEnabled(false);
	Engine e;
	AnimatorService &anim = e.AddService<AnimatorService>();
	SceneManager::Register("bench-rigs", 911, [&](Scene &s) { BuildTenRigs(s); });
	e.StartScene("bench-rigs");
	e.Frame(1.0f / 60.0f);
	for (auto _ : state) {
		anim.Animate(1.0f / 60.0f);
	}
}
BENCHMARK(BM_PoseTenRigs)->Unit(benchmark::kMicrosecond);

// The same with every bone filled in afterwards, as drawing the figures reads them all.
void BM_PoseTenRigsEveryBone(benchmark::State &state) {
	Log::SetConsoleEnabled(false);
	Engine e;
	AnimatorService &anim = e.AddService<AnimatorService>();
	std::vector<FigureRig *> rigs;
	SceneManager::Register("bench-rigs-drawn", 912, [&](Scene &s) { rigs = BuildTenRigs(s); });
	e.StartScene("bench-rigs-drawn");
	e.Frame(1.0f / 60.0f);
	for (auto _ : state) {
		anim.Animate(1.0f / 60.0f);
		for (FigureRig *r : rigs) {
			r->SettleBones();
		}
	}
}
BENCHMARK(BM_PoseTenRigsEveryBone)->Unit(benchmark::kMicrosecond);

} // namespace
