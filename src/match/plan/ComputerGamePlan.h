#pragma once
// ComputerGamePlan: hands the computer's outfield players the stance the score and clock call for.
//
// It sits beside the match state machine (InGameState_Script), reads its score and clock each
// frame, and when the stance changes gives every "OponentTeam" player that stance's values. The
// second half is a new scene; its plan starts from the score and clock carried over.
//
// What a scene builder sets before the first frame: inGame, values.

#include "engine/core/Component.h"
#include "match/plan/GamePlan.h"

#include <vector>

namespace match {

class InGameState_Script;
class Player_Script;

class ComputerGamePlan : public engine::Component {
public:
	InGameState_Script *	inGame = nullptr;
	GamePlanValues			values;

	Stance					Current() const { return stance; }

protected:
	void					Start() override;
	void					Update() override;

private:
	void					Apply(Stance next);

	std::vector<Player_Script *> team;
	Stance					stance = Stance::BALANCED;
	bool					applied = false;
};

} // namespace match
