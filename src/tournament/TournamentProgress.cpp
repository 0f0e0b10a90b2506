/*
 * Moves the career's tournament fields through a draw, its wins and its end. The stage doubles as
 * the number of wins and the index of the next opponent, so advancing it selects the next team.
 * Only the won notice lives outside the career record.
 */
#include "tournament/TournamentProgress.h"

#include "career/GameValues.h"
#include "engine/core/RunStatics.h"

#include <utility>

namespace tournament {

using career::GameValues;

namespace {

bool wonNotice = false;

// Registers the reset so that a notice left untaken does not carry into another run.
const engine::RunStatics::Registrar kProgressStatics{ "TournamentProgress", engine::RunStatics::Lifetime::Run, &ResetStatics };

} // namespace

bool TakeWonNotice() { return std::exchange(wonNotice, false); }

void ResetStatics() { wonNotice = false; }

bool Running() { return GameValues::TournamentStatus != 0; }

Draw StoredDraw() {
	Draw d;
	d.tabs = { GameValues::Group1, GameValues::Group2, GameValues::Group3, GameValues::Group4 };
	d.opponents = GameValues::GroupOpponentID;
	return d;
}

void StoreDraw(const Draw &draw) {
	GameValues::Group1 = draw.tabs[0];
	GameValues::Group2 = draw.tabs[1];
	GameValues::Group3 = draw.tabs[2];
	GameValues::Group4 = draw.tabs[3];
	GameValues::GroupOpponentID = draw.opponents;
}

int NextOpponent() {
	const int stage = GameValues::TournamentStage;
	if (stage < 0 || stage >= career::kTournamentOpponents) {
		return -1;
	}
	return GameValues::GroupOpponentID[static_cast<size_t>(stage)];
}

WinOutcome RecordWin() {
	if (GameValues::TournamentStatus != 1 || GameValues::IsTournamentMatch != 1) {
		return WinOutcome::NotATournamentMatch;
	}
	// From stage 0 the first win gives 1 and opponent 1 is next; the third gives 3, which falls
	// through to the prize.
	GameValues::TournamentStage += 1;
	if (GameValues::TournamentStage < career::kTournamentOpponents) {
		return WinOutcome::NextOpponent;
	}
	GameValues::Add(GameValues::PlayerMoney, kTournamentPrize);
	// Zeroes the status, so a repeated call returns NotATournamentMatch and pays nothing.
	End();
	wonNotice = true;
	return WinOutcome::TournamentWon;
}

void End() {
	GameValues::TournamentStatus = 0;
	GameValues::TournamentStage = 0;
	GameValues::IsTournamentMatch = 0;
}

} // namespace tournament
