// The soak's books: a match whose result reached the career exactly balances; any figure off by
// one is named.

#include "app/soak/CareerBooks.h"
#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using career::GameValues;
using soak::CareerBooks;
using soak::MatchEnd;

// A 2-1 win of a five-minute match, as the game books it.
MatchEnd TwoOne() {
	MatchEnd end;
	end.storedPlayer = end.goalEventsPlayer = end.runningPlayer = 2;
	end.storedOpponent = end.goalEventsOpponent = end.runningOpponent = 1;
	end.halftimeAt = 135.01f;
	end.fulltimeAt = 270.01f;
	return end;
}

void BookTwoOne() {
	GameValues::TotalMatchesStarted += 1;
	GameValues::TotalMatchWon += 1;
	GameValues::TotalGoalsMade += 2;
	GameValues::TotalGoalsRecieved += 1;
	GameValues::PlayerMoney += CareerBooks::RewardFor(2, 1);
}

class CareerBooksTest : public ::testing::Test {
protected:
	void				SetUp() override {
							engine::Log::SetConsoleEnabled(false);
							engine::SettingsStore::Reset();
							GameValues::ResetStatics();
							GameValues::LoadValues();
						}
	void				TearDown() override {
							engine::SettingsStore::Reset();
							GameValues::ResetStatics();
						}
};

TEST_F(CareerBooksTest, NamesEveryFigureThatDoesNotBalance) {
	struct Case {
		const char *	what;
		std::function<void(MatchEnd &)> spoil;
		const char *	found;			// nullptr: the books balance
	};
	const Case cases[] = {
		{ "a match booked exactly", [](MatchEnd &) {}, nullptr },
		{ "reward not paid", [](MatchEnd &) { GameValues::PlayerMoney -= CareerBooks::RewardFor(2, 1); }, "money" },
		{ "goal missing from the career", [](MatchEnd &) { GameValues::TotalGoalsMade -= 1; }, "goals made" },
		{ "win counted twice", [](MatchEnd &) { GameValues::TotalMatchWon += 1; }, "matches won" },
		{ "goal event never stored", [](MatchEnd &e) { e.goalEventsPlayer = 3; }, "score_player" },
		{ "display behind the store", [](MatchEnd &e) { e.runningOpponent = 0; }, "running score (computer)" },
		{ "full time late", [](MatchEnd &e) { e.fulltimeAt = 273.0f; }, "full time called at 273" },
		{ "half time never", [](MatchEnd &e) { e.halftimeAt = -1.0f; }, "half time" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		CareerBooks books;
		books.Open();
		BookTwoOne();
		MatchEnd end = TwoOne();
		c.spoil(end);
		GameValues::Save();		// as the full-time panel saves the career
		const std::vector<std::string> faults = books.Close(end);
		if (!c.found) {
			EXPECT_TRUE(faults.empty()) << faults.front();
			continue;
		}
		ASSERT_EQ(faults.size(), 1u);
		EXPECT_NE(faults.front().find(c.found), std::string::npos) << faults.front();
	}
}

TEST_F(CareerBooksTest, AStoreThatLosesTheCareerIsCaught) {
	CareerBooks books;
	books.Open();
	BookTwoOne();
	// Whatever the next menu loads must be the career in memory: one not saved after the match is
	// lost to the next menu.
	const std::vector<std::string> faults = books.Close(TwoOne());
	ASSERT_EQ(faults.size(), 1u);
	EXPECT_NE(faults.front().find("differs from memory"), std::string::npos) << faults.front();
}

} // namespace
