// ComputerGamePlan: the stance handed to the computer's players.

#include "match/plan/ComputerGamePlan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/InGameState_Script.h"
#include "match/player/Player_Script.h"
#include "match/Tags.h"

namespace match {

void ComputerGamePlan::Start() {
	for (engine::GameObject *o : engine::GameObject::FindGameObjectsWithTag(tags::OponentTeam)) {
		if (Player_Script *player = o->GetComponent<Player_Script>()) {
			// The team is gathered once, so a player tagged after this never receives a plan.
			team.push_back(player);
		}
	}
}

void ComputerGamePlan::Update() {
	if (!inGame) {
		return;
	}
	const Stance next = ChooseStance(inGame->score_visiting - inGame->score_local, inGame->fTotal_timer);
	// The first pass applies even if the choice is BALANCED, the starting value of stance; without
	// the applied flag a level kick-off would leave the players without this plan's values until
	// the stance changed.
	if (!applied || next != stance) {
		Apply(next);
	}
}

void ComputerGamePlan::Apply(Stance next) {
	if (applied) {
		engine::Log::Infof("computer's game plan: {} -> {}", ToString(stance), ToString(next));
	}
	stance = next;
	applied = true;
	for (Player_Script *player : team) {
		player->plan = values.Of(stance);
	}
}

} // namespace match
