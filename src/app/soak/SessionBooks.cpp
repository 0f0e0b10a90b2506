/*
 * Audits the career by comparing two snapshots of it, the last one seen and the present one. Open
 * takes the starting snapshot and must come before the first Observe, or the loaded career would
 * be judged as a change from an empty one. Observe hands a changed snapshot to Judge, which prices
 * what was opened or raised, derives what must have been paid in, asks Payable whether the scene
 * could pay it, and keeps the running totals.
 */
#include "app/soak/SessionBooks.h"

#include "app/soak/CareerBooks.h"
#include "career/DailyReward.h"
#include "career/GameValues.h"
#include "career/Shop.h"
#include "engine/store/SettingsStore.h"
#include "flow/Next_half.h"
#include "penalty/PaneltyGamePlay.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PaneltyScene.h"
#include "tournament/TournamentProgress.h"

#include <fmt/format.h>

#include <algorithm>

namespace soak {

using career::GameValues;

namespace {

constexpr int			kUpgradePrice = 100;		// a rating raised on the team or upgrade screen

// Counts just the steps from 0 to 1: {0, 1, 0} to {1, 1, 0} gives 1.
template <size_t N>
int Opened(const std::array<int, N> &before, const std::array<int, N> &after) {
	int n = 0;
	for (size_t i = 0; i < N; ++i) {
		n += before[i] == 0 && after[i] == 1 ? 1 : 0;
	}
	return n;
}

template <size_t N>
bool Fell(const std::array<int, N> &before, const std::array<int, N> &after) {
	for (size_t i = 0; i < N; ++i) {
		if (after[i] < before[i]) {
			return true;
		}
	}
	return false;
}

bool OneOf(int amount, std::initializer_list<int> amounts) { return std::find(amounts.begin(), amounts.end(), amount) != amounts.end(); }

} // namespace

SessionBooks::Purse SessionBooks::Purse::Now() {
	Purse p;
	p.money = GameValues::PlayerMoney;
	// The snapshot sets the sizes, so each source needs at least 10 entries, and entries past the
	// tenth go unwatched.
	std::copy_n(GameValues::ClothLockStatus.begin(), p.kits.size(), p.kits.begin());
	std::copy_n(GameValues::BallLockStatus.begin(), p.balls.size(), p.balls.begin());
	std::copy_n(GameValues::ChallangeLockStatus.begin(), p.challenges.size(), p.challenges.begin());
	for (int team = 0; team < career::kTeamCount; ++team) {
		p.ratings[static_cast<size_t>(team * 3)] = GameValues::Speed[static_cast<size_t>(team)];
		p.ratings[static_cast<size_t>(team * 3 + 1)] = GameValues::Attack[static_cast<size_t>(team)];
		p.ratings[static_cast<size_t>(team * 3 + 2)] = GameValues::Power[static_cast<size_t>(team)];
	}
	p.counts = { GameValues::TotalMatchWon, GameValues::TotalMatchLose, GameValues::TotalGoalsMade,
				 GameValues::TotalMatchesStarted, GameValues::TotalGoalsRecieved, GameValues::TotalShoots,
				 GameValues::TotalCornerPlayed };
	p.tournamentStatus = GameValues::TournamentStatus;
	p.dailyPrize = career::DailyReward::PrizeToday();
	return p;
}

void SessionBooks::Open() {
	last = Purse::Now();
	// A later launch renews last but keeps start and the totals, so the balance runs on across
	// restarts.
	if (!open) {
		open = true;
		start = last.money;
	}
}

void SessionBooks::Observe(std::string_view scene, std::vector<std::string> &faults) {
	const Purse now = Purse::Now();
	if (now == last) {
		return;
	}
	Judge(scene, now, faults);
	last = now;
}

// What the frame's purchases cost: every kit, ball and rating step that opened or rose in it.
int SessionBooks::Spent(const Purse &before, const Purse &after, std::vector<std::string> &faults) {
	int raised = 0;
	for (size_t i = 0; i < after.ratings.size(); ++i) {
		// A rise counts as one step whatever its size: a single rating going up by 10 is priced at
		// 100.
		raised += after.ratings[i] > before.ratings[i] ? 1 : 0;
		if (after.ratings[i] > 100) {
			faults.push_back(fmt::format("a rating stands at {}, above 100", after.ratings[i]));
		}
	}
	return Opened(before.kits, after.kits) * career::kKitPrice + Opened(before.balls, after.balls) * career::kBallPrice +
		   raised * kUpgradePrice;
}

// Whether the screen on show pays `earned` now: the match's result, the shoot-out's, the daily reward.
bool SessionBooks::Payable(std::string_view scene, int earned, const Purse &before, const Purse &after) {
	if (scene == scenes::kGamePlay) {
		if (GameValues::isChallangeMode) {
			return CareerBooks::IsMatchReward(earned);
		}
		// The status must go from 1 to 0 in the very frame of the payment, or the prize is not
		// accepted.
		const bool wonTournament = before.tournamentStatus == 1 && after.tournamentStatus == 0;
		const int result = CareerBooks::RewardFor(engine::SettingsStore::GetInt(career::keys::score_player),
												  engine::SettingsStore::GetInt(career::keys::score_opponent));
		return earned == result + (wonTournament ? tournament::kTournamentPrize : 0);
	}
	if (scene == scenes::kPanelty) {
		using penalty::PaneltyGamePlay;
		return OneOf(earned, { PaneltyGamePlay::kWinReward, PaneltyGamePlay::kDrawReward, PaneltyGamePlay::kLossReward });
	}
	return scene == scenes::kMainMenu && before.dailyPrize > 0 && earned == before.dailyPrize && after.dailyPrize == 0;
}

void SessionBooks::Judge(std::string_view scene, const Purse &now, std::vector<std::string> &faults) {
	const int spent = Spent(last, now, faults);
	// Adding the price back leaves the income: 500 to 400 with one rating raised is -100 + 100 =
	// 0, while 500 to 350 gives -50, a fall no purchase explains.
	const int earned = now.money - last.money + spent;
	if (now.money < 0) {
		faults.push_back(fmt::format("money stands at {}", now.money));
	}
	// A rating raised while money stays at 500 gives spent 100 and earned 100, so the second
	// branch also catches a purchase that was not paid for.
	if (earned < 0) {
		faults.push_back(fmt::format("money fell by {} on {} for purchases of {}", last.money - now.money, scene, spent));
	} else if (earned > 0 && spent > 0) {
		faults.push_back(fmt::format("on {} {} was opened or raised in the frame money rose by {}", scene, spent, earned - spent));
	} else if (earned > 0 && !Payable(scene, earned, last, now)) {
		faults.push_back(fmt::format("money rose by {} on {} (purchases {}) with nothing there to pay it", earned, scene, spent));
	}
	if (AnUnlockClosed(last.kits, now.kits) || AnUnlockClosed(last.balls, now.balls) || AnUnlockClosed(last.challenges, now.challenges)) {
		faults.push_back("an unlock was taken back");
	}
	const int challengesOpened = Opened(last.challenges, now.challenges);
	// Two openings in one frame are a fault even at a result; a single one needs challenge mode
	// and income in that same frame.
	if (challengesOpened > 1 || (challengesOpened == 1 && !(GameValues::isChallangeMode && earned > 0))) {
		faults.push_back(fmt::format("{} challenges opened on {} without a challenge's result", challengesOpened, scene));
	}
	if (Fell(last.ratings, now.ratings)) {
		faults.push_back("a rating fell");
	}
	if (Fell(last.counts, now.counts)) {
		faults.push_back("a lifetime count fell");
	}
	rewards += std::max(0, earned);
	purchases += spent;
	// A frame with earned at 0 or more keeps this equation, so it breaks after an unexplained
	// fall, or when money changed between the last snapshot and a relaunch's Open.
	if (now.money != start + rewards - purchases) {
		faults.push_back(fmt::format("money {} is not {} + {} - {}", now.money, start, rewards, purchases));
	}
}

} // namespace soak
