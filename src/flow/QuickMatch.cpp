/*
 * Starts a quick match in a fixed order: the drawn opponent goes into the start flags, and the
 * scene load comes last, once they are set.
 */
#include "flow/QuickMatch.h"

#include "career/GameValues.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"

namespace flow {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

int DrawOpponent(int userTeam) {
	int opponent = engine::Random::Range(0, career::kTeamCount);
	// Redrawing on a clash keeps the other teams equally likely: for user team 5, a drawn 5 is
	// thrown away. A userTeam outside the drawn range never clashes, so the first draw stands.
	while (opponent == userTeam) {
		opponent = engine::Random::Range(0, career::kTeamCount);
	}
	return opponent;
}

void SetQuickMatchFlags(int opponent) {
	SettingsStore::SetInt(keys::flag_oplayer_no, opponent);
	SettingsStore::SetInt(keys::is_match_start, 1);
	SettingsStore::SetInt(keys::is_Quickmatch, 1);
	career::SetSecondHalf(false);
	GameValues::IsTournamentMatch = 0;
}

void StartQuickMatch() {
	SetQuickMatchFlags(DrawOpponent(GameValues::SelectedTeam));
	engine::SceneManager::Load("GamePlay");
}

} // namespace flow
