/*
 * Carries the shoot-out from a judged kick to the next one. The finish event queues a RunAfter
 * task, which calls DemoShoot::Reset; that shows the switch effect and, after a second delay,
 * DelayedReset puts each part back. With the default delays this takes 1.5 + 0.75 = 2.25 seconds.
 * Pending tasks are kept in one map by owner, so a new turn or the owner's end can cancel them
 * together.
 */
#include "penalty/TurnReset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperLevel.h"

#include <algorithm>
#include <unordered_map>

namespace penalty {

namespace {

// Owner -> its pending tasks. Entries go with their tasks; a scene change takes every task along.
std::unordered_map<const engine::GameObject *, std::vector<RunAfter *>> &Tasks() {
	static std::unordered_map<const engine::GameObject *, std::vector<RunAfter *>> tasks;
	return tasks;
}

} // namespace

// ---- RunAfter ----

RunAfter &RunAfter::runAfter(engine::GameObject &owner, std::function<void()> task, float delay) {
	engine::GameObject &o = owner.GetScene().CreateObject("RunAfter");
	RunAfter &r = o.AddComponent<RunAfter>();
	r._owner = &owner;
	r._task = std::move(task);
	Tasks()[&owner].push_back(&r);
	r.Invoke("_runTask", delay, [&r] { r._runTask(); });
	return r;
}

void RunAfter::_runTask() {
	// The task is moved out and run last, after this object has left the map and been given up for
	// destruction. The task may thus queue or remove tasks for the same owner, and no member is
	// touched after Destroy.
	std::function<void()> task = std::move(_task);
	_task = nullptr;
	if (_owner) {
		removeTask(*_owner, Object());
	}
	CancelInvoke();
	engine::GameObject::Destroy(&Object());
	if (task) {
		task();
	}
}

void RunAfter::removeTasks(engine::GameObject &owner) {
	auto it = Tasks().find(&owner);
	if (it == Tasks().end()) {
		return;
	}
	// The list leaves the map before the loop, and each task forgets its owner, so an OnDestroy
	// during the loop does not search or change the map.
	const std::vector<RunAfter *> pending = std::move(it->second);
	Tasks().erase(it);
	for (RunAfter *r : pending) {
		r->_owner = nullptr;
		r->CancelInvoke();
		engine::GameObject::Destroy(&r->Object());
	}
}

void RunAfter::removeTask(engine::GameObject &owner, engine::GameObject &taskObject) {
	auto it = Tasks().find(&owner);
	if (it == Tasks().end()) {
		return;
	}
	std::erase_if(it->second, [&](RunAfter *r) { return &r->Object() == &taskObject; });
	// An owner with no tasks left keeps no entry, so the map does not hold on to its pointer.
	if (it->second.empty()) {
		Tasks().erase(it);
	}
}

int RunAfter::PendingTasks(const engine::GameObject &owner) {
	auto it = Tasks().find(&owner);
	return it == Tasks().end() ? 0 : static_cast<int>(it->second.size());
}

// Covers a task object destroyed before its time; after a normal run the entry is already gone and
// this finds nothing.
void RunAfter::OnDestroy() {
	if (_owner) {
		removeTask(*_owner, Object());
	}
}

// Only forgets the entries; it neither cancels the delayed calls nor destroys their objects.
void RunAfter::ResetStatics() { Tasks().clear(); }

// ---- AutoResetAfterShootFinish ----

void AutoResetAfterShootFinish::Start() {
	RandomNewPos = true;
	finishSubscription = GoalDetermine::EventFinishShoot.Subscribe([this](bool isGoal, Area area) { OnShootFinished(isGoal, static_cast<int>(area)); });
	turnSubscription = Shoot::EventDidPrepareNewTurn.Subscribe([this] { OnNewTurn(); });
}

void AutoResetAfterShootFinish::OnDestroy() {
	GoalDetermine::EventFinishShoot.Unsubscribe(finishSubscription);
	Shoot::EventDidPrepareNewTurn.Unsubscribe(turnSubscription);
	RunAfter::removeTasks(Object());
}

void AutoResetAfterShootFinish::OnShootFinished(bool, int) {
	// Copied now, so a later change of the field does not alter the queued reset. DemoShoot is
	// looked up only when the task runs.
	const bool randomNewPos = RandomNewPos;
	RunAfter::runAfter(Object(), [randomNewPos] {
		if (DemoShoot::share) {
			DemoShoot::share->Reset(randomNewPos);
		}
	}, resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() { RunAfter::removeTasks(Object()); }

// ---- DemoShoot ----

namespace {

// The control step first: had the level been set first, restoring the computer's control would
// bring back the level before it, level 0, for the whole shoot-out.
engine::Routine SetStartingLevel(DemoShoot &demo) {
	co_await engine::WaitEndOfFrame();
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->TakeControlAtStart();
	}
	if (GoalKeeperLevel::share) {
		GoalKeeperLevel::share->setLevel(demo.initialGKLevel);
	}
}

} // namespace

void DemoShoot::Awake() { share = this; }

void DemoShoot::Start() { StartRoutine(SetStartingLevel(*this)); }

void DemoShoot::OnDestroy() {
	if (share == this) {
		share = nullptr;
	}
}

void DemoShoot::Reset(bool) {
	PaneltyGamePlay *flow = PaneltyGamePlay::instance;
	// A finished shoot-out stays as it is; with no flow in the scene the reset still goes ahead.
	if (flow && flow->isGameOver) {
		return;
	}
	if (flow && flow->SwitchEffect) {
		flow->SwitchEffect->SetActive(true);
	}
	Invoke("DelayedReset", kResetDelay, [this] { DelayedReset(); });
}

// The ball goes back first because GoalKeeper::reset places the keeper by the ball's position. The
// judge follows the keepers, since it may switch roles or end the shoot-out.
void DemoShoot::DelayedReset() {
	if (ShootAI::shareAI) {
		ShootAI::shareAI->reset(kSpotX, kSpotZ);
	}
	if (SlowMotion::share) {
		SlowMotion::share->reset();
	}
	if (GoalKeeperHorizontalFly::share) {
		GoalKeeperHorizontalFly::share->reset();
	}
	if (GoalKeeper::share) {
		GoalKeeper::share->reset();
	}
	if (GoalDetermine::share) {
		GoalDetermine::share->reset();
	}
	if (CameraManager::share) {
		CameraManager::share->reset();
	}
}

} // namespace penalty
