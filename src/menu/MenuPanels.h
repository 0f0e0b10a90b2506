#pragma once
// MenuPanels: the descriptions of the menu's panels, one file each, built under the menu's canvas
// in drawing order (MenuRig). Each hands the parts it shows the career with to the MainManager.

#include "engine/ui/UiScreen.h"

namespace tournament {
class TournamentManager;
}

namespace menu {

class ControlsPanel;
class DailyRewardView;
class MainManager;
class Popup;
class PressAgainToExit;
class SettingsPanel;

engine::UiNode			HomePanel(MainManager &m, PressAgainToExit &back);
engine::UiNode			PlayModePanel(MainManager &m);
engine::UiNode			TeamSelectPanel(MainManager &m);
engine::UiNode			MatchViewPanel(MainManager &m);
engine::UiNode			FieldPositionPanel(MainManager &m);
engine::UiNode			UpgradePanel(MainManager &m);
engine::UiNode			UniformPanel(MainManager &m);
engine::UiNode			BallPanel(MainManager &m);
engine::UiNode			ChallangePanel(MainManager &m);
engine::UiNode			TournamentPanel(MainManager &m, tournament::TournamentManager &t);
engine::UiNode			TournamentMatchPanel(MainManager &m, tournament::TournamentManager &t);
engine::UiNode			TournamentWonPanel(MainManager &m);
engine::UiNode			DailyRewardPanel(MainManager &m, DailyRewardView &view);
engine::UiNode			StatsPanel(MainManager &m);
engine::UiNode			SettingsPanelNode(MainManager &m, SettingsPanel &settings);
engine::UiNode			ControlsPanelNode(ControlsPanel &controls);
engine::UiNode			PrivacyPanel(MainManager &m);
engine::UiNode			LoadingPanel(MainManager &m);
// The dialogs, over every panel.
engine::UiNode			ChangeTeamDialog(MainManager &m, Popup &p);
engine::UiNode			MessageDialog(Popup &p);
engine::UiNode			QuitDialog(MainManager &m, Popup &p);
engine::UiNode			InsufficientCashDialog(Popup &p);
engine::UiNode			ResetCareerDialog(SettingsPanel &settings);
engine::UiNode			PressAgainToast(PressAgainToExit &back);

} // namespace menu
