/*
 * Keeps the claim controls and day marks in step with career::DailyReward, and passes a claim on
 * to it.
 */
#include "menu/DailyRewardView.h"

#include "career/DailyReward.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "sound/Sound_Manager.h"

namespace menu {

using career::DailyReward;

void DailyRewardView::Refresh() {
	const bool claimable = DailyReward::Claimable();
	Show(HomeButton, claimable);
	if (ClaimButton) {
		ClaimButton->interactable = claimable;
	}
	// A streak of 0 matches no day, so no mark shows once the prize is claimed.
	const int streak = claimable ? DailyReward::StreakToday() : 0;
	for (int day = 0; day < kDays; ++day) {
		// Past the week the last day stays marked: a streak of 9 marks day index 6.
		Show(Today[static_cast<size_t>(day)], streak == day + 1 || (day == kDays - 1 && streak > kDays));
	}
}

int DailyRewardView::Claim() {
	const int prize = DailyReward::Claim();
	if (prize > 0) {
		if (MainManager *m = MainManager::instance) {
			m->UpdateUIElements();
		}
		if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
			s->PlayUnlockSound();
		}
	}
	Refresh();
	return prize;
}

} // namespace menu
