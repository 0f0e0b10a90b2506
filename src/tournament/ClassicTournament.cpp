/*
 * Keeps a small four-stage tournament entirely in the settings store, so its state survives
 * between matches without any variable here. A drawn set of opponents is passed to StartClassic,
 * which stores it; the readers then check the range of the stage, team and opponents they fetch.
 * Full time either advances the stored stage or closes the tournament.
 */
#include "tournament/ClassicTournament.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "looks/TeamTable.h"

#include <algorithm>
#include <string>

namespace tournament {

using engine::SettingsStore;
namespace keys = career::keys;

namespace {

std::string GroupKey(int stage) { return std::string(keys::group_t_) + std::to_string(stage); }

bool IsTeam(int team) { return team >= 0 && team < looks::kTeamCount; }

} // namespace

// The loop ends because at most four of the ten pool teams are ever excluded: the user's and three
// earlier draws. With user 5 and a first draw of 7, stage 1 gets 0 and the last two are random
// teams other than 5, 7 and 0.
ClassicOpponents DrawClassic(int userTeam) {
	ClassicOpponents drawn{};
	// Searches only the first upTo entries; the rest are still zero and would make team 0 look
	// taken.
	auto taken = [&](int team, int upTo) { return team == userTeam || std::find(drawn.begin(), drawn.begin() + upTo, team) != drawn.begin() + upTo; };
	for (int i = 0; i < kClassicStages; ++i) {
		int team = i > 0 && !taken(0, i) ? 0 : engine::Random::Range(0, kClassicPool);
		while (taken(team, i)) {
			team = engine::Random::Range(0, kClassicPool);
		}
		drawn[static_cast<size_t>(i)] = team;
	}
	return drawn;
}

void StartClassic(int userTeam, const ClassicOpponents &opponents) {
	SettingsStore::SetInt(keys::flag_Tplayer_no, userTeam);
	for (int i = 0; i < kClassicStages; ++i) {
		SettingsStore::SetInt(GroupKey(i), opponents[static_cast<size_t>(i)]);
	}
	SettingsStore::SetInt(keys::is_tounament_team_set, 1);
	SettingsStore::SetInt(keys::tounament_status, 0);
	SettingsStore::SetInt(keys::flag_oplayer_no, opponents[0]);
}

bool ClassicDrawn() { return SettingsStore::GetInt(keys::is_tounament_team_set) == 1; }

int ClassicStage() {
	const int stage = SettingsStore::GetInt(keys::tounament_status);
	return stage >= 0 && stage < kClassicStages ? stage : 0;
}

int ClassicOpponent(int stage) {
	if (stage < 0 || stage >= kClassicStages) {
		return -1;
	}
	const int team = SettingsStore::GetInt(GroupKey(stage), -1);
	return IsTeam(team) ? team : -1;
}

int ClassicTeam() {
	const int team = SettingsStore::GetInt(keys::flag_Tplayer_no, -1);
	return IsTeam(team) ? team : -1;
}

// Only a match the classic menu started as a tournament match counts: a quick match or a match of
// the main tournament played after it (its flag left behind by an abandoned match) does not.
void ClassicFullTime(bool won) {
	if (SettingsStore::GetInt(keys::is_tournament) != kClassicMatchFlag) {
		return;
	}
	// Cleared before the checks below, so one match cannot be counted twice.
	SettingsStore::SetInt(keys::is_tournament, 0);
	const bool counts = ClassicDrawn() && SettingsStore::GetInt(keys::is_Quickmatch) == 0 && career::GameValues::IsTournamentMatch != 1;
	if (won && counts) {
		const int next = ClassicStage() + 1;
		// Stages run 0 to 3: a win at stage 2 stores 3, a win at stage 3 gives 4 and ends the
		// tournament.
		if (next < kClassicStages) {
			SettingsStore::SetInt(keys::tounament_status, next);
			// A damaged stored opponent reads -1, which becomes team 0 here.
			SettingsStore::SetInt(keys::flag_oplayer_no, std::max(0, ClassicOpponent(next)));
		} else {
			EndClassic();
		}
	}
}

void EndClassic() {
	SettingsStore::SetInt(keys::is_tounament_team_set, 0);
	SettingsStore::SetInt(keys::tounament_status, 0);
}

} // namespace tournament
