#include "tournament/TournamentManager.h"

#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "looks/TeamTable.h"
#include "tournament/TournamentProgress.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tournament {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

void TournamentManager::Start() { ChangeColor(0); }

void TournamentManager::SetupGroups() {
	if (cancelChallenge) {
		cancelChallenge();		// a tournament match must not count as a challenge
	}
	const int user = GameValues::SelectedTeam;
	Draw draw = StoredDraw();
	if (!Running() || !DrawFits(draw, user)) {
		// A new tournament, or a stored one that no longer belongs to the team (a damaged store):
		// drawn afresh and kept in memory until its first match saves it.
		if (Running()) {
			End();
		}
		SettingsStore::SetInt(keys::flag_Tplayer_no, user);
		draw = DrawTournament(user);
		StoreDraw(draw);
	}
	for (int tab = 0; tab < kShownGroups; ++tab) {
		AssignGroups(tab + 1, draw.tabs[tab]);
	}
	UpdateMatchStatus(0);
}

void TournamentManager::UpdateMatchStatus(int groupId) {
	if (groupId >= 0 && groupId < kShownGroups) {
		const Group &shown = Groups[static_cast<size_t>(PlayGroup[static_cast<size_t>(groupId)])];
		for (int row = 0; row < kRows; ++row) {
			ShowTeam(Flag[row], Name[row], shown[row]);
		}
		ChangeColor(groupId);
		shownTab = groupId;
	}
	ShowCounts();
}

// The table shows what the tournament knows: the user's wins (a draw or a loss replays the same
// opponent, so the stage counts wins only) and the opponents beaten; every other team reads 0,
// and so does every team before the first win.
void TournamentManager::ShowCounts() {
	const int stage = std::clamp(Running() ? GameValues::TournamentStage : 0, 0, career::kTournamentOpponents);
	const bool userGroup = shownTab == 0;
	const Group &shown = Groups[static_cast<size_t>(PlayGroup[static_cast<size_t>(shownTab)])];
	for (int row = 0; row < kRows; ++row) {
		int matches = 0, wins = 0, losses = 0;
		if (userGroup && stage > 0) {
			const int team = shown[static_cast<size_t>(row)];
			const auto &beaten = GameValues::GroupOpponentID;
			if (team == GameValues::SelectedTeam) {
				matches = wins = stage;
			} else if (std::find(beaten.begin(), beaten.begin() + stage, team) != beaten.begin() + stage) {
				matches = losses = 1;
			}
		}
		const size_t r = static_cast<size_t>(row);
		for (auto [label, value] : { std::pair{ Matches[r], matches }, std::pair{ Win[r], wins }, std::pair{ Lose[r], losses },
									 std::pair{ Points[r], 3 * wins } }) {
			if (label) {
				label->SetText(std::to_string(value));
			}
		}
	}
}

void TournamentManager::ChangeColor(int id) {
	for (int tab = 0; tab < kShownGroups; ++tab) {
		if (engine::Image *button = GroupButtons[static_cast<size_t>(tab)]) {
			button->color = tab == id ? SelectedColor : engine::colors::White;
		}
	}
}

void TournamentManager::AssignGroups(int groupNumber, int groupValue) {
	if (groupNumber >= 1 && groupNumber <= kShownGroups && groupValue >= 0 && groupValue < career::kGroupCount) {
		PlayGroup[static_cast<size_t>(groupNumber - 1)] = groupValue;
	}
}

void TournamentManager::OpenTournamentMatchScreen() {
	const int user = GameValues::SelectedTeam;
	const int opponent = NextOpponent();
	ShowTeam(PlayerFlag, PlayerName, user);
	ShowTeam(OpponentFlag, OpponentName, opponent);
	if (PlayerStrength) {
		PlayerStrength->SetFillAmount(Strength(user));
	}
	if (OpponentStrength) {
		OpponentStrength->SetFillAmount(Strength(opponent));
	}
}

void TournamentManager::StartNewTournament() {
	const int opponent = NextOpponent();
	if (opponent < 0) {
		return;			// no opponent left: nothing to start (the panel offers none)
	}
	SettingsStore::SetInt(keys::is_match_start, 1);
	career::SetSecondHalf(false);
	SettingsStore::SetInt(keys::flag_oplayer_no, opponent);
	// A tournament match is no quick match: the full-time panel offers its own buttons.
	SettingsStore::SetInt(keys::is_Quickmatch, 0);
	GameValues::TournamentStatus = 1;
	GameValues::IsTournamentMatch = 1;
	GameValues::Save();
	if (startMatch) {
		startMatch();
	}
}

float TournamentManager::Strength(int team) {
	if (team < 0 || team >= career::kTeamCount) {
		return 0.0f;
	}
	const size_t t = static_cast<size_t>(team);
	const int sum = GameValues::Speed[t] + GameValues::Attack[t] + GameValues::Power[t];
	return std::clamp(static_cast<float>(sum) / 300.0f, 0.0f, 1.0f);
}

void TournamentManager::ShowTeam(engine::Image *flag, engine::Label *name, int team) const {
	if (flag) {
		flag->sprite = looks::FlagSprite(team);
	}
	if (name) {
		name->SetText(std::string(looks::TeamName(team)));
	}
}

} // namespace tournament
