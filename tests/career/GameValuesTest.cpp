// The career record: its initial values, loading with defaults, saving under every key, ResetAll,
// repairs of a damaged store, and a crash in the middle of saving.

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/SettingsFile.h"

#include <gtest/gtest.h>

#include <climits>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using career::GameValues;
using engine::SettingKind;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// The store and the GameValues fields are static, so both are reset before and after each test.
// SetUp does not load the career: each test decides what the store holds before LoadValues reads
// it.
class GameValuesTest : public ::testing::Test {
protected:
	void SetUp() override {
		engine::Log::SetConsoleEnabled(false);
		SettingsStore::Reset();
		GameValues::ResetStatics();
	}
	void TearDown() override {
		SettingsStore::Reset();
		GameValues::ResetStatics();
		engine::Log::SetConsoleEnabled(true);
	}

	// Built anew with the fixture for each test, so the counts of messages below concern one test
	// only.
	engine::LogCapture log;
};

// Gives the whole array to compare with, so one EXPECT_EQ covers all N elements.
template <size_t N>
std::array<int, N> Filled(int v) {
	std::array<int, N> a;
	a.fill(v);
	return a;
}

// Every key the record is stored under, written out by hand (the stored spellings included).
std::set<std::string> RecordKeys() {
	// Some keys differ from the field they hold: SelectedTeam is stored as flag_player_no and
	// TotalGoalsMade as TotalGolsMade. A corrected spelling would make existing files load the
	// default for that field.
	std::set<std::string> keys = { "SoundVolume", "MusicVolume", "flag_player_no", "PlayerUniform", "Group1", "Group2",
								   "Group3", "Group4", "PlayerMoney", "MatchTutorial", "PaneltyTutorial", "TournamentStage",
								   "TournamentStatus", "IsTournamentMatch", "TotalMatchWon", "TotalMatchLose", "TotalGolsMade",
								   "TotalMatchesStarted", "TotalGoalsRecieved", "TotalShoots", "TotalCornerPlayed",
								   "FieldPositionsSet", "SelectedBall", "GameDifficulity", "GameTime", "isFirstRun" };
	for (int i = 0; i < 32; ++i) {
		for (const char *r : { "Speed", "Attack", "Power" }) {
			keys.insert("Team" + std::to_string(i) + r);
		}
	}
	for (int i = 0; i < 3; ++i) {
		keys.insert("GroupOpponentID" + std::to_string(i));
	}
	for (int i = 0; i < 10; ++i) {
		for (const char *a : { "ClothLockStatus", "BallLockStatus", "ChallangeLockStatus" }) {
			keys.insert(a + std::to_string(i));
		}
	}
	return keys;
}

// These are the values before any load, and they are not the defaults of a load: money is 100 here
// but 500 from an empty store, and all ratings and unlock flags are 0.
TEST_F(GameValuesTest, InitialValuesBeforeTheFirstLoad) {
	EXPECT_EQ(GameValues::SoundVolume, 5.0f);
	EXPECT_EQ(GameValues::MusicVolume, 5.0f);
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(GameValues::Speed, Filled<32>(0));
	EXPECT_EQ(GameValues::Attack, Filled<32>(0));
	EXPECT_EQ(GameValues::Power, Filled<32>(0));
	EXPECT_EQ(GameValues::PlayerUniform, 0);
	EXPECT_EQ(GameValues::Group1, 0);
	EXPECT_EQ(GameValues::Group2, 1);
	EXPECT_EQ(GameValues::Group3, 2);
	EXPECT_EQ(GameValues::Group4, 3);
	EXPECT_EQ(GameValues::PlayerMoney, 100);
	EXPECT_EQ(GameValues::MatchTutorial, 1);
	EXPECT_EQ(GameValues::PaneltyTutorial, 1);
	EXPECT_EQ(GameValues::TournamentStage, 0);
	EXPECT_EQ(GameValues::TournamentStatus, 0);
	EXPECT_EQ(GameValues::IsTournamentMatch, 0);
	EXPECT_EQ(GameValues::GroupOpponentID, Filled<3>(0));
	EXPECT_EQ(GameValues::TotalMatchWon + GameValues::TotalMatchLose + GameValues::TotalGoalsMade +
				  GameValues::TotalMatchesStarted + GameValues::TotalGoalsRecieved + GameValues::TotalShoots +
				  GameValues::TotalCornerPlayed,
			  0);
	EXPECT_EQ(GameValues::FieldPositionsSet, 0);
	EXPECT_EQ(GameValues::SelectedBall, 0);
	EXPECT_EQ(GameValues::ClothLockStatus, Filled<10>(0));
	EXPECT_EQ(GameValues::BallLockStatus, Filled<10>(0));
	EXPECT_EQ(GameValues::ChallangeLockStatus, Filled<10>(0));
	EXPECT_EQ(GameValues::GameDifficulity, 0);
	EXPECT_EQ(GameValues::GameTime, 5);
	EXPECT_EQ(GameValues::isFirstRun, 0);
	EXPECT_EQ(GameValues::ChallangeID, 0);
	EXPECT_FALSE(GameValues::isChallangeMode);
	EXPECT_EQ(GameValues::GoalsRequired, 0);
	EXPECT_FALSE(GameValues::MatchChallange);
	EXPECT_FALSE(GameValues::PaneltyChallange);
}

// Every key is absent here, so each field must get its load default, whatever its initial value
// was.
TEST_F(GameValuesTest, AnEmptyStoreGivesTheFreshCareer) {
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::PlayerMoney, 500);	// although the initial value is 100
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(GameValues::Speed, Filled<32>(50));
	EXPECT_EQ(GameValues::Attack, Filled<32>(30));
	EXPECT_EQ(GameValues::Power, Filled<32>(30));
	// Only item 0 of each kind is open at first.
	std::array<int, 10> onlyFirst{};
	onlyFirst[0] = 1;
	EXPECT_EQ(GameValues::ClothLockStatus, onlyFirst);
	EXPECT_EQ(GameValues::BallLockStatus, onlyFirst);
	EXPECT_EQ(GameValues::ChallangeLockStatus, onlyFirst);
	EXPECT_EQ(GameValues::GameTime, 5);
	EXPECT_EQ(GameValues::GameDifficulity, 0);
	EXPECT_EQ(GameValues::TournamentStatus, 0);
	EXPECT_EQ(GameValues::TournamentStage, 0);
	EXPECT_EQ(GameValues::IsTournamentMatch, 0);
	EXPECT_EQ(GameValues::MatchTutorial, 1);
	EXPECT_EQ(GameValues::PaneltyTutorial, 1);
	EXPECT_EQ(GameValues::isFirstRun, 0);
	EXPECT_EQ(GameValues::SoundVolume, 5.0f);
	EXPECT_EQ(GameValues::MusicVolume, 5.0f);
	EXPECT_EQ((std::array<int, 4>{ GameValues::Group1, GameValues::Group2, GameValues::Group3, GameValues::Group4 }),
			  (std::array<int, 4>{ 0, 1, 2, 3 }));
	// Each opponent defaults to its own index, while the initial value is 0 for all three.
	EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{ 0, 1, 2 }));
	// Defaults stay in memory until the first Save, so merely starting the game leaves an empty
	// store empty.
	EXPECT_EQ(SettingsStore::Count(), 0);	// loading writes nothing
	// The defaults pass the same range checks as stored values and must not trigger a repair.
	EXPECT_FALSE(log.Contains("out of range"));
}

// Index 0 is forced to 1 on loading even against a stored 0, so there is an open item of each kind
// to fall back on. The other indexes follow the store: 4 is stored as 1 and loads open, 5 is
// absent and loads locked.
TEST_F(GameValuesTest, AStoredZeroForTheFirstKitBallAndChallengeStillLoadsUnlocked) {
	SettingsStore::SetInt("ClothLockStatus0", 0);
	SettingsStore::SetInt("BallLockStatus0", 0);
	SettingsStore::SetInt("ChallangeLockStatus0", 0);
	SettingsStore::SetInt("ClothLockStatus4", 1);
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::ClothLockStatus[0], 1);
	EXPECT_EQ(GameValues::BallLockStatus[0], 1);
	EXPECT_EQ(GameValues::ChallangeLockStatus[0], 1);
	EXPECT_EQ(GameValues::ClothLockStatus[4], 1);
	EXPECT_EQ(GameValues::ClothLockStatus[5], 0);
}

// The default is chosen per element: with 9 and 13 stored for 0 and 2, only the missing element 1
// falls back to its index.
TEST_F(GameValuesTest, AnAbsentOpponentLoadsAsItsOwnIndex) {
	SettingsStore::SetInt("GroupOpponentID0", 9);
	SettingsStore::SetInt("GroupOpponentID2", 13);
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{ 9, 1, 13 }));
}

TEST_F(GameValuesTest, SaveWritesEveryStoredFieldUnderItsKeyAndNothingElse) {
	GameValues::LoadValues();
	// Set so that a Save which stored them by mistake would add a key and fail the comparison
	// below.
	GameValues::isChallangeMode = true;
	GameValues::ChallangeID = 4;
	GameValues::Save();
	const std::vector<std::string> stored = SettingsStore::Keys();
	// Compared as sets, so a key missing from the record fails as well as one too many.
	EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), RecordKeys());
	// The set above would hide a key listed twice, so the list's length is checked too: 26 single
	// keys, 3 ratings for 32 teams, 3 opponents and 3 kinds of flag for 10 items make 155.
	EXPECT_EQ(stored.size(), 26u + 96u + 3u + 30u);
	EXPECT_TRUE(SettingsStore::HasKey("SoundVolume", SettingKind::Float));
	EXPECT_TRUE(SettingsStore::HasKey("MusicVolume", SettingKind::Float));
	for (const std::string &key : stored) {
		// The two volumes are the only floats. The kind matters because a value stored under the
		// wrong kind loads as the default.
		if (key != "SoundVolume" && key != "MusicVolume") {
			EXPECT_TRUE(SettingsStore::HasKey(key, SettingKind::Int)) << key;
		}
	}
	EXPECT_EQ(SettingsStore::GetInt("PlayerMoney"), 500);
	EXPECT_EQ(SettingsStore::GetInt("Team31Speed"), 50);
	EXPECT_EQ(SettingsStore::GetInt("ClothLockStatus0"), 1);
}

// The match scenes read the user's team straight from the store: one record save puts it in the
// file, with no further write or save.
TEST_F(GameValuesTest, SavingTheChosenTeamSetsTheSharedFlagInTheFile) {
	testkit::TempDir dir;
	ASSERT_TRUE(SettingsStore::Open(dir.Path()));
	GameValues::LoadValues();
	GameValues::SelectedTeam = 7;
	GameValues::Save();
	// SelectedTeam has no key of its own name; the record and the match scenes share this flag.
	EXPECT_EQ(SettingsStore::GetInt("flag_player_no"), 7);
	EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
	// Reads the file itself through a second reader, so a value that is only in the store's memory
	// would not pass.
	EXPECT_EQ(testkit::SettingsFile(dir / "settings.db").Row("flag_player_no"), "int:7");
}

// The counters get different numbers, 11 to 17, so two fields saved under each other's keys would
// show. All values are within their ranges, as a repair on loading would change them and break the
// comparison.
TEST_F(GameValuesTest, EveryFieldSurvivesSaveAndLoad) {
	GameValues::LoadValues();
	GameValues::SoundVolume = 0.25f;
	// A negative volume is kept as it is; volumes are not clamped at 0.
	GameValues::MusicVolume = -20.0f;
	GameValues::SelectedTeam = 31;
	// The three ratings run differently, 0 to 31, 100 down to 69 and 0 to 62, so mixed up teams or
	// ratings fail while all stay within 0 to 100.
	for (int i = 0; i < 32; ++i) {
		GameValues::Speed[i] = i;
		GameValues::Attack[i] = 100 - i;
		GameValues::Power[i] = 2 * i;
	}
	GameValues::PlayerUniform = 9;
	GameValues::Group1 = 7;
	GameValues::Group2 = 6;
	GameValues::Group3 = 5;
	GameValues::Group4 = 4;
	GameValues::PlayerMoney = 123456;
	GameValues::MatchTutorial = 0;
	GameValues::PaneltyTutorial = 0;
	GameValues::TournamentStage = 2;
	GameValues::TournamentStatus = 1;
	GameValues::IsTournamentMatch = 1;
	GameValues::GroupOpponentID = { 28, 24, 20 };
	GameValues::TotalMatchWon = 11;
	GameValues::TotalMatchLose = 12;
	GameValues::TotalGoalsMade = 13;
	GameValues::TotalMatchesStarted = 14;
	GameValues::TotalGoalsRecieved = 15;
	GameValues::TotalShoots = 16;
	GameValues::TotalCornerPlayed = 17;
	GameValues::FieldPositionsSet = 3;
	GameValues::SelectedBall = 8;
	GameValues::ClothLockStatus = { 1, 0, 1, 0, 1, 0, 1, 0, 1, 1 };
	GameValues::BallLockStatus = { 1, 1, 1, 0, 0, 0, 0, 0, 0, 1 };
	GameValues::ChallangeLockStatus = { 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 };
	GameValues::GameDifficulity = 2;
	GameValues::GameTime = 45;
	GameValues::isFirstRun = 1;
	GameValues::Save();

	// Copied before the reset below, which clears the arrays they are compared with.
	const auto speed = GameValues::Speed, attack = GameValues::Attack, power = GameValues::Power;
	const auto cloth = GameValues::ClothLockStatus, ball = GameValues::BallLockStatus, chal = GameValues::ChallangeLockStatus;
	// Clears only the fields and leaves the store alone, so what is read afterwards can only have
	// come from the store.
	GameValues::ResetStatics();
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::SoundVolume, 0.25f);
	EXPECT_EQ(GameValues::MusicVolume, -20.0f);
	EXPECT_EQ(GameValues::SelectedTeam, 31);
	EXPECT_EQ(GameValues::Speed, speed);
	EXPECT_EQ(GameValues::Attack, attack);
	EXPECT_EQ(GameValues::Power, power);
	EXPECT_EQ(GameValues::PlayerUniform, 9);
	EXPECT_EQ((std::array<int, 4>{ GameValues::Group1, GameValues::Group2, GameValues::Group3, GameValues::Group4 }),
			  (std::array<int, 4>{ 7, 6, 5, 4 }));
	EXPECT_EQ(GameValues::PlayerMoney, 123456);
	EXPECT_EQ(GameValues::MatchTutorial, 0);
	EXPECT_EQ(GameValues::PaneltyTutorial, 0);
	EXPECT_EQ(GameValues::TournamentStage, 2);
	EXPECT_EQ(GameValues::TournamentStatus, 1);
	EXPECT_EQ(GameValues::IsTournamentMatch, 1);
	EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{ 28, 24, 20 }));
	EXPECT_EQ(GameValues::TotalMatchWon, 11);
	EXPECT_EQ(GameValues::TotalMatchLose, 12);
	EXPECT_EQ(GameValues::TotalGoalsMade, 13);
	EXPECT_EQ(GameValues::TotalMatchesStarted, 14);
	EXPECT_EQ(GameValues::TotalGoalsRecieved, 15);
	EXPECT_EQ(GameValues::TotalShoots, 16);
	EXPECT_EQ(GameValues::TotalCornerPlayed, 17);
	EXPECT_EQ(GameValues::FieldPositionsSet, 3);
	EXPECT_EQ(GameValues::SelectedBall, 8);
	EXPECT_EQ(GameValues::ClothLockStatus, cloth);
	EXPECT_EQ(GameValues::BallLockStatus, ball);
	EXPECT_EQ(GameValues::ChallangeLockStatus, chal);
	EXPECT_EQ(GameValues::GameDifficulity, 2);
	EXPECT_EQ(GameValues::GameTime, 45);
	EXPECT_EQ(GameValues::isFirstRun, 1);
	EXPECT_FALSE(log.Contains("out of range"));
}

// The challenge being played is neither saved nor touched by a load. It therefore survives a
// change of scene but not the end of the run.
TEST_F(GameValuesTest, ChallengeFieldsLiveInMemoryOnly) {
	GameValues::ChallangeID = 6;
	GameValues::isChallangeMode = true;
	GameValues::GoalsRequired = 3;
	GameValues::MatchChallange = true;
	GameValues::Save();
	GameValues::LoadValues();	// a scene change back to the menu keeps them
	EXPECT_EQ(GameValues::ChallangeID, 6);
	EXPECT_TRUE(GameValues::isChallangeMode);
	EXPECT_EQ(GameValues::GoalsRequired, 3);
	EXPECT_TRUE(GameValues::MatchChallange);
	for (const std::string &key : SettingsStore::Keys()) {
		// The unlock flags are the only stored keys that may contain this word, and they must
		// begin with it. In any other key find has to give npos.
		EXPECT_EQ(key.find("Challange"), key.starts_with("ChallangeLockStatus") ? 0u : std::string::npos) << key;
	}
}

// ResetAll clears the store and leaves the fields stale until the next LoadValues. A Save between
// the two would write the old career back.
TEST_F(GameValuesTest, ResetAllForgetsEveryKeyButNotTheFieldsInMemory) {
	GameValues::LoadValues();
	GameValues::PlayerMoney = 900;
	GameValues::SelectedTeam = 5;
	GameValues::Save();
	// These keys are not part of the career record. ResetAll has to remove them too, so it cannot
	// just delete the keys that Save writes.
	SettingsStore::SetInt("flag_oplayer_no", 3);
	SettingsStore::SetInt("is_match_start", 1);
	SettingsStore::SetString("isHalfTime", "True");
	SettingsStore::SetInt("SelectedLanguage", 2);
	SettingsStore::SetInt("isLanguageSelected", 1);

	GameValues::ResetAll();
	EXPECT_EQ(SettingsStore::Count(), 0);
	EXPECT_EQ(GameValues::PlayerMoney, 900);
	EXPECT_EQ(GameValues::SelectedTeam, 5);

	GameValues::LoadValues();	// the next main menu start
	EXPECT_EQ(GameValues::PlayerMoney, 500);
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(GameValues::Speed, Filled<32>(50));
	EXPECT_FALSE(career::IsSecondHalf());
	// An absent int reads as 0, so the language choice is back at its start as well.
	EXPECT_EQ(SettingsStore::GetInt("SelectedLanguage"), 0);
	EXPECT_EQ(SettingsStore::GetInt("isLanguageSelected"), 0);
	EXPECT_EQ(SettingsStore::GetInt("flag_oplayer_no"), 0);
}

// ResetAll must write to the file itself. If it cleared only the memory, the reopened store would
// still hold the 155 keys of the record.
TEST_F(GameValuesTest, ResetAllReachesTheFileAtOnce) {
	testkit::TempDir dir;
	ASSERT_TRUE(SettingsStore::Open(dir.Path()));
	GameValues::LoadValues();
	GameValues::Save();
	// Makes sure the file really holds a career first; otherwise the empty store at the end would
	// prove nothing.
	ASSERT_TRUE(SettingsStore::Save());
	GameValues::ResetAll();
	SettingsStore::Reset();	// the run ends at once, with no other save
	ASSERT_TRUE(SettingsStore::Open(dir.Path()));
	EXPECT_EQ(SettingsStore::Count(), 0);
}

TEST_F(GameValuesTest, TheCareerOutlivesTheRunInTheFile) {
	testkit::TempDir dir;
	ASSERT_TRUE(SettingsStore::Open(dir.Path()));
	GameValues::LoadValues();
	GameValues::PlayerMoney = 740;
	GameValues::Speed[12] = 71;
	GameValues::ClothLockStatus[3] = 1;
	GameValues::Save();
	SettingsStore::Close();

	// Both the store's memory and the fields are emptied, so the values below can only come from
	// the file.
	SettingsStore::Reset();
	GameValues::ResetStatics();
	ASSERT_TRUE(SettingsStore::Open(dir.Path()));
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::PlayerMoney, 740);
	EXPECT_EQ(GameValues::Speed[12], 71);
	// The neighbour of the changed team keeps its default, which shows that the index in the key
	// is right.
	EXPECT_EQ(GameValues::Speed[13], 50);
	EXPECT_EQ(GameValues::ClothLockStatus[3], 1);
	// A count of 0 is written like any other value rather than left out.
	EXPECT_EQ(testkit::SettingsFile(dir / "settings.db").Row("TotalGolsMade"), "int:0");
}

// The repair depends on the kind of value. An index or a match length falls back to its default,
// since the nearest valid one would be an arbitrary choice; ratings, stages, money and counts are
// clamped to the nearest limit; flags become 1 unless they are 0.
TEST_F(GameValuesTest, ValuesOutOfRangeAreRepairedAndLogged) {
	SettingsStore::SetInt("flag_player_no", 57);		// index: default
	SettingsStore::SetInt("PlayerUniform", 10);
	SettingsStore::SetInt("SelectedBall", -3);
	// The default is that of the field, not 0: Group3 returns to 2 and GroupOpponentID1 to 1.
	SettingsStore::SetInt("Group3", 8);
	SettingsStore::SetInt("GroupOpponentID1", 99);
	SettingsStore::SetInt("GameDifficulity", 3);
	SettingsStore::SetInt("GameTime", 7);				// not a match length: default
	SettingsStore::SetInt("Team4Speed", 140);			// rating: clamped
	SettingsStore::SetInt("Team4Power", -5);
	SettingsStore::SetInt("TournamentStage", 9);
	SettingsStore::SetInt("PlayerMoney", -300);
	SettingsStore::SetInt("TotalShoots", -1);
	SettingsStore::SetInt("BallLockStatus2", 7);		// flag: anything else than 0 is 1
	SettingsStore::SetInt("MatchTutorial", -2);
	// A NaN compares false with everything, so a plain range check would let it through. It has
	// its own check and its own message.
	SettingsStore::SetFloat("SoundVolume", std::nanf(""));
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::SelectedTeam, 0);
	EXPECT_EQ(GameValues::PlayerUniform, 0);
	EXPECT_EQ(GameValues::SelectedBall, 0);
	EXPECT_EQ(GameValues::Group3, 2);
	EXPECT_EQ(GameValues::GroupOpponentID[1], 1);
	EXPECT_EQ(GameValues::GameDifficulity, 0);
	EXPECT_EQ(GameValues::GameTime, 5);
	EXPECT_EQ(GameValues::Speed[4], 100);
	EXPECT_EQ(GameValues::Power[4], 0);
	EXPECT_EQ(GameValues::TournamentStage, 3);
	EXPECT_EQ(GameValues::PlayerMoney, 0);
	EXPECT_EQ(GameValues::TotalShoots, 0);
	EXPECT_EQ(GameValues::BallLockStatus[2], 1);
	EXPECT_EQ(GameValues::MatchTutorial, 1);
	EXPECT_EQ(GameValues::SoundVolume, 5.0f);
	// One message for each of the 14 bad integers. The volume is not among them, as it is logged
	// in other words.
	EXPECT_EQ(log.Count("out of range"), 14);
	EXPECT_TRUE(log.Contains("GameValues: stored Team4Speed = 140 is out of range; using 100"));
	EXPECT_TRUE(log.Contains("SoundVolume is not a number"));

	// The accepted match lengths. Since 5 is also the default, only the other four show that a
	// stored length is accepted and not replaced.
	for (int minutes : { 5, 10, 15, 30, 45 }) {
		SettingsStore::SetInt("GameTime", minutes);
		GameValues::LoadValues();
		EXPECT_EQ(GameValues::GameTime, minutes);
	}
}

// Money and every count stay far below the integer's limit, so adding to one never overflows.
TEST_F(GameValuesTest, CountersAndMoneyKeepHeadroom) {
	SettingsStore::SetInt("TotalMatchesStarted", INT_MAX);
	SettingsStore::SetInt("PlayerMoney", INT_MAX - 10);
	// Exactly at the limit is still in range and must load unchanged.
	SettingsStore::SetInt("TotalGolsMade", GameValues::kCounterMax);
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::TotalMatchesStarted, GameValues::kCounterMax);
	EXPECT_EQ(GameValues::PlayerMoney, GameValues::kCounterMax);
	// The load writes a repaired value back, so a later reader of the store sees the same number
	// as the field. Absent values are not written.
	EXPECT_EQ(SettingsStore::GetInt("TotalMatchesStarted"), GameValues::kCounterMax) << "repaired in the store too";

	// Add stops at the limit instead of passing it, so a full counter stays at kCounterMax.
	GameValues::Add(GameValues::TotalMatchesStarted, 1);
	GameValues::Add(GameValues::PlayerMoney, 50);
	GameValues::Add(GameValues::TotalGoalsMade, 1);
	EXPECT_EQ(GameValues::TotalMatchesStarted, GameValues::kCounterMax);
	EXPECT_EQ(GameValues::PlayerMoney, GameValues::kCounterMax);
	EXPECT_EQ(GameValues::TotalGoalsMade, GameValues::kCounterMax);

	// INT_MAX plus INT_MAX does not fit an int, and signed overflow is undefined, so Add has to
	// avoid a plain int sum and still end at the limit.
	GameValues::TotalShoots = INT_MAX;		// however a count got there, adding stays defined
	GameValues::Add(GameValues::TotalShoots, INT_MAX);
	EXPECT_EQ(GameValues::TotalShoots, GameValues::kCounterMax);
	GameValues::PlayerMoney = 30;
	// 30 less 50 would be -20; the lower limit is 0.
	GameValues::Add(GameValues::PlayerMoney, -50);
	EXPECT_EQ(GameValues::PlayerMoney, 0);
}

// The flags a match scene reads straight from the store are repaired in the store at load, so
// no scene plays against team -7 or reads the half two ways; values in range are left as they are.
TEST_F(GameValuesTest, SharedFlagsOutOfRangeAreRepairedInTheStore) {
	struct Case {
		int			userTeam;
		int			opponent;
		int			opponentAfter;
	};
	// A bad opponent becomes the lowest team that is not the user's own: -7 gives 0 when the user
	// has team 3, but 32 gives 1 when the user has team 0, as 0 would set the team against itself.
	// 11 is in range and stays.
	for (const Case c : { Case{ 3, -7, 0 }, Case{ 0, 32, 1 }, Case{ 3, 11, 11 } }) {
		SettingsStore::SetInt("flag_player_no", c.userTeam);
		SettingsStore::SetInt("flag_oplayer_no", c.opponent);
		GameValues::LoadValues();
		EXPECT_EQ(SettingsStore::GetInt("flag_oplayer_no"), c.opponentAfter) << "opponent " << c.opponent;
	}

	// The same rules as for the record, applied in the store: a flag other than 0 becomes 1, a
	// score is clamped to between 0 and kCounterMax, and a half that is neither text becomes
	// "False".
	SettingsStore::SetInt("is_match_start", 5);
	SettingsStore::SetInt("is_Quickmatch", -1);
	SettingsStore::SetInt("score_player", -4);
	SettingsStore::SetInt("score_opponent", INT_MAX);
	SettingsStore::SetString("isHalfTime", "maybe");
	GameValues::LoadValues();
	EXPECT_EQ(SettingsStore::GetInt("is_match_start"), 1);
	EXPECT_EQ(SettingsStore::GetInt("is_Quickmatch"), 1);
	EXPECT_EQ(SettingsStore::GetInt("score_player"), 0);
	EXPECT_EQ(SettingsStore::GetInt("score_opponent"), GameValues::kCounterMax);
	EXPECT_EQ(SettingsStore::GetString("isHalfTime"), "False");
	EXPECT_TRUE(log.Contains("stored flag_oplayer_no = -7 is out of range; using 0"));

	// With the key gone there is nothing to repair, and the load must not create it.
	SettingsStore::DeleteKey("isHalfTime");
	SettingsStore::SetInt("score_player", 4);
	GameValues::LoadValues();
	EXPECT_FALSE(SettingsStore::HasKey("isHalfTime")) << "an absent flag stays absent";
	EXPECT_EQ(SettingsStore::GetInt("score_player"), 4);
}

TEST_F(GameValuesTest, AValueOfAnotherTypeLoadsAsTheDefault) {
	SettingsStore::SetString("PlayerMoney", "lots");
	// An int is not converted to the float this key should hold: the volume loads as 5.0, not 3.0.
	SettingsStore::SetInt("SoundVolume", 3);
	GameValues::LoadValues();
	EXPECT_EQ(GameValues::PlayerMoney, 500);
	EXPECT_EQ(GameValues::SoundVolume, 5.0f);
}

TEST_F(GameValuesTest, TheHalfTimeFlagIsTheStringTrueOrFalse) {
	// Asked before anything is stored: an absent flag means the first half.
	EXPECT_FALSE(career::IsSecondHalf());
	career::SetSecondHalf(true);
	EXPECT_EQ(SettingsStore::GetString("isHalfTime"), "True");
	EXPECT_TRUE(career::IsSecondHalf());
	career::SetSecondHalf(false);
	EXPECT_EQ(SettingsStore::GetString("isHalfTime"), "False");
	SettingsStore::SetString("isHalfTime", "true");	// only the exact text counts
	EXPECT_FALSE(career::IsSecondHalf());
}

// The index is written without padding and directly after the name, or before the rating for a
// team. Any other form would miss the keys in existing files.
TEST_F(GameValuesTest, KeyHelpersWritePlainDecimals) {
	EXPECT_EQ(career::keys::TeamRating(31, career::keys::Speed), "Team31Speed");
	EXPECT_EQ(career::keys::TeamRating(0, career::keys::Power), "Team0Power");
	EXPECT_EQ(career::keys::Indexed(career::keys::ChallangeLockStatus, 9), "ChallangeLockStatus9");
	EXPECT_EQ(career::keys::Indexed(career::keys::group_t_, 3), "group_t_3");
}

// A run killed while it saves the career keeps one whole record: every field from the same save.
TEST_F(GameValuesTest, AKilledRunKeepsAWholeCareer) {
	testkit::TempDir dir;
	const fs::path file = dir / "settings.db";
	for (int round = 0; round < 4; ++round) {
		// Each round starts without a store, so a career left by the round before cannot pass for
		// this one's.
		fs::remove(file);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0) {
			// The child inherits a copy of the parent's store state through fork and drops it
			// before opening the file itself.
			SettingsStore::Reset();
			if (!SettingsStore::OpenFile(file)) {
				// _exit ends the child without returning into the test framework or flushing
				// output buffers copied from the parent. The parent then sees an exit instead of a
				// signal and reports code 3.
				_exit(3);
			}
			GameValues::LoadValues();
			for (int g = 1;; ++g) {
				GameValues::PlayerMoney = g;
				GameValues::TotalMatchesStarted = g;
				// Ratings above 100 would be clamped on loading, so g is wrapped into 0 to 100: g
				// = 250 stores 48, and the check below wraps it the same way.
				GameValues::Speed.fill(g % 101);
				GameValues::Power.fill(g % 101);
				GameValues::TotalCornerPlayed = g;
				GameValues::Save();
			}
		}
		// The rounds wait 30, 70, 110 and 150 ms, so the kill falls at different points of the
		// writing.
		std::this_thread::sleep_for(std::chrono::milliseconds(30 + 40 * round));
		// SIGKILL cannot be caught, so the child gets no chance to finish a save or close the
		// store.
		kill(child, SIGKILL);
		int status = 0;
		// Waits until the child is really gone, so it can no longer write when the file is opened
		// below.
		waitpid(child, &status, 0);
		ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with exit code " << WEXITSTATUS(status);

		SettingsStore::Reset();
		ASSERT_TRUE(SettingsStore::OpenFile(file));
		GameValues::LoadValues();
		// The store is closed before the next round removes the file: a connection left open on a
		// removed file would hand the next child a stale shared-memory index.
		const int g = GameValues::TotalMatchesStarted;
		// Resetting the store leaves the GameValues fields alone, so the checks below still see
		// what was loaded.
		SettingsStore::Reset();
		// The child counts from 1, so 0 means that no save was completed. The money must then be
		// the default of 500, not a number from a save cut short.
		if (g == 0) {	// killed before the first save
			EXPECT_EQ(GameValues::PlayerMoney, 500);
			continue;
		}
		EXPECT_EQ(GameValues::PlayerMoney, g);
		EXPECT_EQ(GameValues::TotalCornerPlayed, g);
		EXPECT_EQ(GameValues::Speed, Filled<32>(g % 101));
		EXPECT_EQ(GameValues::Power, Filled<32>(g % 101));
	}
	// Recovering from the kills has to be an ordinary open, not a repair of a damaged file.
	EXPECT_FALSE(log.Contains("damaged"));
}

} // namespace
