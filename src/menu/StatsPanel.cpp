#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// The lifetime statistics. The career counts shots only when taken inside the area and counts the
// computer keeper's goal kicks where the name says corners; the captions say what is counted.
UiNode StatsPanel(MainManager &m) {
	return MenuPanel("StatsScreen", [&m] { m.OpenStatsScreen(false); }).KeepObject(m.StatsScreen).Children({
		Heading("stats.title"),
		UiNode::Column("Figures").Spacing(6.0f).At(Place::Center, Vec2(0.0f, 10.0f)).Children({
			FigureRow("MatchesStarted", "stats.played", m.MatchesStarted),
			FigureRow("MatchesWon", "stats.won", m.MatchesWon),
			FigureRow("MatchesLost", "stats.lost", m.MatchesLost),
			FigureRow("GoalsMade", "stats.goals_scored", m.GoalsMade),
			FigureRow("GoalsRecieved", "stats.goals_conceded", m.GoalsRecieved),
			FigureRow("ShotsTried", "stats.shots_in_area", m.ShotsTried),
			FigureRow("CornerPlayed", "stats.opponent_goal_kicks", m.CornerPlayed),
			UiNode::Row("WinChanceRow").Spacing(20.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
				UiNode::Label("WinChanceCaption", "stats.win_chance").Size(260.0f, 46.0f).Align(engine::TextAnchor::MiddleLeft)
					.Colour(look::kCaption),
				Bar("WinChancesImage", Vec2(200.0f, 26.0f), look::kBarFill, m.WinChancesImage),
				UiNode::Text("WinChances", "50").Size(80.0f, 46.0f).Bold().Align(engine::TextAnchor::MiddleRight).Keep(m.WinChances),
			}),
		}),
		UiNode::Label("noStats", "stats.none").At(Place::Bottom, Vec2(0.0f, 110.0f)).Size(760.0f, 44.0f).Colour(look::kHighlight)
			.KeepObject(m.noStats),
		BackButton([&m] { m.OpenStatsScreen(false); }),
	});
}

} // namespace menu
