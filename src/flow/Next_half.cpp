#include "flow/Next_half.h"

#include "career/Challenges.h"
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "flow/ScreenFill.h"
#include "match/Score.h"
#include "sound/Sound_Manager.h"
#include "tournament/ClassicTournament.h"
#include "tournament/TournamentProgress.h"

namespace flow {

using namespace match;

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;
using flow::Entry;
using flow::ShowPicture;
using flow::ShowKey;
using flow::ShowTeamName;
using flow::ShowText;
using flow::TeamNameArg;
using flow::Switch;
using flow::OpponentTeam;
using flow::UserTeam;

static_assert(Next_half::kLastChallenge + 1 == career::kChallengeCount);


const std::string &Next_half::NameOf(int team) const { return Entry(country, team); }

// The panel fills its team display the first time it is shown.
void Next_half::OnEnable() {
	if (!shown) {
		shown = true;
		engine::CheckWiring(*this, "Next_half", { { "flage", flage }, { "country", country } });
		ShowTeams();
	}
}

void Next_half::ShowTeams() {
	ShowPicture(Player_flage, Entry(flage, UserTeam()));
	ShowPicture(oplayer_flage, Entry(flage, OpponentTeam()));
	ShowTeamName(player_text, NameOf(UserTeam()));
	ShowTeamName(oplayer_text, NameOf(OpponentTeam()));
	ShowText(Score_player, std::to_string(SettingsStore::GetInt(keys::score_player)));
	ShowText(Score_oponent, std::to_string(SettingsStore::GetInt(keys::score_opponent)));
}

void Next_half::manage_window() {
	winner();
	if (SettingsStore::GetInt(keys::is_Quickmatch) == 1) {
		Switch(replay_btn, true);
		Switch(next_btn, false);
	}
}

void Next_half::winner() {
	const int p = SettingsStore::GetInt(keys::score_player);
	const int o = SettingsStore::GetInt(keys::score_opponent);
	tournament::ClassicFullTime(p > o);
	if (p > o) {
		tournament::RecordWin();
		GameValues::Add(GameValues::TotalMatchWon, 1);
		Reward(kWinReward);
		ShowKey(text_status, "result.won", { TeamNameArg(NameOf(UserTeam())) });
		Celebrate(true);
	} else if (p < o) {
		ShowKey(text_status, "result.won", { TeamNameArg(NameOf(OpponentTeam())) });
		Celebrate(false);
		GameValues::Add(GameValues::TotalMatchLose, 1);
		Reward(kLossReward);
	} else {
		ShowKey(text_status, "result.draw");
		Reward(kDrawReward);
	}
	ShowText(Text_Goal_player, std::to_string(Score::Goal_player));
	ShowText(Text_Goal_oplayer, std::to_string(Score::Goal_oplayer));
	// A team never has fewer shots than goals.
	Score::Total_Shoot_Player = std::max(Score::Total_Shoot_Player, Score::Goal_player);
	Score::Total_Shoot_OPlayer = std::max(Score::Total_Shoot_OPlayer, Score::Goal_oplayer);
	CloseTheBooks();
}

void Next_half::ChallangeComplete(bool isPlayerWon) {
	if (isPlayerWon) {
		career::OpenNextChallange();
		ShowKey(text_status, "result.challenge_complete");
		Celebrate(true);
		Reward(kWinReward);
	} else {
		ShowKey(text_status, "result.challenge_failed");
		Celebrate(false);
		Reward(kLossReward);
	}
	CloseTheBooks();
	// The verdict stands: the match stops behind the panel as at full time, so no goal after it
	// reaches the career or the stored score.
	engine::Time::SetScale(0.0f);
}

// A paid match is over for good: the store says the next load of the match scene starts a new
// match, in the same commit as the reward, so a run that ends on this panel (the window closed, the
// process killed) never plays the match on or pays it twice.
void Next_half::CloseTheBooks() {
	SettingsStore::SetInt(keys::is_match_start, 1);
	GameValues::Save();
}

void Next_half::Reward(int amount) {
	ShowKey(RewardText, "result.reward", { std::to_string(amount) });
	GameValues::Add(GameValues::PlayerMoney, amount);
}

void Next_half::Celebrate(bool won) {
	Switch(won ? WinEffect : FailEffect, true);
	if (sound::Sound_Manager *sound = sound::Sound_Manager::instance) {
		if (won) {
			sound->PlayMatchWin();
		} else {
			sound->PlayMatchLose();
		}
	}
}

} // namespace flow
