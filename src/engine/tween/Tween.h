#pragma once
// Tween: a value animated over time with an easing curve, and the factories that make them.
//
// A tween is made by one of the Tweens factories and configured by chaining on the returned
// reference right away (keep its Id() to reach it later; the reference dies with the tween):
//     Tweens::Scale(t, Vec3(1), 0.5f).SetEase(Ease::InOutBounce).SetIgnoreTimeScale(true)
//         .OnComplete([] { ... });
// Timing: a tween is advanced by the TweenService at the animation stage of every frame after
// the one it was made in, by game time (stops while the time scale is 0) or by real time
// (SetIgnoreTimeScale). It sets its start value at once when made (after the delay, if any).
// Loops: count 1 plays once, n plays n times, -1 forever; Restart jumps back, Yoyo runs back.
// Tweens on an object's transform (or a UI element) are tied to that object: they die with it.
// Other tweens die when the scene is unloaded unless tied to an object kept across scenes.
// The curves come from tweeny; its tween objects do not fit here (they step in whole
// milliseconds, know nothing of game and real time, and cannot be found by target), so the
// running of tweens is ours.

#include "engine/core/MathUtil.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

using TweenId = uint64_t;
constexpr TweenId		kNoTween = 0;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
	using Apply = std::function<void(float eased)>;	// eased progress 0..1 (may overshoot)

						Tween(TweenId id, float duration, Apply apply);

	Tween &				SetEase(Ease e) { ease = e; return *this; }
	Tween &				SetEase(std::string_view name);		// unknown names keep the current one
	Tween &				SetDelay(float seconds) { delay = seconds; return *this; }
	Tween &				SetLoops(int count, LoopType type = LoopType::Restart) { loops = count; loopType = type; return *this; }
	Tween &				SetIgnoreTimeScale(bool realTime = true) { ignoreTimeScale = realTime; return *this; }
	Tween &				OnStart(std::function<void()> f) { onStart = std::move(f); return *this; }
	Tween &				OnUpdate(std::function<void(float eased)> f) { onUpdate = std::move(f); return *this; }
	Tween &				OnComplete(std::function<void()> f) { onComplete = std::move(f); return *this; }
	// Kill-by-target key (an object, a component, anything the caller names it by).
	Tween &				SetTarget(const void *key) { target = key; return *this; }
	// Ties the tween's life to an object (dies when it is destroyed).
	Tween &				LinkTo(GameObject &object);
	Tween &				SetName(std::string n) { name = std::move(n); return *this; }

	TweenId				Id() const { return id; }
	const std::string &	Name() const { return name; }
	const void *		Target() const { return target; }
	GameObject *		Linked() const { return linked; }
	float				Duration() const { return duration; }
	float				Elapsed() const { return elapsed; }
	bool				IgnoresTimeScale() const { return ignoreTimeScale; }
	bool				Finished() const { return finished; }

	// Advances by dt; true when it has finished (completion already called).
	bool				Advance(float dt);
	// Jumps to the end: the final value and the completion call.
	void				Complete();
	void				Kill() { finished = true; }

private:
	void				Begin();
	void				ApplyAt(float loopTime, int loopIndex);

	TweenId				id;
	float				duration;
	Apply				apply;
	Ease				ease = kDefaultEase;
	float				delay = 0.0f;
	int					loops = 1;
	LoopType			loopType = LoopType::Restart;
	bool				ignoreTimeScale = false;
	std::function<void()> onStart;
	std::function<void(float)> onUpdate;
	std::function<void()> onComplete;
	const void *		target = nullptr;
	GameObject *		linked = nullptr;
	std::string			name;
	float				elapsed = 0.0f;		// including the delay
	bool				begun = false;
	bool				finished = false;
};

// Factories and control of the running tweens.
class Tweens {
public:
	// Values through setters.
	static Tween &		Float(float from, float to, float duration, std::function<void(float)> set);
	static Tween &		Vector2(const Vec2 &from, const Vec2 &to, float duration, std::function<void(const Vec2 &)> set);
	static Tween &		Vector3(const Vec3 &from, const Vec3 &to, float duration, std::function<void(const Vec3 &)> set);
	// Colours are RGBA in 0..1.
	static Tween &		Color(const Vec4 &from, const Vec4 &to, float duration, std::function<void(const Vec4 &)> set);
	// Only time passes: delays and sequencing through OnComplete.
	static Tween &		Delay(float seconds, std::function<void()> done);

	// Transforms (from where they are when the tween is made).
	static Tween &		Move(Transform &t, const Vec3 &to, float duration, bool local = false);
	static Tween &		MoveX(Transform &t, float to, float duration, bool local = false);
	static Tween &		MoveY(Transform &t, float to, float duration, bool local = false);
	static Tween &		MoveZ(Transform &t, float to, float duration, bool local = false);
	static Tween &		Scale(Transform &t, const Vec3 &to, float duration);
	static Tween &		Scale(Transform &t, float uniform, float duration) { return Scale(t, Vec3(uniform), duration); }
	// Local Euler angles, degrees, taking the short way unless the angles say otherwise.
	static Tween &		Rotate(Transform &t, const Vec3 &toEuler, float duration, bool local = true);
	// Along a path (world positions); orientToPath turns the object to face along it.
	static Tween &		MovePath(Transform &t, Path path, float duration, bool orientToPath = false);

	// Control.
	static Tween *		Find(TweenId id);
	static bool			IsRunning(TweenId id);
	static bool			IsTweening(const void *targetOrObject);
	static void			Kill(TweenId id, bool complete = false);
	// Every tween whose target key or linked object is `target`.
	static int			KillTarget(const void *target, bool complete = false);
	static void			KillAll();
	static int			Count();

	// Advances the running tweens (the TweenService calls it).
	static void			Advance(float gameDelta, float realDelta);
	// Scene change: tweens not tied to a kept object go.
	static void			SceneUnloading();

	static Tween &		Add(float duration, Tween::Apply apply);
};

} // namespace engine
