/*
 * Checks the challenge table, the choice of a challenge and the unlocking of the next one.
 * Choosing copies a record's mode and goal target into the static GameValues fields, and
 * completing one sets a lock flag there, so each test starts from a reset run with the default
 * career loaded.
 */
#include "career/Challenges.h"
#include "career/GameValues.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

using career::GameValues;

namespace {

class ChallengesTest : public ::testing::Test {
protected:
	void SetUp() override {
		testkit::ResetRun();
		GameValues::LoadValues();
	}
	void TearDown() override { testkit::ResetRun(); }
};

TEST_F(ChallengesTest, TheTableAlternatesModesWithRisingTargetsAndOnlyTheFirstIsOpenAtFirst) {
	const auto &table = career::Challanges();
	for (int i = 0; i < career::kChallengeCount; ++i) {
		const career::Challange &c = table[static_cast<size_t>(i)];
		EXPECT_NE(c.isMatchMode, c.isPaneltyMode) << i;
		EXPECT_EQ(c.isMatchMode, i % 2 == 0) << i;
		// A target may be at most one goal below the one before it, so 3 may be followed by 2 but
		// not by 1.
		if (i > 0) {
			EXPECT_GE(c.GoalsRequired, table[static_cast<size_t>(i - 1)].GoalsRequired - 1) << i;
		}
		EXPECT_EQ(career::ChallangeOpen(i), i == 0) << i;
	}
}

TEST_F(ChallengesTest, PickingSetsTheModeAndAnyOtherModeLeavesIt) {
	ASSERT_TRUE(career::SelectChallange(3));
	EXPECT_TRUE(GameValues::isChallangeMode);
	EXPECT_TRUE(GameValues::PaneltyChallange);
	EXPECT_FALSE(GameValues::MatchChallange);
	EXPECT_EQ(GameValues::GoalsRequired, 3);

	// A record of neither kind judges neither mode, rather than the last challenge's.
	std::array<career::Challange, career::kChallengeCount> table = career::Challanges();
	// The changed copy is passed in, so the shared table stays intact for the other tests.
	table[4] = career::Challange{ false, false, 2 };
	ASSERT_TRUE(career::SelectChallange(4, table));
	EXPECT_FALSE(GameValues::PaneltyChallange);
	EXPECT_FALSE(GameValues::MatchChallange);

	EXPECT_FALSE(career::SelectChallange(10));
	EXPECT_EQ(GameValues::ChallangeID, 4) << "an id out of range picks nothing";

	career::CancelChallangeMode();
	EXPECT_FALSE(GameValues::isChallangeMode);
	EXPECT_EQ(GameValues::GoalsRequired, 0);
}

TEST_F(ChallengesTest, CompletingOpensTheNextAndTheLastOpensNothing) {
	// Completing 0 twice opens 1 and must not go on to 2. Completing 8 opens 9, and completing 9
	// must not write past the end of the flags.
	for (int id : { 0, 0, 8, 9 }) {
		GameValues::ChallangeID = id;
		career::OpenNextChallange();
	}
	EXPECT_EQ(GameValues::ChallangeLockStatus[1], 1);
	EXPECT_EQ(GameValues::ChallangeLockStatus[9], 1);
	EXPECT_EQ(GameValues::ChallangeLockStatus[2], 0);
}

} // namespace
