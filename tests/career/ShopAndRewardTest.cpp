/*
 * Checks buying and choosing of kits and balls, and the daily prize. Both work on the static
 * GameValues fields, a purchase also reaching the settings store, so each test begins with a reset
 * run and the default career. The prize depends on a day number that the test sets itself, so the
 * real clock plays no part.
 */
#include "career/DailyReward.h"
#include "career/GameValues.h"
#include "career/Shop.h"
#include "career/StoreKeys.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

using career::DailyReward;
using career::GameValues;
using career::ItemState;
using career::Purchase;
using career::ShopItem;

namespace {

class CareerShopTest : public ::testing::Test {
protected:
	void SetUp() override {
		testkit::ResetRun();
		GameValues::LoadValues();
	}
	void TearDown() override { testkit::ResetRun(); }
};

TEST_F(CareerShopTest, BuyingPaysOnceChoosesAndTheButtonsFollow) {
	GameValues::PlayerMoney = 150;
	// A refused purchase must leave both the money and the lock as they were.
	EXPECT_EQ(career::Buy(ShopItem::Kit, 3, career::kKitPrice), Purchase::TooExpensive);
	EXPECT_EQ(career::StateOf(ShopItem::Kit, 3), ItemState::Locked);
	EXPECT_EQ(GameValues::PlayerMoney, 150);

	EXPECT_EQ(career::Buy(ShopItem::Ball, 1, career::kBallPrice), Purchase::Bought);
	// The ball costs 100, taken from 150.
	EXPECT_EQ(GameValues::PlayerMoney, 50);
	EXPECT_EQ(GameValues::SelectedBall, 1);
	EXPECT_EQ(engine::SettingsStore::GetInt("BallLockStatus1"), 1) << "the purchase reached the store";
	EXPECT_EQ(career::StateOf(ShopItem::Ball, 1), ItemState::Selected);
	EXPECT_EQ(career::StateOf(ShopItem::Ball, 0), ItemState::Owned);

	// Buying what is owned only chooses it.
	EXPECT_TRUE(career::Choose(ShopItem::Ball, 0));
	EXPECT_EQ(career::Buy(ShopItem::Ball, 1, career::kBallPrice), Purchase::AlreadyOwned);
	EXPECT_EQ(GameValues::PlayerMoney, 50);
	EXPECT_EQ(GameValues::SelectedBall, 1);

	EXPECT_FALSE(career::Choose(ShopItem::Kit, 3)) << "a locked kit is never chosen";
	// The price is 0, so the refusal can only come from the index and not from a lack of money.
	for (int bad : { -1, 10 }) {
		EXPECT_EQ(career::Buy(ShopItem::Kit, bad, 0), Purchase::NoSuchItem);
		EXPECT_EQ(career::StateOf(ShopItem::Kit, bad), ItemState::Locked);
	}
}

TEST_F(CareerShopTest, TheDailyPrizeGrowsOnConsecutiveDaysAndAClockSetBackNeverPaysTwice) {
	struct Day {
		int				day;
		int				paid;
	};
	// Three days in a row, a missed day, then the clock set back to a claimed day and a day before.
	const Day days[] = { { 100, 50 }, { 100, 0 }, { 101, 75 }, { 102, 100 }, { 104, 50 }, { 103, 0 }, { 99, 0 }, { 105, 75 } };
	int money = GameValues::PlayerMoney;
	// The days share one streak. 100, 101 and 102 pay 50, 75 and 100, and after the gap 104 starts
	// again at 50. Going back to 103 or 99 pays nothing and leaves 104 as the last claimed day, so
	// 105 follows it and pays 75.
	for (const Day &d : days) {
		DailyReward::SetToday(d.day);
		EXPECT_EQ(DailyReward::Claimable(), d.paid > 0) << d.day;
		EXPECT_EQ(DailyReward::Claim(), d.paid) << d.day;
		money += d.paid;
		EXPECT_EQ(GameValues::PlayerMoney, money) << d.day;
	}
	// A week and more in a row stays at the last prize.
	for (int day = 200; day < 210; ++day) {
		DailyReward::SetToday(day);
		DailyReward::Claim();
	}
	// Ten days in a row are claimed by now, and the prize for the next must still be the last
	// entry instead of an index past the end.
	DailyReward::SetToday(210);
	EXPECT_EQ(DailyReward::PrizeToday(), DailyReward::kPrizes.back());
}

} // namespace
