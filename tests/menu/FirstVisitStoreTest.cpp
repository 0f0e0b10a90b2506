// Reads the store the command line's first visit left (cli_first_visit in CMakeLists.txt).

#include "career/StoreKeys.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(FirstVisit, TheStoreHoldsTheTeamTheUpgradeTheMoneyAndTheCounts) {
	const char *dir = std::getenv("FUTSAL_VISIT_DATA");
	// Without the variable there is no finished visit to read, so a direct run of this test is
	// skipped, not failed.
	if (!dir) {
		GTEST_SKIP() << "run through ctest: cli_first_visit";
	}
	using engine::SettingsStore;
	namespace keys = career::keys;
	ASSERT_TRUE(SettingsStore::Open(dir));
	const int player = SettingsStore::GetInt(keys::score_player), opponent = SettingsStore::GetInt(keys::score_opponent);
	// A win pays 50, a loss 20 and a draw 35. After a 2-1 win the balance checked below is 500 -
	// 100 + 50 = 450, the 100 being the price of the one speed upgrade.
	const int reward = player > opponent ? 50 : (player < opponent ? 20 : 35);
	EXPECT_EQ(SettingsStore::GetInt(keys::flag_player_no), 7);
	EXPECT_EQ(SettingsStore::GetInt(keys::TeamRating(7, keys::Speed)), 60);
	EXPECT_EQ(SettingsStore::GetInt(keys::PlayerMoney), 500 - 100 + reward);
	EXPECT_EQ(SettingsStore::GetInt(keys::isFirstRun), 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::TotalMatchesStarted), 1);
	SettingsStore::Close();
}
