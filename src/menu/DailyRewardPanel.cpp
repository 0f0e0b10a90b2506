/*
 * Lays out the daily reward screen: seven day boxes in a row, a claim button and the way back.
 * Building it also fills the DailyRewardView with the day marks and the claim button, which the
 * view later shows, hides or disables in its Refresh. A press on the claim button goes to the
 * view, while going back goes to the manager. Both are held by reference and must outlive the
 * panel.
 */
#include "career/DailyReward.h"
#include "engine/ui/Selectable.h"
#include "menu/DailyRewardView.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using career::DailyReward;
using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// One day of the week: its number, its prize, and the mark when it is today's.
UiNode Day(DailyRewardView &view, int day) {
	// Days count from 0 in the code and from 1 on screen, so day 0 is shown as "1" with
	// kPrizes[0].
	const std::string n = std::to_string(day + 1);
	return UiNode::Image("Day" + n, "ui/rounded", look::kBox).Size(140.0f, 170.0f).Children({
		UiNode::Image("Today" + n, "ui/rounded", look::kChosen).Fill(-4.0f).Hidden().KeepObject(view.Today[static_cast<size_t>(day)]),
		UiNode::Label("DayName", "daily.day", { n }).At(Place::Top, Vec2(0.0f, -14.0f)).Size(124.0f, 40.0f).Font(24.0f).Bold(),
		UiNode::Label("Prize", "daily.prize", { std::to_string(DailyReward::kPrizes[static_cast<size_t>(day)]) })
			.At(Place::Bottom, Vec2(0.0f, 24.0f)).Size(124.0f, 50.0f).Font(28.0f).Colour(look::kHighlight),
	});
}

} // namespace

// The daily reward: the week's prizes, today's marked, and the claim.
UiNode DailyRewardPanel(MainManager &m, DailyRewardView &view) {
	UiNode days = UiNode::Row("Days").Spacing(14.0f).At(Place::Center, Vec2(0.0f, 30.0f));
	for (int day = 0; day < DailyRewardView::kDays; ++day) {
		days.Add(Day(view, day));
	}
	auto close = [&m] { m.OpenDailyRewardScreen(false); };
	return MenuPanel("DailyRewardScreen", close).KeepObject(m.DailyRewardScreen).Children({
		Heading("daily.title"),
		TopBar(m),
		std::move(days),
		UiNode::Button("ClaimButton", "daily.claim", [&view] { view.Claim(); }).Size(look::kWideButton)
			.At(Place::Bottom, Vec2(0.0f, 130.0f)).First().Keep(view.ClaimButton),
		BackButton(close),
	});
}

} // namespace menu
