#pragma once
// TurnReset: what hands the shoot-out from one kick to the next once a kick is judged:
// AutoResetAfterShootFinish waits resetAfter seconds, DemoShoot shows the switch effect and puts
// ball, slow motion, keeper, judge and cameras back (the judge then switches roles or ends the
// shoot-out), and RunAfter runs such a delayed task on an object of its own, cancelled as a whole
// when the ball is back on the spot.

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace penalty {

// A delayed task bound to an owner object.
class RunAfter : public engine::Component {
public:
	engine::GameObject *	_owner = nullptr;
	std::function<void()>	_task;

	static RunAfter &		runAfter(engine::GameObject &owner, std::function<void()> task, float delay);
	static void				removeTasks(engine::GameObject &owner);
	static void				removeTask(engine::GameObject &owner, engine::GameObject &taskObject);
	static int				PendingTasks(const engine::GameObject &owner);
	static void				ResetStatics();

	void					_runTask();

protected:
	void					OnDestroy() override;
};

class AutoResetAfterShootFinish : public engine::Component {
public:
	float					resetAfter = 1.5f;			// scene
	bool					RandomNewPos = false;

	void					OnShootFinished(bool isGoal, int area);
	void					OnNewTurn();

protected:
	void					Start() override;
	void					OnDestroy() override;

private:
	int						finishSubscription = 0;
	int						turnSubscription = 0;
};

class DemoShoot : public engine::Component {
public:
	static constexpr float	kResetDelay = 0.75f;
	static constexpr float	kSpotX = 0.201f;
	static constexpr float	kSpotZ = -15.24f;

	static inline DemoShoot *share = nullptr;

	bool					_isWallKick = false;		// scene: no wall in this shoot-out
	int						initialGKLevel = 6;			// scene: the computer keeper's level

	void					Reset(bool shouldRandomNewPos);
	void					DelayedReset();
	void					OnClick_NewTurnRandomPosition() { Reset(true); }
	void					OnClick_NewTurnSamePosition() { Reset(false); }
	void					SetIsWallKick(bool on) { _isWallKick = on; }

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;
};

} // namespace penalty
