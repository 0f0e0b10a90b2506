/*
 * Works out the day's prize from two stored values, the last claim day and the streak, compared
 * with a day number cached for the run. Claimable gates StreakToday, which picks the prize, and
 * Claim writes both values back.
 */
#include "career/DailyReward.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/RunStatics.h"
#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <chrono>

namespace career {

using engine::SettingsStore;

namespace {

// -1 stands for no claim yet, so day 0 or later is claimable.
int LastClaimDay() { return SettingsStore::GetInt(keys::DailyRewardDay, -1); }
int LastStreak() { return std::clamp(SettingsStore::GetInt(keys::DailyRewardStreak, 0), 0, static_cast<int>(DailyReward::kPrizes.size())); }

const engine::RunStatics::Registrar kDailyReward{ "DailyReward", engine::RunStatics::Lifetime::Run, DailyReward::ResetStatics };

} // namespace

int DailyReward::Today() {
	if (today < 0) {
		const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
		today = static_cast<int>(days.time_since_epoch().count());
	}
	return today;
}

void DailyReward::SetToday(int dayNumber) { today = dayNumber; }

bool DailyReward::Claimable() { return Today() > LastClaimDay(); }

int DailyReward::StreakToday() {
	if (!Claimable()) {
		return 0;
	}
	// The day after the last claim carries the streak on; any later day starts it again.
	const bool consecutive = LastClaimDay() >= 0 && Today() == LastClaimDay() + 1;
	// A stored streak of 3 claimed yesterday gives 4, which pays 125; a streak of 7 stays at 7.
	return consecutive ? std::min(LastStreak() + 1, static_cast<int>(kPrizes.size())) : 1;
}

int DailyReward::PrizeToday() {
	const int streak = StreakToday();
	return streak > 0 ? kPrizes[static_cast<size_t>(streak - 1)] : 0;
}

int DailyReward::Claim() {
	const int prize = PrizeToday();
	if (prize == 0) {
		return 0;
	}
	// The streak goes first: once today is stored as the claim day, StreakToday returns 0.
	SettingsStore::SetInt(keys::DailyRewardStreak, StreakToday());
	SettingsStore::SetInt(keys::DailyRewardDay, Today());
	GameValues::Add(GameValues::PlayerMoney, prize);
	GameValues::Save();
	return prize;
}

void DailyReward::ResetStatics() { today = -1; }

} // namespace career
