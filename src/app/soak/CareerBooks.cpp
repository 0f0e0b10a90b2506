/*
 * Compares the career before and after one match with what its result should have changed. Open
 * takes the figures beforehand; Close then checks score, clock and career, saves the store,
 * reloads it and compares again. The checks append to one list of faults instead of stopping at
 * the first, so a single call reports every disagreement they find. Open must run before each
 * match, or the differences are measured from an older career.
 */
#include "app/soak/CareerBooks.h"

#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "flow/Next_half.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace soak {

using career::GameValues;

namespace {

// The referee reads the clock once per frame: half and full time fall within a frame of the minute.
constexpr float			kClockTolerance = 0.05f;

void Expect(std::vector<std::string> &faults, const char *what, int expected, int got) {
	if (expected != got) {
		faults.push_back(fmt::format("{}: expected {}, found {}", what, expected, got));
	}
}

} // namespace

// Filled by position: the order here must follow the order of the struct's fields.
CareerFigures CareerFigures::Now() {
	return { GameValues::PlayerMoney, GameValues::TotalMatchesStarted, GameValues::TotalMatchWon,
			 GameValues::TotalMatchLose, GameValues::TotalGoalsMade, GameValues::TotalGoalsRecieved };
}

std::string CareerFigures::ToString() const {
	return fmt::format("money {} started {} won {} lost {} goals {}-{}", money, started, won, lost, goalsMade, goalsReceived);
}

int CareerBooks::RewardFor(int player, int opponent) {
	if (player > opponent) {
		return flow::Next_half::kWinReward;
	}
	return player < opponent ? flow::Next_half::kLossReward : flow::Next_half::kDrawReward;
}

bool CareerBooks::IsMatchReward(int amount) {
	return amount == flow::Next_half::kWinReward || amount == flow::Next_half::kDrawReward || amount == flow::Next_half::kLossReward;
}

void CareerBooks::Open() { before = CareerFigures::Now(); }

// The stored score is the common yardstick: if events and running score both equal it, they equal
// each other.
void CareerBooks::CheckScore(const MatchEnd &end, std::vector<std::string> &faults) {
	Expect(faults, "user's goal events against stored \"score_player\"", end.goalEventsPlayer, end.storedPlayer);
	Expect(faults, "computer's goal events against stored \"score_opponent\"", end.goalEventsOpponent, end.storedOpponent);
	Expect(faults, "running score (user) against stored \"score_player\"", end.storedPlayer, end.runningPlayer);
	Expect(faults, "running score (computer) against stored \"score_opponent\"", end.storedOpponent, end.runningOpponent);
}

void CareerBooks::CheckClock(const MatchEnd &end, std::vector<std::string> &faults) {
	// Seconds of play per match minute, in whole numbers: 5 minutes give 300 / 90 = 3, so half
	// time is due at 135 s and full time at 270 s. One minute would give 0 and is raised to 1.
	const float perMinute = static_cast<float>(std::max(1, end.minutes * 60 / 90));
	const auto check = [&](const char *what, float at, float minute) {
		// A call that never came is -1, which is far outside the tolerance and so is reported too.
		if (std::fabs(at - minute * perMinute) > kClockTolerance) {
			faults.push_back(fmt::format("{} called at {:.3f} s of play, expected {:.1f} s", what, at, minute * perMinute));
		}
	};
	check("half time", end.halftimeAt, 45.0f);
	check("full time", end.fulltimeAt, 90.0f);
}

void CareerBooks::CheckCareer(const MatchEnd &end, const CareerFigures &after, std::vector<std::string> &faults) const {
	const int p = end.storedPlayer;
	const int o = end.storedOpponent;
	// A draw moves neither won nor lost, but still counts as started and pays its own reward.
	Expect(faults, "matches started", before.started + 1, after.started);
	Expect(faults, "matches won", before.won + (p > o ? 1 : 0), after.won);
	Expect(faults, "matches lost", before.lost + (p < o ? 1 : 0), after.lost);
	Expect(faults, "goals made", before.goalsMade + p, after.goalsMade);
	Expect(faults, "goals received", before.goalsReceived + o, after.goalsReceived);
	Expect(faults, "money", before.money + RewardFor(p, o), after.money);
}

std::vector<std::string> CareerBooks::Close(const MatchEnd &end) {
	std::vector<std::string> faults;
	CheckScore(end, faults);
	CheckClock(end, faults);
	// Must be taken before LoadValues, which overwrites the career in memory.
	const CareerFigures inMemory = CareerFigures::Now();
	CheckCareer(end, inMemory, faults);
	// A failed save doesn't end the check: the reload below still runs and shows how the store
	// differs from memory.
	if (!engine::SettingsStore::Save()) {
		faults.push_back("the settings store could not be saved");
	}
	GameValues::LoadValues();
	const CareerFigures stored = CareerFigures::Now();
	if (!(stored == inMemory)) {
		faults.push_back(fmt::format("career reloaded from the store ({}) differs from memory ({})", stored.ToString(), inMemory.ToString()));
	}
	return faults;
}

} // namespace soak
