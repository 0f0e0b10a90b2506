/*
 * Empties what the shoot-out keeps in static storage, at two depths. ResetShares drops the scene's
 * instance pointers and the pending tasks but leaves event listeners subscribed. ResetStatics
 * first removes the listeners and then calls ResetShares, so a fresh run starts with neither.
 */
#include "penalty/PenaltyStatics.h"

#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/PaneltyGamePlay.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/TurnReset.h"
#include "penalty/keeper/BallTarget.h"
#include "penalty/keeper/GoalKeeper.h"
#include "penalty/keeper/GoalKeeperClone.h"
#include "penalty/keeper/GoalKeeperHorizontalFly.h"
#include "penalty/keeper/GoalKeeperLevel.h"
#include "penalty/sound/SoundManager.h"

namespace penalty {

// The scene's shared instances: gone with their scene.
void ResetShares() {
	// These assignments only forget the instances; nothing is destroyed here, so ownership stays
	// where it was.
	Shoot::share = nullptr;
	ShootAI::shareAI = nullptr;
	GoalDetermine::share = nullptr;
	PaneltyGamePlay::instance = nullptr;
	CameraManager::share = nullptr;
	SlowMotion::share = nullptr;
	DemoShoot::share = nullptr;
	BallTarget::share = nullptr;
	GoalKeeper::share = nullptr;
	GoalKeeperHorizontalFly::share = nullptr;
	GoalKeeperLevel::share = nullptr;
	SoundManager::share = nullptr;
	GoalKeeperClone::share = nullptr;
	RunAfter::ResetStatics();
}

void ResetStatics() {
	// The list holds pointers so that Clear reaches the events themselves; a list of values would
	// empty copies.
	for (engine::Event<> *e : { &Shoot::EventShoot, &Shoot::EventDidPrepareNewTurn, &GoalKeeper::EventBallHitGK,
								&CameraManager::EventReset, &CameraManager::EventBeginIntroMovement, &CameraManager::EventEndIntroMovement }) {
		e->Clear();
	}
	for (engine::Event<float> *e : { &Shoot::EventChangeSpeedZ, &Shoot::EventChangeBallZ, &Shoot::EventChangeBallX,
									 &Shoot::EventChangeBallLimit, &ShootAI::EventChangeCurveRange, &GoalKeeperHorizontalFly::EventChangeFlyDistance }) {
		e->Clear();
	}
	// EventOnCollisionEnter passes a contact and EventFinishShoot a bool with an Area, so neither
	// fits the typed lists above.
	Shoot::EventOnCollisionEnter.Clear();
	GoalDetermine::EventFinishShoot.Clear();
	GoalKeeperHorizontalFly::EventChangeIsAIControl.Clear();
	GoalKeeperLevel::EventChangeLevel.Clear();
	SoundManager::EventRecheckAllSound.Clear();
	ResetShares();
}

} // namespace penalty
