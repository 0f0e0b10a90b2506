/*
 * Builds the menu's first screen: the main buttons in the centre, the shop and daily reward at the
 * left and the links along the bottom. Presses go to the MainManager, which opens the matching
 * screen, while the back key goes to PressAgainToExit. Both are captured by reference and must
 * outlive the panel. The one link back into other state is the daily reward button, which is
 * handed to the DailyRewardView.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/DailyRewardView.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "menu/PressAgainToExit.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// The home panel: the game's title, the way to a match and to everything around it. It is the
// only panel shown from the start, so it is not hidden, and the back key here offers to leave.
UiNode HomePanel(MainManager &m, PressAgainToExit &back) {
	UiNode panel = MenuPanel("MainMenuScreen", [&back] { back.BackPressed(); }).KeepObject(m.MainMenuScreen);
	// Undoes the hidden state that MenuPanel gives its panels.
	panel.hidden = false;
	// Shared look of the shop and link buttons; the caller can still chain more settings on the
	// returned node, as the daily reward button does.
	auto small = [](std::string name, std::string key, std::function<void()> action) {
		return UiNode::Button(std::move(name), std::move(key), std::move(action)).Size(look::kSmallButton).Font(24.0f);
	};
	return panel.Children({
		UiNode::Label("Title", "title.game").At(Place::Top, Vec2(0.0f, -60.0f)).Size(700.0f, 110.0f).Font(96.0f).Bold(),
		TopBar(m),
		UiNode::Column("Buttons").Spacing(16.0f).At(Place::Center, Vec2(0.0f, -20.0f)).Children({
			UiNode::Button("PlayButton", "menu.play", [&m] { m.OpenPlayScreen(true); }).Size(look::kWideButton).First(),
			UiNode::Button("TeamButton", "menu.select_team", [&m] { m.OpenTeamSelectScreen(true); }).Size(look::kWideButton),
			UiNode::Button("StatsButton", "menu.stats", [&m] { m.OpenStatsScreen(true); }).Size(look::kWideButton),
			UiNode::Button("SettingsButton", "menu.settings", [&m] { m.OpenSettings(true); }).Size(look::kWideButton),
			UiNode::Button("ExitButton", "menu.exit", [&m] { m.Exit(); }).Size(look::kWideButton),
		}),
		UiNode::Column("Shop").Spacing(16.0f).At(Place::Left, Vec2(40.0f, -20.0f)).Children({
			small("KitsButton", "menu.kits", [&m] { m.OpenCustomUniformSelection(true); }),
			small("BallsButton", "menu.balls", [&m] {
				// The kit selection is opened first, then the ball selection. The ball panel's
				// back handler calls just OpenBallSelectionScreen(false) and makes no call for the
				// kit selection.
				m.OpenCustomUniformSelection(true);
				m.OpenBallSelectionScreen(true);
			}),
			small("DailyRewardButton", "daily.title", [&m] { m.OpenDailyRewardScreen(true); }).Colour(look::kHighlight).Hidden()
				.Then([&m](engine::GameObject &o) {
					// The button starts hidden, and DailyRewardView::Refresh shows it while a
					// prize can be claimed. For that, m.dailyReward must be set before this object
					// is made; otherwise the view never receives the button here and it stays
					// hidden.
					if (m.dailyReward) {
						m.dailyReward->HomeButton = &o;
					}
				}),
		}),
		UiNode::Row("Links").Spacing(16.0f).At(Place::Bottom, Vec2(0.0f, 26.0f)).Children({
			small("PrivacyButton", "menu.privacy", [&m] { m.OpenPrivacy(true); }),
			small("RateUsButton", "menu.rate_us", [&m] { m.RateUs(); }),
			small("MoreGamesButton", "menu.more_games", [&m] { m.MoreGames(); }),
		}),
	});
}

} // namespace menu
