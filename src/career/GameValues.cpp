#include "career/GameValues.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

namespace career {

namespace {

using engine::SettingsStore;

// How LoadValues treats a stored value outside [lo, hi].
enum class Repair {
	Clamp,		// ratings, stages, money, counts: the nearest value in range
	Default,	// indices and choices: the load default
	Flag,		// 0 or 1: anything else reads as 1
	Minutes,	// one of the match lengths, else the load default
};

// What a stored integer may hold, and what takes the place of one that holds anything else.
struct Range {
	int			loadDefault;
	Repair		repair;
	int			lo;
	int			hi;
};

struct IntField {
	std::string	key;
	int *		field;
	Range		range;
};

constexpr int kMatchMinutes[] = { 5, 10, 15, 30, 45 };

// Every stored integer field of the record with its key, load default and range, in load order.
const std::vector<IntField> &IntFields() {
	static const std::vector<IntField> fields = [] {
		using GV = GameValues;
		std::vector<IntField> f;
		auto add = [&f](std::string key, int &field, int def, Repair repair, int lo = 0, int hi = GV::kCounterMax) {
			f.push_back({ std::move(key), &field, { def, repair, lo, hi } });
		};
		add(std::string(keys::isFirstRun), GV::isFirstRun, 0, Repair::Flag, 0, 1);
		add(std::string(keys::MatchTutorial), GV::MatchTutorial, 1, Repair::Flag, 0, 1);
		add(std::string(keys::PaneltyTutorial), GV::PaneltyTutorial, 1, Repair::Flag, 0, 1);
		add(std::string(keys::flag_player_no), GV::SelectedTeam, 0, Repair::Default, 0, kTeamCount - 1);
		add(std::string(keys::PlayerUniform), GV::PlayerUniform, 0, Repair::Default, 0, kKitCount - 1);
		add(std::string(keys::PlayerMoney), GV::PlayerMoney, 500, Repair::Clamp);
		add(std::string(keys::GameDifficulity), GV::GameDifficulity, 0, Repair::Default, 0, 2);
		add(std::string(keys::FieldPositionsSet), GV::FieldPositionsSet, 0, Repair::Default);
		add(std::string(keys::SelectedBall), GV::SelectedBall, 0, Repair::Default, 0, kBallCount - 1);
		add(std::string(keys::GameTime), GV::GameTime, 5, Repair::Minutes);
		for (int i = 0; i < kTeamCount; ++i) {
			add(keys::TeamRating(i, keys::Speed), GV::Speed[i], 50, Repair::Clamp, 0, 100);
			add(keys::TeamRating(i, keys::Attack), GV::Attack[i], 30, Repair::Clamp, 0, 100);
			add(keys::TeamRating(i, keys::Power), GV::Power[i], 30, Repair::Clamp, 0, 100);
		}
		for (int i = 0; i < kKitCount; ++i) {
			add(keys::Indexed(keys::ClothLockStatus, i), GV::ClothLockStatus[i], 0, Repair::Flag, 0, 1);
		}
		for (int i = 0; i < kBallCount; ++i) {
			add(keys::Indexed(keys::BallLockStatus, i), GV::BallLockStatus[i], 0, Repair::Flag, 0, 1);
		}
		for (int i = 0; i < kChallengeCount; ++i) {
			add(keys::Indexed(keys::ChallangeLockStatus, i), GV::ChallangeLockStatus[i], 0, Repair::Flag, 0, 1);
		}
		add(std::string(keys::TournamentStage), GV::TournamentStage, 0, Repair::Clamp, 0, kTournamentOpponents);
		add(std::string(keys::TournamentStatus), GV::TournamentStatus, 0, Repair::Flag, 0, 1);
		add(std::string(keys::IsTournamentMatch), GV::IsTournamentMatch, 0, Repair::Flag, 0, 1);
		add(std::string(keys::Group1), GV::Group1, 0, Repair::Default, 0, kGroupCount - 1);
		add(std::string(keys::Group2), GV::Group2, 1, Repair::Default, 0, kGroupCount - 1);
		add(std::string(keys::Group3), GV::Group3, 2, Repair::Default, 0, kGroupCount - 1);
		add(std::string(keys::Group4), GV::Group4, 3, Repair::Default, 0, kGroupCount - 1);
		for (int i = 0; i < kTournamentOpponents; ++i) {
			add(keys::Indexed(keys::GroupOpponentID, i), GV::GroupOpponentID[i], i, Repair::Default, 0, kTeamCount - 1);
		}
		add(std::string(keys::TotalMatchWon), GV::TotalMatchWon, 0, Repair::Clamp);
		add(std::string(keys::TotalMatchLose), GV::TotalMatchLose, 0, Repair::Clamp);
		add(std::string(keys::TotalGoalsMade), GV::TotalGoalsMade, 0, Repair::Clamp);
		add(std::string(keys::TotalMatchesStarted), GV::TotalMatchesStarted, 0, Repair::Clamp);
		add(std::string(keys::TotalGoalsRecieved), GV::TotalGoalsRecieved, 0, Repair::Clamp);
		add(std::string(keys::TotalShoots), GV::TotalShoots, 0, Repair::Clamp);
		add(std::string(keys::TotalCornerPlayed), GV::TotalCornerPlayed, 0, Repair::Clamp);
		return f;
	}();
	return fields;
}

int Repaired(const Range &r, int v) {
	switch (r.repair) {
	case Repair::Minutes: return std::ranges::find(kMatchMinutes, v) != std::end(kMatchMinutes) ? v : r.loadDefault;
	case Repair::Clamp: return std::clamp(v, r.lo, r.hi);
	case Repair::Flag: return v == 0 ? 0 : 1;
	case Repair::Default: return v >= r.lo && v <= r.hi ? v : r.loadDefault;
	}
	return v;
}

// A stored integer put back in range, in the store too, so that every reader finds the same value.
int LoadRepaired(const std::string &key, const Range &r) {
	const int stored = SettingsStore::GetInt(key, r.loadDefault);
	const int value = Repaired(r, stored);
	if (value != stored) {
		engine::Log::Warningf("GameValues: stored {} = {} is out of range; using {}", key, stored, value);
		SettingsStore::SetInt(key, value);
	}
	return value;
}

// The shared flags a match scene reads straight from the store. The opponent falls back to the
// first team that is not the user's.
void RepairSharedFlags() {
	const int otherTeam = GameValues::SelectedTeam == 0 ? 1 : 0;
	const std::pair<std::string_view, Range> flags[] = {
		{ keys::flag_oplayer_no, { otherTeam, Repair::Default, 0, kTeamCount - 1 } },
		{ keys::is_match_start, { 0, Repair::Flag, 0, 1 } },
		{ keys::is_Quickmatch, { 0, Repair::Flag, 0, 1 } },
		{ keys::score_player, { 0, Repair::Clamp, 0, GameValues::kCounterMax } },
		{ keys::score_opponent, { 0, Repair::Clamp, 0, GameValues::kCounterMax } },
	};
	for (const auto &[key, range] : flags) {
		if (SettingsStore::HasKey(key)) {
			LoadRepaired(std::string(key), range);
		}
	}
	// "isHalfTime" is "True" or "False"; the match and its display would read anything else apart.
	if (SettingsStore::HasKey(keys::isHalfTime)) {
		const std::string half = SettingsStore::GetString(keys::isHalfTime);
		if (half != keys::kTrue && half != keys::kFalse) {
			engine::Log::Warningf("GameValues: stored {} is neither \"True\" nor \"False\"; using \"False\"", keys::isHalfTime);
			SetSecondHalf(false);
		}
	}
}

float LoadVolume(std::string_view key) {
	const float v = SettingsStore::GetFloat(key, 5.0f);
	if (std::isfinite(v)) {
		return v;
	}
	engine::Log::Warningf("GameValues: stored {} is not a number; using 5", key);
	return 5.0f;
}

} // namespace

void GameValues::LoadValues() {
	SoundVolume = LoadVolume(keys::SoundVolume);
	MusicVolume = LoadVolume(keys::MusicVolume);
	for (const IntField &f : IntFields()) {
		*f.field = LoadRepaired(f.key, f.range);
	}
	// Kit 0, ball 0 and challenge 0 are always open, whatever the store says.
	ClothLockStatus[0] = 1;
	BallLockStatus[0] = 1;
	ChallangeLockStatus[0] = 1;
	RepairSharedFlags();
}

void GameValues::Add(int &value, int amount) {
	value = static_cast<int>(std::clamp<int64_t>(int64_t{ value } + amount, 0, kCounterMax));
}

void GameValues::Save() {
	SettingsStore::SetFloat(keys::SoundVolume, SoundVolume);
	SettingsStore::SetFloat(keys::MusicVolume, MusicVolume);
	for (const IntField &f : IntFields()) {
		SettingsStore::SetInt(f.key, *f.field);
	}
	// One commit per record: a crash keeps this record or the one before, never a mix.
	SettingsStore::Save();
}

void GameValues::ResetAll() { SettingsStore::DeleteAll(); }

// The career in memory starts every run as before the first load; the store keeps the real one.
const engine::RunStatics::Registrar kCareerStatics{ "GameValues", engine::RunStatics::Lifetime::Run,
													&GameValues::ResetStatics };

void GameValues::ResetStatics() {
	SoundVolume = 5.0f;
	MusicVolume = 5.0f;
	SelectedTeam = 0;
	Speed.fill(0);
	Attack.fill(0);
	Power.fill(0);
	PlayerUniform = 0;
	Group1 = 0;
	Group2 = 1;
	Group3 = 2;
	Group4 = 3;
	PlayerMoney = 100;
	MatchTutorial = 1;
	PaneltyTutorial = 1;
	TournamentStage = 0;
	TournamentStatus = 0;
	IsTournamentMatch = 0;
	GroupOpponentID.fill(0);
	TotalMatchWon = 0;
	TotalMatchLose = 0;
	TotalGoalsMade = 0;
	TotalMatchesStarted = 0;
	TotalGoalsRecieved = 0;
	TotalShoots = 0;
	TotalCornerPlayed = 0;
	FieldPositionsSet = 0;
	SelectedBall = 0;
	ClothLockStatus.fill(0);
	BallLockStatus.fill(0);
	ChallangeLockStatus.fill(0);
	GameDifficulity = 0;
	GameTime = 5;
	isFirstRun = 0;
	ChallangeID = 0;
	isChallangeMode = false;
	GoalsRequired = 0;
	MatchChallange = false;
	PaneltyChallange = false;
}

} // namespace career
