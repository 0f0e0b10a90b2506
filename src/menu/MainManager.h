#pragma once
// MainManager: the controller of the main menu: loads the career when the menu comes up, shows
// the currency, the team and its ratings, the statistics and the match settings, draws the quick
// match's opponent and starts the mode the player picked.
//
// Every screen of the menu is a panel shown or hidden as a whole; the panels are built from their
// descriptions (one file each, MenuPanels.h) and hand their parts back here. A panel the build does
// not hold yet stays null and every operation on it does nothing, so no button leads to it.

#include "engine/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}

namespace tournament {
class TournamentManager;
}

namespace menu {

class ClothChange;
class DailyRewardView;
class Popup;

// The three ratings of a team, in the order BuyUpgrade numbers them.
enum class Rating { Speed, Attack, Power, Count };

// One rating as a panel shows it: fill bar, number and the upgrade button.
struct RatingView {
	engine::Image *		fill = nullptr;
	engine::Label *		number = nullptr;
	engine::Button *	upgrade = nullptr;
};

// One entry of the team list: child 0 its highlight, child 1 its name.
struct TeamEntry {
	engine::GameObject *highlight = nullptr;
	engine::Label *		name = nullptr;
};

class MainManager : public engine::Component {
public:
	static constexpr int	kUpgradePrice = 100;
	static constexpr int	kUpgradeStep = 10;
	static constexpr int	kMaxRating = 100;
	static constexpr int	kFormationCount = 4;
	static constexpr int	kMatchMinutes[] = { 5, 10, 15, 30, 45 };

	static inline MainManager *instance = nullptr;

	// ---- panels (null: not part of this build) ----
	engine::GameObject *	MainMenuScreen = nullptr;
	engine::GameObject *	PlayModeScreen = nullptr;
	engine::GameObject *	TeamSelectScreen = nullptr;
	engine::GameObject *	UniformSelection = nullptr;
	engine::GameObject *	SelectUniformNextButton = nullptr;
	engine::GameObject *	MatchViewScreen = nullptr;
	engine::GameObject *	FieldPositionScreen = nullptr;
	engine::GameObject *	BallSelectionScreen = nullptr;
	engine::GameObject *	settingsScreen = nullptr;
	engine::GameObject *	TournamentScreen = nullptr;
	engine::GameObject *	TournamentMatchScreen = nullptr;
	engine::GameObject *	StatsScreen = nullptr;
	engine::GameObject *	UpgradeScreen = nullptr;
	engine::GameObject *	ChallangeScreen = nullptr;
	engine::GameObject *	PrivacyScreen = nullptr;
	engine::GameObject *	LoadingScreen = nullptr;
	engine::GameObject *	Player = nullptr;
	engine::GameObject *	TournamentWonScreen = nullptr;
	engine::GameObject *	DailyRewardScreen = nullptr;
	ClothChange *			PlayerCloth = nullptr;		// the preview figure's kit
	DailyRewardView *		dailyReward = nullptr;
	tournament::TournamentManager *tournamentManager = nullptr;	// the groups, set up as the panel opens
	engine::Label *			TournamentStageText = nullptr;
	engine::GameObject *	BallScreenPlayButton = nullptr;	// the ball panel's start, on the way to a match

	// ---- display elements ----
	std::vector<TeamEntry>		FlagObjects;		// the team list, by team number
	std::vector<engine::Image *> TopBarFlag;
	std::vector<engine::Label *> CashText;
	std::array<RatingView, 3>	teamRatings;		// SpeedImage, SpeedPercentage, SpeedUpgradeButton...
	std::array<RatingView, 3>	upgradeRatings;		// SpeedImage2, SpeedPercentage2, SpeedUpgradeButton2...
	std::array<engine::GameObject *, 3> prices{};	// SpeedPrice, AttackPrice, PowerPrice
	engine::Image *			PlayerFlag_MatchScreen = nullptr;
	engine::Image *			OpponentPlayerFlag_MatchScreen = nullptr;
	engine::Image *			PlayerStrengthFill = nullptr;
	engine::Image *			OPlayerStrengthFill = nullptr;
	engine::Label *			PlayerCountryName = nullptr;
	engine::Label *			OPlayerCountryName = nullptr;
	engine::Image *			UpgradeScreenFlag = nullptr;
	engine::Label *			UpgradeScreenName = nullptr;
	engine::Label *			MatchesWon = nullptr;
	engine::Label *			MatchesLost = nullptr;
	engine::Label *			MatchesStarted = nullptr;
	engine::Label *			GoalsMade = nullptr;
	engine::Label *			GoalsRecieved = nullptr;
	engine::Label *			ShotsTried = nullptr;
	engine::Label *			CornerPlayed = nullptr;
	engine::Label *			WinChances = nullptr;
	engine::Image *			WinChancesImage = nullptr;
	engine::GameObject *	noStats = nullptr;
	engine::Label *			DifficulityText = nullptr;
	engine::Label *			GameTimeText = nullptr;
	std::vector<engine::GameObject *> PositionSets;	// one panel per formation

	// ---- own state ----
	std::string				GameMode;				// "QuickMatch", "Challange", "Tournament", "Palenties"
	bool					isTournamentSelected = false;
	bool					onWayToMatch = false;	// the kit and ball panels lead on to the match
	int						TeamID = 0;

	// ---- operations bound to the menu's controls ----
	void					OpenTeamSelectScreen(bool isOpen);
	void					SelectTeam(int ID);
	void					SetTeam();
	void					BuyUpgrade(int UpgradeType);
	void					OpenUpgradeScreen(bool isOpen);
	void					OpenPlayScreen(bool isOpen);
	// Every mode but a challenge leaves challenge mode, so it is never judged as the last challenge.
	void					SetGameMode(std::string gm);
	void					OpenMatchScreen();
	void					MatchScreen(int OponentID);
	void					CloseMatchScreen();
	void					FieldPositionScreenOpen(bool isOpen);
	void					SetFieldPosition(int Pos);
	void					NextTeamUniformSelection(bool IsOpen);
	void					OpenCustomUniformSelection(bool DoOpen);
	void					OpenBallSelectionScreen(bool IsOpen);
	// The kit panel's back control: to the challenges, the formation or the home panel, the way it came.
	void					CloseUniformSelection();
	void					OpenChallangeScreen(bool isOpen);
	void					SelectChallange(int ID);
	void					CancelChallangeMode();
	void					OpenTournamentWonScreen(bool isOpen);
	void					OpenDailyRewardScreen(bool isOpen);
	void					OpenTournamentScreen(bool isOpen);
	void					OpenTournamentMatchScreen(bool isOpen);
	void					OpenStatsScreen(bool IsOpen);
	void					OpenSettings(bool isOpen);
	void					ChangeGameTime(bool isNext);
	void					ChangeDifficulity(bool isNext);
	void					OpenPrivacy(bool isOpen);
	void					OpenPrivacyLink();
	void					RateUs();
	void					MoreGames();
	void					Exit();
	void					QuitApp();
	// Shows the loading screen and starts the picked mode; false (and no loading screen) when
	// there is nothing to load, so the player is never left on it.
	bool					LoadGamePlay();
	bool					StartQuickMatch();
	bool					StartChallenge();
	bool					StartTournament();
	bool					StartPlanties();
	void					UpdateUIElements();
	void					UpdateGameStats();

	// The team shown on the versus screen and taken by every mode that skips it: the stored
	// opponent, drawn anew when it is the user's own team or no team at all.
	static int				PlayableOpponent();
	static void				ResetStatics() { instance = nullptr; }

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;

private:
	void					ShowTeam(int team, bool endTournament);
	void					ShowRating(Rating rating, int value);
	void					ShowMatchSettings();
	bool					LoadScene(const char *scene);
	Popup *					Dialogs() const;
};

// The panel shown or hidden; nothing for a panel the build does not hold.
void						Show(engine::GameObject *panel, bool shown);
bool						Shown(const engine::GameObject *panel);

} // namespace menu
