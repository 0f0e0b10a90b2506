// The crash trial's judge: which stores a killed run may leave, and which it may not.

#include "app/soak/StoreAudit.h"
#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/SettingsFile.h"

#include <gtest/gtest.h>

namespace {

using soak::CareerFigures;
using soak::StoredCareer;

// The last finished match left this career: money 585, 3 started, 2 won, 0 lost, goals 5-2.
constexpr CareerFigures kLast{ 585, 3, 2, 0, 5, 2 };

// The last argument is the stored is_match_start flag: 0 while a match is being played, 1 once it
// is over and paid.
StoredCareer Store(CareerFigures f, int player, int opponent, int matchStart) { return { f, player, opponent, matchStart }; }

// The numbers are added to f, not set, and f is a copy, so kLast stays as it is. With(kLast, 20,
// 1, 0, 1, 1, 3) gives money 605, 4 started, 2 won, 1 lost, goals 6-5.
CareerFigures With(CareerFigures f, int money, int started, int won, int lost, int made, int received) {
	f.money += money;
	f.started += started;
	f.won += won;
	f.lost += lost;
	f.goalsMade += made;
	f.goalsReceived += received;
	return f;
}

TEST(KilledBooksTest, OnlyTheLastMatchPlusTheCommittedPartOfTheNextPass) {
	struct Case {
		const char *	what;
		StoredCareer	store;
		const char *	fault;		// nullptr: a state a killed run may leave
	};
	// A store is sound if it equals kLast, or kLast plus one begun match whose goals agree with
	// the stored score. Money and the result may be added only once matchStart is 1: 50 for a win,
	// 35 for a draw, 20 for a loss. So 35 on a 3-2 score is a fault, as that win pays 50.
	const Case cases[] = {
		{ "killed between matches", Store(kLast, 1, 0, 1), nullptr },
		{ "killed in the next match at 0-0", Store(With(kLast, 0, 1, 0, 0, 0, 0), 0, 0, 0), nullptr },
		{ "killed in the next match at 2-1", Store(With(kLast, 0, 1, 0, 0, 2, 1), 2, 1, 0), nullptr },
		{ "killed after the next match was paid, a 1-3 loss", Store(With(kLast, 20, 1, 0, 1, 1, 3), 1, 3, 1), nullptr },
		{ "killed after a paid draw", Store(With(kLast, 35, 1, 0, 0, 2, 2), 2, 2, 1), nullptr },
		{ "a goal counted without its score", Store(With(kLast, 0, 1, 0, 0, 3, 1), 2, 1, 0), "goals made" },
		{ "a match in progress already paid", Store(With(kLast, 50, 1, 1, 0, 2, 1), 2, 1, 0), "money" },
		{ "paid as a draw on a 3-2 score", Store(With(kLast, 35, 1, 0, 0, 3, 2), 3, 2, 1), "money" },
		{ "a finished match paid again", Store(With(kLast, 50, 0, 1, 0, 0, 0), 2, 1, 1), "money" },
		{ "a started match lost from the count", Store(With(kLast, 0, -1, 0, 0, 0, 0), 0, 0, 1), "matches begun" },
		{ "two matches begun", Store(With(kLast, 0, 2, 0, 0, 0, 0), 0, 0, 0), "matches begun" },
		{ "no match begun yet one in progress", Store(kLast, 0, 0, 0), "is_match_start" },
	};
	for (const Case &c : cases) {
		const std::vector<std::string> faults = soak::CheckKilledBooks(kLast, c.store);
		if (!c.fault) {
			EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
			continue;
		}
		// Stops the test here, since front() on an empty list is undefined.
		ASSERT_FALSE(faults.empty()) << c.what;
		// Only the first fault is compared, so the order in which CheckKilledBooks reports
		// matters: a store wrong in several ways must name the expected one first.
		EXPECT_NE(faults.front().find(c.fault), std::string::npos) << c.what << ": " << faults.front();
	}
}

TEST(KilledBooksTest, AFurtherMatchAddsExactlyItself) {
	// The abandoned match stays counted: before holds 585 money, 4 started and goals 6-2. The win
	// on top gives 635 money, 5 started, 3 won and goals 8-3.
	const StoredCareer before = Store(With(kLast, 0, 1, 0, 0, 1, 0), 1, 0, 0);	// a match left in progress
	const CareerFigures after = With(before.figures, 50, 1, 1, 0, 2, 1);			// then a 2-1 win
	EXPECT_TRUE(soak::CheckFurtherMatch(before, 2, 1, after, Store(after, 2, 1, 1)).empty());
	// The store holds 685 where the run's own figures say 635.
	EXPECT_FALSE(soak::CheckFurtherMatch(before, 2, 1, after, Store(With(after, 50, 0, 0, 0, 0, 0), 2, 1, 1)).empty())
		<< "paid twice";
	EXPECT_FALSE(soak::CheckFurtherMatch(before, 2, 1, after, Store(after, 2, 1, 0)).empty()) << "left in progress";
}

class StoreAuditTest : public ::testing::Test {
protected:
	// The store and the career fields are static and outlive each test, so TearDown must clear
	// them or the next test would start from this one's career.
	void				SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void				TearDown() override {
							engine::SettingsStore::Reset();
							career::GameValues::ResetStatics();
							engine::Log::SetConsoleEnabled(true);
						}
	testkit::TempDir	dir;
};

TEST_F(StoreAuditTest, ASoundCareerPassesAndIsReadBack) {
	ASSERT_TRUE(engine::SettingsStore::Open(dir.Path()));
	career::GameValues::LoadValues();
	career::GameValues::PlayerMoney = 585;
	career::GameValues::TotalMatchesStarted = 3;
	// These two keys are not part of the career record. They are set before Save and must reach
	// the file with it, because nothing else writes them out before the reset below.
	engine::SettingsStore::SetInt("score_player", 2);
	engine::SettingsStore::SetInt("is_match_start", 0);
	career::GameValues::Save();
	engine::SettingsStore::Reset();		// as a kill leaves it: nothing closed

	StoredCareer found;
	EXPECT_TRUE(soak::AuditStore(dir.Path(), found).empty());
	EXPECT_EQ(found.figures.money, 585);
	EXPECT_EQ(found.figures.started, 3);
	EXPECT_EQ(found.scorePlayer, 2);
	EXPECT_EQ(found.matchStart, 0);
	StoredCareer none;
	// A directory with no store at all counts as a fresh career, not as a fault.
	testkit::TempDir empty;
	EXPECT_TRUE(soak::AuditStore(empty.Path(), none).empty()) << "a run killed before its first save";
	EXPECT_EQ(none.figures, soak::FreshCareer());
}

TEST_F(StoreAuditTest, WhatTheGameWouldHaveToMendIsAFault) {
	{
		testkit::SettingsFile raw(dir.Path() / "settings.db");
		// The table is written past SettingsStore to get rows it would not write itself. The CHECK
		// limits only the kind column and value has no declared type, so a text can stand under
		// kind int.
		raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY,"
				 " kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value);"
				 "INSERT INTO prefs VALUES('PlayerMoney', 'int', 'lots');"
				 "INSERT INTO prefs VALUES('flag_oplayer_no', 'int', -7);");
	}
	StoredCareer found;
	const std::vector<std::string> faults = soak::AuditStore(dir.Path(), found);
	// Two bad rows give three faults, in this order: the mismatched row as found in the file, the
	// same row dropped on loading, then the value out of range.
	ASSERT_EQ(faults.size(), 3u);
	EXPECT_NE(faults[0].find("\"PlayerMoney\" of kind int holds a text value"), std::string::npos) << faults[0];
	EXPECT_NE(faults[1].find("dropped 1 unreadable row"), std::string::npos) << faults[1];
	EXPECT_NE(faults[2].find("flag_oplayer_no = -7"), std::string::npos) << faults[2];
	// Both rows must still be in the file, or a second audit of the same store would find less
	// than the first.
	EXPECT_EQ(testkit::SettingsFile(dir.Path() / "settings.db").Rows().size(), 2u) << "the audit mends nothing";
}

} // namespace
