#pragma once
// StoreAudit: what a crash trial finds in a career's store after the game was killed: the file
// passes SQLite's integrity check, every row holds the kind it names, it opens as the game opens
// it, and the career loads with nothing to repair; then whether its books are ones a run could
// have left (KilledBooks) and whether a further match adds exactly itself.

#include "app/soak/CareerBooks.h"

#include <filesystem>
#include <string>
#include <vector>

namespace soak {

// What a store holds of the career and of the match it last saw.
struct StoredCareer {
	CareerFigures		figures;
	int					scorePlayer = 0;		// "score_player" of the match in progress or the last one
	int					scoreOpponent = 0;
	int					matchStart = 1;			// "is_match_start": 1 when no match is in progress (absent: 1)
};

// The faults found in the store of `dataDir`, none when it is sound; `found` gets what it holds.
// The file is left as it was: the game's own reading of it runs on a copy.
std::vector<std::string> AuditStore(const std::filesystem::path &dataDir, StoredCareer &found);

// The career a new player starts with.
CareerFigures			FreshCareer();

// The books a killed run may leave: the career of the last finished match, plus at most the part
// of the next match already committed: its start, with its goals so far (the score and the goal
// counts move in one commit), and perhaps its full-time payment (the money and the result's count
// moved by that score, with no match left in progress). Every other state is a fault.
std::vector<std::string> CheckKilledBooks(const CareerFigures &lastFinished, const StoredCareer &now);

// A further match played on a store adds exactly itself: one match started, its goals, its reward
// and its result; the store holds what the run reported, and no match in progress.
std::vector<std::string> CheckFurtherMatch(const StoredCareer &before, int scorePlayer, int scoreOpponent,
										   const CareerFigures &reported, const StoredCareer &after);

} // namespace soak
