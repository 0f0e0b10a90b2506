#pragma once
// Next_half: the half-time and full-time result panels: the two teams and the score, and at full
// time the winner, the reward, the career statistics, the tournament stage and, in a challenge, the
// unlock of the next challenge.
//
// The match state machine switches the panel on (with the game frozen) and, on the full-time
// panel, calls manage_window() at full time or ChallangeComplete() when a challenge is decided.
// The result is taken from the stored score ("score_player", "score_opponent"), not the display.
// A decided challenge stops the match behind its panel as full time does. The panel's buttons lead
// to PauseScript's operations.

#include "engine/core/Component.h"
#include "match/MatchHooks.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
}

namespace flow {

class Next_half : public engine::Component, public match::MatchEndScreen {
public:
	static constexpr int	kWinReward = 50;
	static constexpr int	kDrawReward = 35;
	static constexpr int	kLossReward = 20;
	static constexpr int	kLastChallenge = 9;

	engine::Image *			Player_flage = nullptr;
	engine::Image *			oplayer_flage = nullptr;
	std::vector<std::string> flage;					// scene: flag picture of every team
	engine::Label *			player_text = nullptr;
	engine::Label *			oplayer_text = nullptr;
	engine::Label *			text_status = nullptr;	// result line
	engine::Label *			Text_Goal_player = nullptr;
	engine::Label *			Text_Goal_oplayer = nullptr;
	engine::Label *			RewardText = nullptr;
	engine::Label *			Score_player = nullptr;
	engine::Label *			Score_oponent = nullptr;
	std::vector<std::string> country;				// scene: name of every team
	engine::GameObject *	WinEffect = nullptr;
	engine::GameObject *	FailEffect = nullptr;
	engine::GameObject *	replay_btn = nullptr;	// the full-time panel's restart button
	engine::GameObject *	next_btn = nullptr;		// the full-time panel's next button

	void					manage_window() override;
	void					winner();
	void					ChallangeComplete(bool isPlayerWon) override;

protected:
	void					OnEnable() override;

private:
	void					ShowTeams();
	void					Reward(int amount);
	void					CloseTheBooks();
	void					Celebrate(bool won);
	const std::string &		NameOf(int team) const;

	bool					shown = false;			// the team display is filled once
};

} // namespace flow
