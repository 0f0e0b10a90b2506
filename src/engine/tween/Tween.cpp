#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {

// TweenAnchor: rides on an object that tweens are tied to and takes them along when it goes.
class TweenAnchor : public Component {
protected:
	void				OnDestroy() override { Tweens::KillTarget(&Object()); }
};

struct Running {
	std::vector<std::unique_ptr<Tween>> tweens;
	std::vector<bool>	fresh;				// made since the last pass: not advanced yet
	TweenId				nextId = 1;
};

Running &R() {
	static Running r;
	return r;
}

} // namespace

// --- one tween ---

Tween::Tween(TweenId id, float duration, Apply apply) : id(id), duration(std::max(0.0f, duration)), apply(std::move(apply)) {}

Tween &Tween::SetEase(std::string_view easeName) {
	if (const std::optional<Ease> e = EaseFromName(easeName)) {
		ease = *e;
	}
	return *this;
}

Tween &Tween::LinkTo(GameObject &object) {
	linked = &object;
	if (!target) {
		target = &object;
	}
	if (!object.GetComponent<TweenAnchor>()) {
		object.AddComponent<TweenAnchor>();
	}
	return *this;
}

void Tween::Begin() {
	begun = true;
	if (onStart) {
		onStart();
	}
}

void Tween::ApplyAt(float loopTime, int loopIndex) {
	float p = duration > 0.0f ? math::Clamp01(loopTime / duration) : 1.0f;
	if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
		p = 1.0f - p;
	}
	const float eased = Evaluate(ease, p);
	if (apply) {
		apply(eased);
	}
	if (onUpdate && !finished) {
		onUpdate(eased);
	}
}

bool Tween::Advance(float dt) {
	if (finished) {
		return true;
	}
	elapsed += std::max(0.0f, dt);
	if (!begun) {
		if (elapsed < delay) {
			return false;
		}
		Begin();
		if (finished) {
			return true;		// killed by its own start handler
		}
	}
	const float active = elapsed - delay;
	const float total = loops < 0 ? std::numeric_limits<float>::infinity() : duration * std::max(1, loops);
	// Frame times summed in float fall a hair short of round totals (5 x 0.02 < 0.1).
	if (active >= total - 1e-5f || (duration <= 0.0f && loops >= 0)) {
		Complete();
		return true;
	}
	if (duration <= 0.0f) {
		ApplyAt(0.0f, 0);		// an endless zero-length tween only holds its value
		return false;
	}
	const int loopIndex = static_cast<int>(active / duration);
	ApplyAt(active - loopIndex * duration, loopIndex);
	return finished;
}

void Tween::Complete() {
	if (finished) {
		return;
	}
	if (!begun) {
		Begin();
	}
	// A yoyo that ran an even number of legs ends where it started.
	const int count = std::max(1, loops);
	const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && count % 2 == 0;
	const float end = backAtStart ? 0.0f : 1.0f;
	if (apply) {
		apply(end);
	}
	if (onUpdate) {
		onUpdate(end);
	}
	finished = true;
	if (onComplete) {
		// The handler may start new tweens; take it out first so it cannot run twice.
		auto done = std::move(onComplete);
		onComplete = nullptr;
		done();
	}
}

// --- the running set ---

Tween &Tweens::Add(float duration, Tween::Apply apply) {
	Running &r = R();
	r.tweens.push_back(std::make_unique<Tween>(r.nextId++, duration, std::move(apply)));
	r.fresh.push_back(true);
	return *r.tweens.back();
}

void Tweens::Advance(float gameDelta, float realDelta) {
	Running &r = R();
	// New tweens (even those made by callbacks during this pass) join with a zero step, which
	// starts them and sets their first value.
	for (size_t i = 0; i < r.tweens.size(); ++i) {
		Tween &t = *r.tweens[i];
		if (t.Finished()) {
			continue;
		}
		const bool isFresh = r.fresh[i];
		r.fresh[i] = false;
		const float dt = isFresh ? 0.0f : (t.IgnoresTimeScale() ? realDelta : gameDelta);
		r.tweens[i]->Advance(dt);
	}
	// Finished tweens go; indices of the fresh flags follow the same compaction.
	size_t out = 0;
	for (size_t i = 0; i < r.tweens.size(); ++i) {
		if (!r.tweens[i]->Finished()) {
			r.tweens[out] = std::move(r.tweens[i]);
			r.fresh[out] = r.fresh[i];
			++out;
		}
	}
	r.tweens.resize(out);
	r.fresh.resize(out);
}

Tween *Tweens::Find(TweenId id) {
	for (auto &t : R().tweens) {
		if (t->Id() == id && !t->Finished()) {
			return t.get();
		}
	}
	return nullptr;
}

bool Tweens::IsRunning(TweenId id) { return Find(id) != nullptr; }

bool Tweens::IsTweening(const void *targetOrObject) {
	return std::any_of(R().tweens.begin(), R().tweens.end(), [&](const std::unique_ptr<Tween> &t) {
		return !t->Finished() && (t->Target() == targetOrObject || t->Linked() == targetOrObject);
	});
}

void Tweens::Kill(TweenId id, bool complete) {
	if (Tween *t = Find(id)) {
		if (complete) {
			t->Complete();
		} else {
			t->Kill();
		}
	}
}

int Tweens::KillTarget(const void *target, bool complete) {
	if (!target) {
		return 0;
	}
	int killed = 0;
	// Completion handlers may add tweens: walk by index.
	for (size_t i = 0; i < R().tweens.size(); ++i) {
		Tween &t = *R().tweens[i];
		if (!t.Finished() && (t.Target() == target || t.Linked() == target)) {
			if (complete) {
				t.Complete();
			} else {
				t.Kill();
			}
			++killed;
		}
	}
	return killed;
}

void Tweens::KillAll() {
	for (auto &t : R().tweens) {
		t->Kill();
	}
}

int Tweens::Count() {
	return static_cast<int>(std::count_if(R().tweens.begin(), R().tweens.end(),
										   [](const std::unique_ptr<Tween> &t) { return !t->Finished(); }));
}

void Tweens::SceneUnloading() {
	for (auto &t : R().tweens) {
		// A finished tween may outlive the object it moved until the next purge: not read.
		if (t->Finished()) {
			continue;
		}
		if (!t->Linked() || !t->Linked()->KeptAcrossScenes()) {
			t->Kill();
		}
	}
}

// --- factories ---

Tween &Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
	return Add(duration, [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); });
}

Tween &Tweens::Vector2(const Vec2 &from, const Vec2 &to, float duration, std::function<void(const Vec2 &)> set) {
	return Add(duration, [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); });
}

Tween &Tweens::Vector3(const Vec3 &from, const Vec3 &to, float duration, std::function<void(const Vec3 &)> set) {
	return Add(duration, [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); });
}

Tween &Tweens::Color(const Vec4 &from, const Vec4 &to, float duration, std::function<void(const Vec4 &)> set) {
	// Overshooting curves must not push a colour outside 0..1.
	return Add(duration, [from, to, set = std::move(set)](float p) { set(glm::clamp(from + (to - from) * p, Vec4(0.0f), Vec4(1.0f))); });
}

Tween &Tweens::Delay(float seconds, std::function<void()> done) {
	return Add(seconds, nullptr).SetEase(Ease::Linear).OnComplete(std::move(done));
}

namespace {

// A transform tween that takes its start value when it starts (after any delay).
template <typename Get, typename Set, typename V>
Tween &TransformTween(Transform &t, float duration, V to, Get get, Set set) {
	struct From {
		bool			taken = false;
		V				value{};
	};
	auto from = std::make_shared<From>();
	Tween &tw = Tweens::Add(duration, [&t, from, to, get, set](float p) {
		if (!from->taken) {
			from->value = get(t);
			from->taken = true;
		}
		set(t, from->value + (to - from->value) * p);
	});
	tw.SetTarget(&t).LinkTo(t.Object());
	return tw;
}

} // namespace

Tween &Tweens::Move(Transform &t, const Vec3 &to, float duration, bool local) {
	if (local) {
		return TransformTween(t, duration, to, [](Transform &x) { return x.LocalPosition(); },
							  [](Transform &x, const Vec3 &v) { x.SetLocalPosition(v); });
	}
	return TransformTween(t, duration, to, [](Transform &x) { return x.Position(); },
						  [](Transform &x, const Vec3 &v) { x.SetPosition(v); });
}

namespace {

Tween &MoveAxis(Transform &t, int axis, float to, float duration, bool local) {
	auto get = [axis, local](Transform &x) { return (local ? x.LocalPosition() : x.Position())[axis]; };
	auto set = [axis, local](Transform &x, float v) {
		Vec3 p = local ? x.LocalPosition() : x.Position();
		p[axis] = v;
		if (local) {
			x.SetLocalPosition(p);
		} else {
			x.SetPosition(p);
		}
	};
	return TransformTween(t, duration, to, get, set);
}

} // namespace

Tween &Tweens::MoveX(Transform &t, float to, float duration, bool local) { return MoveAxis(t, 0, to, duration, local); }
Tween &Tweens::MoveY(Transform &t, float to, float duration, bool local) { return MoveAxis(t, 1, to, duration, local); }
Tween &Tweens::MoveZ(Transform &t, float to, float duration, bool local) { return MoveAxis(t, 2, to, duration, local); }

Tween &Tweens::Scale(Transform &t, const Vec3 &to, float duration) {
	return TransformTween(t, duration, to, [](Transform &x) { return x.LocalScale(); },
						  [](Transform &x, const Vec3 &v) { x.SetLocalScale(v); });
}

Tween &Tweens::Rotate(Transform &t, const Vec3 &toEuler, float duration, bool local) {
	// Start angles are taken at the start; each axis then turns by its shortest difference.
	struct From {
		bool			taken = false;
		Vec3			value{};
		Vec3			delta{};
	};
	auto from = std::make_shared<From>();
	Tween &tw = Add(duration, [&t, from, toEuler, local](float p) {
		if (!from->taken) {
			from->value = local ? t.LocalEulerAngles() : t.EulerAngles();
			for (int a = 0; a < 3; ++a) {
				from->delta[a] = math::DeltaAngle(from->value[a], toEuler[a]);
			}
			from->taken = true;
		}
		const Vec3 e = from->value + from->delta * p;
		if (local) {
			t.SetLocalEulerAngles(e);
		} else {
			t.SetEulerAngles(e);
		}
	});
	tw.SetTarget(&t).LinkTo(t.Object());
	return tw;
}

Tween &Tweens::MovePath(Transform &t, Path path, float duration, bool orientToPath) {
	auto shared = std::make_shared<Path>(std::move(path));
	Tween &tw = Add(duration, [&t, shared, orientToPath](float p) {
		t.SetPosition(shared->Evaluate(p));
		if (orientToPath) {
			const Vec3 dir = shared->Tangent(p);
			if (glm::length(dir) > 0.5f) {
				t.SetRotation(math::LookRotation(dir));
			}
		}
	});
	tw.SetTarget(&t).LinkTo(t.Object());
	return tw;
}

} // namespace engine
