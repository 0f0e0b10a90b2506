/*
 * Drives the main menu as a set of panels switched on and off, with GameValues and SettingsStore
 * holding the choices behind them. Awake loads the stored values, then Start fills the panels from
 * them, so the load has to come first. Menu operations change GameValues, refresh the affected
 * widgets and save. Picking a mode sets GameMode; LoadGamePlay later turns that string into a
 * scene, prepares opponent and flags, and hands over to LoadScene. The flags onWayToMatch and
 * isTournamentSelected remember the route taken, so that shared panels return to the right place.
 */
#include "menu/MainManager.h"

#include "ads/AdsLoader.h"
#include "career/Challenges.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toast.h"
#include "flow/MatchAdPlacements.h"
#include "flow/QuickMatch.h"
#include "looks/TeamTable.h"
#include "menu/ClothChange.h"
#include "menu/DailyRewardView.h"
#include "menu/GameLinks.h"
#include "menu/LoadingManager.h"
#include "menu/Popup.h"
#include "menu/WinChance.h"
#include "sound/Sound_Manager.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentProgress.h"

#include <algorithm>
#include <iterator>

namespace menu {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

// Registered with scene lifetime, so the reset of the static instance belongs to a scene change
// and no menu pointer is carried from one scene into the next.
const engine::RunStatics::Registrar kMainManagerStatics{ "MainManager", engine::RunStatics::Lifetime::Scene,
														 &MainManager::ResetStatics };

void Show(engine::GameObject *panel, bool shown) {
	if (panel) {
		panel->SetActive(shown);
	}
}

// A null panel counts as hidden, so callers need no check of their own.
bool Shown(const engine::GameObject *panel) { return panel && panel->ActiveInHierarchy(); }

namespace {

void SetNumber(engine::Label *label, int value) {
	if (label) {
		label->SetText(std::to_string(value));
	}
}

void SetFill(engine::Image *image, float fill) {
	if (image) {
		image->SetFillAmount(fill);
	}
}

void SetPicture(engine::Image *image, const std::string &sprite) {
	if (image) {
		image->sprite = sprite;
	}
}

// Team names read in the player's language.
void SetName(engine::Label *label, int team) {
	if (label) {
		label->SetKey(looks::TeamNameKey(looks::TeamName(team)));
	}
}

// Returns a reference into the stored career arrays, so BuyUpgrade changes the career by writing
// through it. The team index is not checked here: callers pass it through IsTeam first. Any rating
// other than Speed or Attack lands on Power.
int &RatingOf(Rating rating, int team) {
	switch (rating) {
	case Rating::Speed: return GameValues::Speed[static_cast<size_t>(team)];
	case Rating::Attack: return GameValues::Attack[static_cast<size_t>(team)];
	default: return GameValues::Power[static_cast<size_t>(team)];
	}
}

bool IsTeam(int team) { return team >= 0 && team < career::kTeamCount; }

// An advertisement placement, when the run has advertising; the panel opens either way.
void AskAds(void (*ask)(flow::MatchAdPlacements &)) {
	// The function pointer runs only while an instance exists, so callers open their panels
	// without depending on advertising.
	if (flow::MatchAdPlacements *ads = flow::MatchAdPlacements::instance) {
		ask(*ads);
	}
}

// A team's strength on the versus screen: its three ratings together, as a share of the most.
float Strength(int team) {
	if (!IsTeam(team)) {
		return 0.0f;
	}
	const size_t t = static_cast<size_t>(team);
	// Each rating tops out at 100, so 300 is the full bar: ratings of 60, 70 and 80 add up to 210
	// and give 0.7.
	return static_cast<float>(GameValues::Speed[t] + GameValues::Attack[t] + GameValues::Power[t]) / 300.0f;
}

const char *DifficultyKey(int difficulty) {
	static constexpr const char *kKeys[] = { "difficulty.easy", "difficulty.normal", "difficulty.hard" };
	// The clamp keeps a stored value outside 0-2 from reading past the table: 5 reads as hard, -1
	// as easy.
	return kKeys[std::clamp(difficulty, 0, 2)];
}

} // namespace

// ---- lifecycle ----

void MainManager::Awake() {
	engine::Platform::KeepScreenAwake(true);
	engine::Time::SetScale(1.0f);		// a match may have left the clock paused
	// The first manager keeps the shared pointer; a second one created beside it does not take
	// over.
	if (!instance) {
		instance = this;
	}
	// Has to happen in Awake, because Start reads the selected team, the first-run mark and the
	// statistics.
	GameValues::LoadValues();
}

void MainManager::Start() {
	for (size_t i = 0; i < FlagObjects.size(); ++i) {
		Show(FlagObjects[i].highlight, false);
		// The entry's place in the list is its team number, so the list must be filled in team
		// order.
		SetName(FlagObjects[i].name, static_cast<int>(i));
	}
	TeamID = GameValues::SelectedTeam;
	ShowTeam(GameValues::SelectedTeam, false);
	// The mark stays 0 until OpenPrivacy(false) sets it, so both panels come up on every start
	// until the privacy panel has been closed once.
	if (GameValues::isFirstRun == 0) {
		Show(PrivacyScreen, true);
		Show(TeamSelectScreen, true);
	}
	UpdateUIElements();
	UpdateGameStats();
	ShowMatchSettings();
	// Comes last, because opening the won panel also hides the home panel.
	if (tournament::TakeWonNotice()) {
		OpenTournamentWonScreen(true);
	}
}

void MainManager::OnDestroy() {
	PlayerCloth = nullptr;
	// Clears the pointer only if it is this object's own, so a manager that never became the
	// shared one leaves it alone.
	if (instance == this) {
		instance = nullptr;
	}
}

Popup *MainManager::Dialogs() const { return Popup::instance; }

// ---- the team and its ratings ----

void MainManager::ShowRating(Rating rating, int value) {
	const size_t r = static_cast<size_t>(rating);
	// The same rating appears on two panels; both are written together so they cannot disagree
	// after an upgrade.
	for (RatingView *view : { &teamRatings[r], &upgradeRatings[r] }) {
		SetFill(view->fill, static_cast<float>(value) / 100.0f);
		SetNumber(view->number, value);
		if (view->upgrade) {
			// At 95 the button still works and the price stays visible; at 100 the button goes
			// dead and the price disappears.
			view->upgrade->interactable = value < kMaxRating;
		}
	}
	Show(prices[r], value < kMaxRating);
}

// Refreshes everything that depicts a team: list highlight, top bar flags, ratings and the upgrade
// panel. With endTournament it also clears the tournament state in GameValues, but does not save;
// SetTeam saves afterwards. An invalid team number changes nothing, the tournament included.
void MainManager::ShowTeam(int team, bool endTournament) {
	if (!IsTeam(team)) {
		return;
	}
	for (TeamEntry &entry : FlagObjects) {
		Show(entry.highlight, false);
	}
	for (engine::Image *flag : TopBarFlag) {
		SetPicture(flag, looks::FlagSprite(team));
	}
	if (static_cast<size_t>(team) < FlagObjects.size()) {
		Show(FlagObjects[static_cast<size_t>(team)].highlight, true);
	}
	for (Rating r : { Rating::Speed, Rating::Attack, Rating::Power }) {
		ShowRating(r, RatingOf(r, team));
	}
	SetPicture(UpgradeScreenFlag, looks::FlagSprite(team));
	SetName(UpgradeScreenName, team);
	if (endTournament) {
		GameValues::TournamentStatus = 0;
		GameValues::IsTournamentMatch = 0;
		GameValues::TournamentStage = 0;
	}
}

void MainManager::OpenTeamSelectScreen(bool isOpen) {
	if (isOpen) {
		AskAds([](flow::MatchAdPlacements &ads) { ads.MainMenu_Ads(); });
	}
	Show(MainMenuScreen, !isOpen);
	Show(TeamSelectScreen, isOpen);
	Show(TournamentMatchScreen, false);
	Show(MatchViewScreen, false);
	// Drops a pick that was still waiting for confirmation, so the highlight and TeamID match the
	// stored team again.
	TeamID = GameValues::SelectedTeam;
	ShowTeam(GameValues::SelectedTeam, false);
}

void MainManager::SelectTeam(int ID) {
	if (!IsTeam(ID)) {
		return;
	}
	// Kept before the question is asked, because SetTeam takes the team from TeamID once the
	// player agrees.
	TeamID = ID;
	// With a tournament running, the change waits for the popup, since switching teams ends that
	// tournament. Otherwise it is applied right away.
	if (GameValues::TournamentStatus != 0) {
		if (Popup *p = Dialogs()) {
			p->ShowChangeTeamPopup(true);
		}
		return;
	}
	SetTeam();
}

// The tournament ends before the save, so a player who leaves right after changing team does not
// find the old team's tournament waiting for the new one.
void MainManager::SetTeam() {
	if (!IsTeam(TeamID)) {
		return;
	}
	GameValues::SelectedTeam = TeamID;
	ShowTeam(TeamID, true);
	GameValues::Save();
	if (Popup *p = Dialogs()) {
		// Also reached straight from SelectTeam, when no question was open; hiding the popup then
		// covers both routes.
		p->ShowChangeTeamPopup(false);
	}
}

// The price and the ceiling are checked here, not left to the buttons: a rating already at 100
// (or a stored 95) never passes 100.
void MainManager::BuyUpgrade(int UpgradeType) {
	if (UpgradeType < 0 || UpgradeType >= static_cast<int>(Rating::Count) || !IsTeam(GameValues::SelectedTeam)) {
		return;
	}
	const Rating rating = static_cast<Rating>(UpgradeType);
	// A reference, so the addition below lands directly in the stored ratings that ShowTeam and
	// Save then read.
	int &value = RatingOf(rating, GameValues::SelectedTeam);
	if (value >= kMaxRating) {
		return;
	}
	// Exactly 100 is enough and leaves 0; with 99 the player gets the cash notice and nothing is
	// changed.
	if (GameValues::PlayerMoney < kUpgradePrice) {
		if (Popup *p = Dialogs()) {
			p->ShowInsufficientCash(true);
		}
		return;
	}
	GameValues::PlayerMoney -= kUpgradePrice;
	// A rating of 95 would reach 105 and is cut to 100, at the full price.
	value = std::min(kMaxRating, value + kUpgradeStep);
	UpdateUIElements();
	ShowTeam(GameValues::SelectedTeam, false);
	GameValues::Save();
	if (sound::Sound_Manager *s = sound::Sound_Manager::instance) {
		s->PlayUnlockSound();
	}
}

void MainManager::OpenUpgradeScreen(bool isOpen) {
	// Refreshed in both directions, so the ratings are current whichever panel shows next.
	ShowTeam(GameValues::SelectedTeam, false);
	Show(UpgradeScreen, isOpen);
	if (!isOpen) {
		// The upgrade panel is reached from two places. The tournament's match panel is simply
		// shown again, while the versus screen goes through OpenMatchScreen, which draws an
		// opponent again.
		if (isTournamentSelected) {
			Show(TournamentMatchScreen, true);
		} else {
			OpenMatchScreen();
		}
	}
}

// ---- play modes and the versus screen ----

void MainManager::OpenPlayScreen(bool isOpen) {
	if (isOpen) {
		AskAds([](flow::MatchAdPlacements &ads) { ads.PauseMenuAds(); });
	}
	Show(PlayModeScreen, isOpen);
	Show(MainMenuScreen, !isOpen);
}

int MainManager::PlayableOpponent() {
	// With nothing stored this reads 0, which is a valid team number. It is accepted unless the
	// player's own team is 0, in which case a new opponent is drawn.
	const int stored = SettingsStore::GetInt(keys::flag_oplayer_no, 0);
	if (IsTeam(stored) && stored != GameValues::SelectedTeam) {
		return stored;
	}
	const int drawn = flow::DrawOpponent(GameValues::SelectedTeam);
	SettingsStore::SetInt(keys::flag_oplayer_no, drawn);
	return drawn;
}

void MainManager::OpenMatchScreen() {
	const int opponent = flow::DrawOpponent(GameValues::SelectedTeam);
	// Stored so that PlayableOpponent finds the same team when the match starts, and the player
	// meets the opponent shown here.
	SettingsStore::SetInt(keys::flag_oplayer_no, opponent);
	MatchScreen(opponent);
	Show(Player, false);
}

// Only displays the given opponent; storing the number is left to the caller.
void MainManager::MatchScreen(int OponentID) {
	const int user = GameValues::SelectedTeam;
	SetPicture(PlayerFlag_MatchScreen, looks::FlagSprite(user));
	SetPicture(OpponentPlayerFlag_MatchScreen, looks::FlagSprite(OponentID));
	SetName(PlayerCountryName, user);
	SetName(OPlayerCountryName, OponentID);
	SetFill(PlayerStrengthFill, Strength(user));
	SetFill(OPlayerStrengthFill, Strength(OponentID));
	ShowMatchSettings();
	Show(PlayModeScreen, false);
	Show(MatchViewScreen, true);
}

void MainManager::CloseMatchScreen() {
	Show(PlayModeScreen, true);
	Show(MatchViewScreen, false);
}

void MainManager::FieldPositionScreenOpen(bool isOpen) {
	Show(FieldPositionScreen, isOpen);
	Show(MatchViewScreen, !isOpen);
	if (isOpen) {
		// Goes through the setter to light the stored formation's panel; an unchanged position
		// causes no save.
		SetFieldPosition(GameValues::FieldPositionsSet);
	}
}

void MainManager::SetFieldPosition(int Pos) {
	// The lower bound of 1 keeps position 0 valid even when no formation panels exist. With four
	// panels, 0-3 pass and 4 falls back to 0.
	if (Pos < 0 || Pos >= static_cast<int>(std::max<size_t>(PositionSets.size(), 1))) {
		Pos = 0;
	}
	// The formation picked is the player's choice: kept at once, as every choice on the menu is.
	if (GameValues::FieldPositionsSet != Pos) {
		GameValues::FieldPositionsSet = Pos;
		GameValues::Save();
	}
	for (size_t i = 0; i < PositionSets.size(); ++i) {
		Show(PositionSets[i], static_cast<int>(i) == Pos);
	}
}

void MainManager::SetGameMode(std::string gm) {
	GameMode = std::move(gm);
	if (GameMode != "Challange") {
		CancelChallangeMode();
	}
}

void MainManager::NextTeamUniformSelection(bool IsOpen) {
	// Remembered for the ball panel and the back control, which behave differently on the way to a
	// match.
	onWayToMatch = IsOpen;
	Show(UniformSelection, IsOpen);
	Show(SelectUniformNextButton, IsOpen);
	Show(Player, IsOpen);
	// Closing leads back to the formation panel, the step before the kit; a challenge has no such
	// step, so CloseUniformSelection hides it again.
	Show(FieldPositionScreen, !IsOpen);
	Show(MatchViewScreen, false);
}

void MainManager::OpenCustomUniformSelection(bool DoOpen) {
	// Entered from the home panel, so the ball panel offers no start button and the kit panel no
	// next button.
	onWayToMatch = false;
	Show(UniformSelection, DoOpen);
	Show(Player, DoOpen);
	Show(MainMenuScreen, !DoOpen);
}

void MainManager::OpenBallSelectionScreen(bool IsOpen) {
	Show(BallSelectionScreen, IsOpen);
	// The start button appears only when the kit was chosen for a match; from the home panel the
	// ball is just a preference.
	Show(BallScreenPlayButton, IsOpen && onWayToMatch);
	Show(UniformSelection, !IsOpen);
	Show(SelectUniformNextButton, !IsOpen && onWayToMatch);
	Show(Player, !IsOpen);
}

void MainManager::CloseUniformSelection() {
	if (!onWayToMatch) {
		OpenCustomUniformSelection(false);
	} else if (GameMode == "Challange") {
		NextTeamUniformSelection(false);
		// NextTeamUniformSelection(false) has just shown the formation panel, so this must follow
		// it.
		Show(FieldPositionScreen, false);
		OpenChallangeScreen(true);
	} else {
		NextTeamUniformSelection(false);
	}
}

// ---- challenges ----

void MainManager::OpenChallangeScreen(bool isOpen) {
	Show(ChallangeScreen, isOpen);
	Show(PlayModeScreen, !isOpen);
}

// A locked challenge is not picked, whatever pressed it.
void MainManager::SelectChallange(int ID) {
	// The open check runs first, so a locked challenge never reaches the selection call; a failed
	// selection also leaves mode and panels as they were.
	if (!career::ChallangeOpen(ID) || !career::SelectChallange(ID)) {
		return;
	}
	// The mode name must be exactly this string: with any other, SetGameMode would cancel the
	// challenge just selected.
	SetGameMode("Challange");
	NextTeamUniformSelection(true);
	Show(ChallangeScreen, false);
}

void MainManager::CancelChallangeMode() { career::CancelChallangeMode(); }

// ---- the tournament's end and the daily reward ----

void MainManager::OpenTournamentWonScreen(bool isOpen) {
	Show(TournamentWonScreen, isOpen);
	Show(MainMenuScreen, !isOpen);
}

void MainManager::OpenDailyRewardScreen(bool isOpen) {
	Show(DailyRewardScreen, isOpen);
	Show(MainMenuScreen, !isOpen);
	if (dailyReward) {
		dailyReward->Refresh();
	}
}

void MainManager::OpenTournamentScreen(bool isOpen) {
	if (isOpen && tournamentManager) {
		// The groups are set up before the panel becomes visible, and only on opening.
		tournamentManager->SetupGroups();
	}
	Show(TournamentScreen, isOpen);
	Show(PlayModeScreen, !isOpen);
	// OpenUpgradeScreen reads this to decide which panel to return to.
	isTournamentSelected = isOpen;
}

void MainManager::OpenTournamentMatchScreen(bool isOpen) {
	Show(TournamentMatchScreen, isOpen);
	Show(TournamentScreen, !isOpen);
	if (isOpen && TournamentStageText) {
		// Stages count from 0 while the label counts from 1: stage 0 reads as match 1. The clamp
		// keeps a stage past the last opponent at the last match number.
		const int stage = std::clamp(GameValues::TournamentStage, 0, career::kTournamentOpponents - 1);
		TournamentStageText->SetKey("tournament.match", { std::to_string(stage + 1) });
	}
}

// ---- statistics, settings, privacy ----

void MainManager::OpenStatsScreen(bool IsOpen) {
	Show(StatsScreen, IsOpen);
	UpdateGameStats();
}

void MainManager::UpdateGameStats() {
	Show(noStats, GameValues::TotalMatchesStarted < 1);
	SetNumber(MatchesWon, GameValues::TotalMatchWon);
	SetNumber(MatchesLost, GameValues::TotalMatchLose);
	SetNumber(MatchesStarted, GameValues::TotalMatchesStarted);
	SetNumber(GoalsMade, GameValues::TotalGoalsMade);
	SetNumber(GoalsRecieved, GameValues::TotalGoalsRecieved);
	SetNumber(ShotsTried, GameValues::TotalShoots);
	SetNumber(CornerPlayed, GameValues::TotalCornerPlayed);
	const int chance = WinChance(GameValues::TotalMatchWon, GameValues::TotalMatchLose);
	SetNumber(WinChances, chance);
	// The label takes the whole percentage, the picture a share of 1: 75 fills 0.75.
	SetFill(WinChancesImage, static_cast<float>(chance) / 100.0f);
}

void MainManager::OpenSettings(bool isOpen) {
	Show(settingsScreen, isOpen);
	if (!isOpen) {
		GameValues::Save();		// keeps the levels the sliders set
	}
}

void MainManager::ChangeGameTime(bool isNext) {
	const auto *begin = std::begin(kMatchMinutes);
	const auto *end = std::end(kMatchMinutes);
	const auto *at = std::find(begin, end, GameValues::GameTime);
	if (at != end) {
		// Going forward stops at the last entry instead of wrapping: 30 becomes 45, and 45 stays
		// 45. A stored time that is not in the list is left unchanged.
		at = isNext ? std::min(at + 1, end - 1) : std::max(at - 1, begin);
		GameValues::GameTime = *at;
	}
	GameValues::Save();
	ShowMatchSettings();
}

void MainManager::ChangeDifficulity(bool isNext) {
	// Stops at both ends: a step up from 2 gives 3 and is cut back to 2, a step down from 0 stays
	// 0.
	GameValues::GameDifficulity = std::clamp(GameValues::GameDifficulity + (isNext ? 1 : -1), 0, 2);
	GameValues::Save();
	ShowMatchSettings();
}

void MainManager::ShowMatchSettings() {
	if (DifficulityText) {
		DifficulityText->SetKey(DifficultyKey(GameValues::GameDifficulity));
	}
	if (GameTimeText) {
		GameTimeText->SetKey("match.minutes", { std::to_string(GameValues::GameTime) });
	}
}

void MainManager::OpenPrivacy(bool isOpen) {
	Show(PrivacyScreen, isOpen);
	if (!isOpen) {
		// Closing the panel is what ends the first run; saved at once, so Start does not open it
		// again next time.
		GameValues::isFirstRun = 1;
		GameValues::Save();
	}
}

void MainManager::OpenPrivacyLink() { GameLinks::Open(GameLinks::PrivacyPolicy); }
void MainManager::RateUs() { GameLinks::Open(GameLinks::RateUs); }
void MainManager::MoreGames() { GameLinks::Open(GameLinks::MoreGames); }

void MainManager::PlayVideoAd() {
	if (Popup *p = Dialogs()) {
		// The offer is closed first, so it does not remain over the video or the notice.
		p->ShowRewardedVideoDialog(false);
	}
	if (ads::AdsLoader *loader = ads::AdsLoader::instance) {
		loader->FreeCash();
	} else {
		ShowNoVideoNotice();		// a run without advertising at all: nothing can be shown either
	}
}

void MainManager::ShowNoVideoNotice() {
	if (NoVideoNotice) {
		NoVideoNotice->Object().SetActive(true);
	}
}

// Only opens the question; the application ends through QuitApp.
void MainManager::Exit() {
	if (Popup *p = Dialogs()) {
		p->OpenQuitDialog(true);
	}
}

void MainManager::QuitApp() {
	if (engine::Engine::Exists()) {
		engine::Engine::Get().Quit();
	}
}

void MainManager::UpdateUIElements() {
	for (engine::Label *cash : CashText) {
		cash->SetKey("currency.amount", { std::to_string(GameValues::PlayerMoney) });
	}
}

// ---- starting a mode ----

namespace {

// The scene a mode loads, or none: no mode picked, a challenge of neither kind, a scene this build
// does not hold.
const char *SceneOf(const std::string &mode) {
	const char *scene = nullptr;
	if (mode == "QuickMatch" || mode == "Tournament") {
		scene = "GamePlay";
	} else if (mode == "Palenties") {
		scene = "Panelty";
	} else if (mode == "Challange") {
		scene = GameValues::PaneltyChallange ? "Panelty" : (GameValues::MatchChallange ? "GamePlay" : nullptr);
	}
	// Checking that the scene exists here lets LoadGamePlay refuse before any panel changes.
	return scene && engine::SceneManager::Has(scene) ? scene : nullptr;
}

} // namespace

bool MainManager::LoadGamePlay() {
	if (!SceneOf(GameMode)) {
		engine::Log::Warningf("Nothing to load for the mode \"{}\"", GameMode);
		return false;
	}
	// GameMode is public and can be set without SetGameMode, so a leftover challenge is cancelled
	// here as well.
	if (GameMode != "Challange") {
		CancelChallangeMode();
	}
	// Shown before the start functions run, which is why each of their failing paths has to hide
	// it again.
	Show(LoadingScreen, true);
	if (GameMode == "QuickMatch") {
		return StartQuickMatch();
	}
	if (GameMode == "Challange") {
		return StartChallenge();
	}
	if (GameMode == "Tournament") {
		return StartTournament();
	}
	// SceneOf has already turned unknown modes away, so only "Palenties" gets this far.
	return StartPlanties();
}

bool MainManager::LoadScene(const char *scene) {
	// Checked again because the start functions are public and can be called without
	// LoadGamePlay's check.
	if (!engine::SceneManager::Has(scene)) {
		Show(LoadingScreen, false);
		return false;
	}
	// A loading screen that carries a LoadingManager loads in the background with progress;
	// without one, the scene is loaded directly. True means that a load was requested, not that it
	// has finished.
	LoadingManager *screen = LoadingScreen ? LoadingScreen->GetComponent<LoadingManager>() : nullptr;
	if (screen) {
		screen->LoadLevel(scene);
	} else {
		engine::SceneManager::Load(scene);
	}
	return true;
}

bool MainManager::StartQuickMatch() {
	// The flags have to be set before the load is requested, since the match scene replaces this
	// menu.
	flow::SetQuickMatchFlags(PlayableOpponent());
	return LoadScene("GamePlay");
}

bool MainManager::StartChallenge() {
	// Penalties are tested first, in the same order as in SceneOf, so the scene checked there is
	// the one loaded here.
	if (GameValues::PaneltyChallange) {
		return StartPlanties();
	}
	if (GameValues::MatchChallange) {
		return StartQuickMatch();
	}
	Show(LoadingScreen, false);
	return false;
}

bool MainManager::StartTournament() { return LoadScene("GamePlay"); }

bool MainManager::StartPlanties() {
	// Called for its side effect: it makes sure a valid opponent other than the player's team is
	// stored before the scene loads.
	PlayableOpponent();
	return LoadScene("Panelty");
}

} // namespace menu
