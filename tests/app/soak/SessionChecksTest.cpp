// The whole-game soak's checks: a screen that goes nowhere is caught, the books take every
// purchase at its price and every payment where the screen pays it and nothing else, and the
// store is compared with the career in memory without disturbing it.

#include "app/soak/ScreenWatch.h"
#include "app/soak/SessionBooks.h"
#include "app/soak/StoreMirror.h"
#include "career/DailyReward.h"
#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using career::GameValues;
using engine::SettingsStore;
using soak::ScreenWatch;
namespace keys = career::keys;

TEST(ScreenWatchTest, AScreenMayWaitForAWhileButNeverStandStill) {
	struct Case {
		const char *	what;
		ScreenWatch::Frame frame;
		float			seconds;		// how long the frame repeats
		bool			fault;
	};
	const Case cases[] = {
		{ "an intro with no button, under the limit", { 1.0f, false, false, false }, 59.0f, false },
		{ "no button at all, past the limit", { 1.0f, false, false, false }, 61.0f, true },
		{ "a loading screen a little while", { 1.0f, false, false, true }, 15.0f, false },
		{ "a scene change that never happens", { 1.0f, false, false, true }, 21.0f, true },
		{ "frozen with a panel to press", { 1.0f, true, true, false }, 120.0f, false },
		{ "frozen with nothing to press", { 1.0f, false, true, false }, 6.0f, true },
	};
	for (const Case &c : cases) {
		ScreenWatch watch;
		bool faulted = false;
		for (float t = 0.0f; t < c.seconds; t += c.frame.seconds) {
			faulted = watch.Observe(c.frame).has_value() || faulted;
		}
		EXPECT_EQ(faulted, c.fault) << c.what;
	}
	// A button coming up starts the count again, and a fault is told once.
	ScreenWatch watch;
	for (int i = 0; i < 50; ++i) {
		EXPECT_FALSE(watch.Observe({ 1.0f, false, false, false }));
	}
	EXPECT_FALSE(watch.Observe({ 1.0f, true, false, false }));
	for (int i = 0; i < 50; ++i) {
		EXPECT_FALSE(watch.Observe({ 1.0f, false, false, false }));
	}
	int told = 0;
	for (int i = 0; i < 30; ++i) {
		told += watch.Observe({ 1.0f, false, false, false }) ? 1 : 0;
	}
	EXPECT_EQ(told, 1);
}

class SessionChecksTest : public ::testing::Test {
protected:
	void				SetUp() override {
							testkit::ResetRun();
							GameValues::LoadValues();		// a new player's career: 500 in hand
						}
	void				TearDown() override { testkit::ResetRun(); }
};

TEST_F(SessionChecksTest, TheBooksTakePurchasesAtTheirPriceAndPaymentsWhereTheScreenPays) {
	struct Case {
		const char *	what;
		const char *	scene;
		std::function<void()> before;		// the career as the books open on it
		std::function<void()> change;		// what one frame did
		bool			fault;
	};
	const auto money = [](int amount) { GameValues::PlayerMoney += amount; };
	const auto score = [](int user, int computer) {
		SettingsStore::SetInt(keys::score_player, user);
		SettingsStore::SetInt(keys::score_opponent, computer);
	};
	const Case cases[] = {
		{ "a kit bought at its price", "mainmenu", {}, [&] { GameValues::ClothLockStatus[3] = 1; money(-200); }, false },
		{ "a kit opened for nothing", "mainmenu", {}, [&] { GameValues::ClothLockStatus[3] = 1; }, true },
		{ "a ball bought at a kit's price", "mainmenu", {}, [&] { GameValues::BallLockStatus[2] = 1; money(-200); }, true },
		{ "a rating raised at its price", "mainmenu", {}, [&] { GameValues::Speed[4] += 10; money(-100); }, false },
		{ "money taken for nothing", "mainmenu", {}, [&] { money(-100); }, true },
		{ "the first day's prize claimed on the menu", "mainmenu", {}, [] { career::DailyReward::Claim(); }, false },
		{ "the first day's prize with no claim", "mainmenu", {}, [&] { money(50); }, true },
		{ "a kit's worth from nowhere on the menu", "mainmenu", {}, [&] { money(200); }, true },
		{ "a 2-1 win paid at full time", "GamePlay", [&] { score(2, 1); }, [&] { money(50); }, false },
		{ "a 2-1 win paid as a draw", "GamePlay", [&] { score(2, 1); }, [&] { money(35); }, true },
		{ "the third tournament win with its prize", "GamePlay", [&] { score(1, 0); GameValues::TournamentStatus = 1; },
		  [&] { money(350); GameValues::TournamentStatus = 0; }, false },
		{ "a prize with no tournament won", "GamePlay", [&] { score(1, 0); }, [&] { money(350); }, true },
		{ "a shoot-out drawn", "Panelty", {}, [&] { money(35); }, false },
		{ "payment on the classic menu", "NewMainMenu", {}, [&] { money(50); }, true },
		{ "an unlock taken back", "mainmenu", {}, [&] { GameValues::BallLockStatus[0] = 0; }, true },
		{ "a lifetime count falling", "mainmenu", [&] { GameValues::TotalShoots = 5; }, [&] { GameValues::TotalShoots = 3; }, true },
		{ "a challenge opened on the menu", "mainmenu", {}, [&] { GameValues::ChallangeLockStatus[1] = 1; }, true },
	};
	for (const Case &c : cases) {
		testkit::ResetRun();
		career::DailyReward::SetToday(20000);
		GameValues::LoadValues();
		if (c.before) {
			c.before();
		}
		soak::SessionBooks books;
		books.Open();
		c.change();
		std::vector<std::string> faults;
		books.Observe(c.scene, faults);
		EXPECT_EQ(!faults.empty(), c.fault) << c.what << (faults.empty() ? "" : ": " + faults.front());
	}
}

TEST_F(SessionChecksTest, TheStoreMirrorNamesWhatWouldNotComeBackAndLeavesMemoryAlone) {
	testkit::TempDir dir;
	SettingsStore::Open(dir.Path());
	GameValues::LoadValues();
	GameValues::Save();
	EXPECT_TRUE(soak::StoreMirror::Check({}).empty());

	// A change in memory that no save reached is named, and stays in memory.
	GameValues::PlayerMoney += 10;
	const std::vector<std::string> faults = soak::StoreMirror::Check({});
	ASSERT_EQ(faults.size(), 1u);
	EXPECT_NE(faults[0].find("PlayerMoney 510 -> 500"), std::string::npos) << faults[0];
	EXPECT_EQ(GameValues::PlayerMoney, 510);

	// A field the screen holds back until it commits it passes, and keeps its value.
	GameValues::Save();
	GameValues::TotalShoots += 1;
	EXPECT_TRUE(soak::StoreMirror::Check({ "TotalShoots" }).empty());
	EXPECT_EQ(GameValues::TotalShoots, 1);

	// The file is read as it is: a value the store never wrote out is not there.
	SettingsStore::SetInt("SoakProbe", 1);
	const std::vector<std::string> file = soak::StoreMirror::CompareFile(SettingsStore::FilePath());
	ASSERT_EQ(file.size(), 1u);
	EXPECT_NE(file[0].find("\"SoakProbe\""), std::string::npos) << file[0];
	SettingsStore::Close();
}

} // namespace
