/*
 * Runs the turns of a shoot-out through delayed calls. GoalDetermine adds tries and goals to this
 * object's counters and reports each verdict to KickJudged(); its reset() then calls SwitchMode(),
 * which leads to ChangeMode() after a wait, or DoGameOver(), which leads to GameOver(). In
 * challenge mode ChallangeGameOver() can end the game earlier, and isGameOver and
 * isChallangeComplete are the shared flags that keep these two endings from both paying out.
 * Pausing works by setting the time scale to 0.
 */
#include "penalty/PaneltyGamePlay.h"

#include "career/Challenges.h"
#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "sound/Sound_Manager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "flow/MatchAdPlacements.h"
#include "flow/QuickMatch.h"
#include "flow/ScreenFill.h"
#include "looks/TeamTable.h"
#include "penalty/PenaltyStatics.h"
#include "penalty/Switches.h"

namespace penalty {

using career::GameValues;
using sound::Sound_Manager;
using engine::SettingsStore;
using engine::Vec3;
using flow::ShowKey;
using flow::ShowPicture;
using flow::ShowText;
using flow::Switch;
using flow::TeamNameArg;
namespace keys = career::keys;

namespace {

// Registered here, in the file every build of the scene links: the shoot-out's statics join the
// run-wide reset. The events' listeners outlive a scene on purpose (the headless run's kick log
// listens across the load), so only a fresh run clears them; the shares go with every scene.
const engine::RunStatics::Registrar kShootOutStatics{ "Shoot-out", engine::RunStatics::Lifetime::Run, &ResetStatics };
const engine::RunStatics::Registrar kShootOutShares{ "Shoot-out shares", engine::RunStatics::Lifetime::Scene, &ResetShares };

constexpr float kKickDelay = 3.0f;			// the computer kicks this long after the switch
constexpr float kWhistleDelay = 1.0f;
constexpr float kRunUpDelay = 2.5f;
constexpr float kRunUpSeconds = 1.0f;
constexpr float kKickBoolSeconds = 2.0f;
constexpr float kStepUpSeconds = 0.8f;

// A request is dropped when the ad placements are absent, so callers need no check of their own.
template <typename F>
void AskAds(F request) {
	if (flow::MatchAdPlacements::instance) {
		request(*flow::MatchAdPlacements::instance);
	}
}

void Sound(void (Sound_Manager::*play)()) {
	if (Sound_Manager::instance) {
		(Sound_Manager::instance->*play)();
	}
}

} // namespace

int PaneltyGamePlay::SafeUserTeam(int stored) { return stored >= 0 && stored < looks::kTeamCount ? stored : 0; }

// With nothing stored both teams read as 0; the opponent then equals the user's team, so one is
// drawn instead. The user's team therefore has to be settled first, as Awake() does.
int PaneltyGamePlay::SafeOpponentTeam(int stored, int userTeam) {
	if (stored >= 0 && stored < looks::kTeamCount && stored != userTeam) {
		return stored;
	}
	return flow::DrawOpponent(userTeam);
}

void PaneltyGamePlay::Awake() {
	if (!instance) {
		instance = this;
	}
	// RestartGame() loads the scene without touching the scale, so after a restart from the pause
	// screen it is still 0 until this line.
	engine::Time::SetScale(1.0f);
	PlayerTeamNumber = SafeUserTeam(SettingsStore::GetInt(keys::flag_player_no, 0));
	O_PlayerTeamNumber = SafeOpponentTeam(SettingsStore::GetInt(keys::flag_oplayer_no, 0), PlayerTeamNumber);
	ShowScores();
}

void PaneltyGamePlay::OnDestroy() {
	if (instance == this) {
		instance = nullptr;
	}
}

const std::string &PaneltyGamePlay::NameOf(int team) const { return flow::Entry(TeamNames, team); }
const std::string &PaneltyGamePlay::FlagOf(int team) const { return flow::Entry(Flags, team); }

Vec3 PaneltyGamePlay::BallAt() const { return BallTrans ? BallTrans->GetTransform().Position() : Vec3(0.0f); }

void PaneltyGamePlay::ShowScores() {
	for (engine::Label *l : { PlayerScore, PlayerScoreText, PlayerScoreTextGameOver }) {
		ShowText(l, std::to_string(PlayerGoals));
	}
	for (engine::Label *l : { OpponentScore, O_PlayerScoreText, O_PlayerScoreTextGameOver }) {
		ShowText(l, std::to_string(OpponentGoals));
	}
}

void PaneltyGamePlay::Start() {
	for (engine::Image *flag : { PlayerFlag, PlayerFlagPauseScreen, PlayerFlagGameOver }) {
		ShowPicture(flag, FlagOf(PlayerTeamNumber));
	}
	for (engine::Image *flag : { O_PlayerFlag, O_PlayerFlagPauseScreen, O_PlayerFlagGameOver }) {
		ShowPicture(flag, FlagOf(O_PlayerTeamNumber));
	}
	ShowText(PlayerNamePauseScreen, NameOf(PlayerTeamNumber));
	ShowText(PlayerNameGameOverScreen, NameOf(PlayerTeamNumber));
	ShowText(O_PlayerNamePauseScreen, NameOf(O_PlayerTeamNumber));
	ShowText(O_PlayerNameGameOverScreen, NameOf(O_PlayerTeamNumber));
	// Every ball is switched off before the selected one is switched on, so no other stays
	// visible; a selection out of range leaves none showing.
	for (engine::GameObject *ball : Balls) {
		Switch(ball, false);
	}
	if (GameValues::SelectedBall >= 0 && GameValues::SelectedBall < static_cast<int>(Balls.size())) {
		Switch(Balls[static_cast<size_t>(GameValues::SelectedBall)], true);
	}
	PlaceTakerBehindBall();
	if (PlayerClothChange) {
		PlayerClothChange->SwitchCloth(true);
	}
	WalkTakerToBall();
}

// ---- the taker ----

void PaneltyGamePlay::PlaceTakerBehindBall() {
	if (!PlayerAnimator) {
		return;
	}
	const Vec3 ball = BallAt();
	engine::Transform &t = PlayerAnimator->GetTransform();
	// A run-up still in progress would carry the taker off again, so it is killed before he is
	// moved. The tweens that move him name this object as their target, which is how they are
	// found.
	engine::Tweens::KillTarget(&PlayerAnimator->Object());
	t.SetPosition(Vec3(ball.x - 1.0f, 0.0f, ball.z - 2.0f));
	// The ball lies 1 across and 2 ahead of him, so this direction points straight at it.
	t.SetForward(Vec3(1.0f, 0.0f, 2.0f));
}

// The user's turn: the taker steps up and stands frozen in his run-up until the swipe.
void PaneltyGamePlay::WalkTakerToBall() {
	if (!PlayerAnimator) {
		return;
	}
	const Vec3 ball = BallAt();
	PlayerAnimator->SetEnabled(true);
	engine::Tweens::Move(PlayerAnimator->GetTransform(), Vec3(ball.x - 0.4f, 0.0f, ball.z - 0.7f), kStepUpSeconds)
		.SetEase(engine::Ease::OutSine)
		.SetTarget(&PlayerAnimator->Object())
		.LinkTo(PlayerAnimator->Object())
		.OnComplete([this] { stopAnimator(); });
	// The clip starts from 0 together with the walk, so the walk's 0.8 s decide the pose in which
	// stopAnimator() freezes him.
	PlayerAnimator->Play("Kick_1", 0, 0.0f);
}

void PaneltyGamePlay::stopAnimator() {
	if (PlayerAnimator) {
		PlayerAnimator->SetEnabled(false);
	}
}

void PaneltyGamePlay::ResumeAnimator() {
	if (PlayerAnimator) {
		PlayerAnimator->SetEnabled(Enabled());
	}
}

void PaneltyGamePlay::AnimatePlayer() {
	if (!PlayerAnimator) {
		return;
	}
	PlayerAnimator->SetBool("Kick", true);
	PlayerAnimator->Play("Run", 0);
	// The run ends where the ball is now, so the taker does not chase it after the kick. In a
	// computer turn this starts at 2.5 s and Shoot() follows at 3 s, half a second into the 1 s
	// run.
	const Vec3 ball = BallAt();
	engine::Tweens::Move(PlayerAnimator->GetTransform(), Vec3(ball.x, 0.0f, ball.z), kRunUpSeconds)
		.SetTarget(&PlayerAnimator->Object())
		.LinkTo(PlayerAnimator->Object());
	Invoke("ResetPlayer", kKickBoolSeconds, [this] { ResetPlayer(); });
}

void PaneltyGamePlay::ResetPlayer() {
	if (PlayerAnimator) {
		PlayerAnimator->SetBool("Kick", false);
	}
}

void PaneltyGamePlay::PlayWistle() { Sound(&Sound_Manager::MatchStartWhistle); }

void PaneltyGamePlay::Shoot() {
	if (_shootAIDebug) {
		_shootAIDebug->OnClick_Shoot();
	}
}

// ---- turns ----

void PaneltyGamePlay::SwitchMode() {
	// The ball is back on the spot, but until the roles change it is nobody's: a swipe now would
	// take the next turn's kick for the user.
	if (_shootAIDebug) {
		_shootAIDebug->onChange_TestForceGKAI(false);
	}
	// The taker goes back at once, but the roles change only after SwitchTime.
	Invoke("ChangeMode", SwitchTime, [this] { ChangeMode(); });
	PlaceTakerBehindBall();
}

void PaneltyGamePlay::ChangeMode() {
	// A challenge may be decided during the wait set by SwitchMode(), and then no new turn may
	// start.
	if (isGameOver) {
		return;
	}
	isKickMode = !isKickMode;
	// Read after the flip: the user keeps goal when the kick is no longer his. The toggles and
	// both kits below take their side from this one value, so they cannot disagree.
	const bool userKeeps = !isKickMode;
	if (_GKHFD) {
		_GKHFD->OnToggle_BeGoalKeeper(userKeeps);
	}
	if (_switchCamera) {
		_switchCamera->OnToggle_BeGoalKeeper(userKeeps);
	}
	if (_shootAIDebug) {
		_shootAIDebug->onChange_TestForceGKAI(!userKeeps);
	}
	if (KeeperClothChange) {
		KeeperClothChange->SwitchCloth(userKeeps);
	}
	if (PlayerClothChange) {
		PlayerClothChange->SwitchCloth(!userKeeps);
	}
	// A computer turn runs to a timetable counted from here: whistle at 1 s, run-up at 2.5 s, kick
	// at 3 s. A user turn gets the whistle only, with no kick scheduled.
	Invoke("PlayWistle", kWhistleDelay, [this] { PlayWistle(); });
	if (userKeeps) {
		Invoke("Shoot", kKickDelay, [this] { Shoot(); });
		if (PlayerAnimator) {
			PlayerAnimator->SetEnabled(true);
			PlayerAnimator->Play("Idle", 0);
		}
		Invoke("AnimatePlayer", kRunUpDelay, [this] { AnimatePlayer(); });
	} else {
		WalkTakerToBall();
	}
}

// ---- the score ----

void PaneltyGamePlay::UpdateGoalsUI() {
	ShowScores();
	p_old_gol_count = PlayerGoals;
	o_old_gol_count = OpponentGoals;
	if (GameValues::isChallangeMode && !isGameOver && !isChallangeComplete) {
		Invoke("ChallangeGameOver", kChallengeCheckDelay, [this] { ChallangeGameOver(); });
	}
}

void PaneltyGamePlay::SetIcon(std::vector<engine::Image *> &icons, int kick, bool goal) {
	// A kick beyond the end of the icon row is left undrawn.
	if (kick >= 0 && kick < static_cast<int>(icons.size())) {
		ShowPicture(icons[static_cast<size_t>(kick)], goal ? GoalOnSprite : GoalOffSprite);
	}
}

void PaneltyGamePlay::KickJudged(bool userKick, bool isGoal) {
	if (userKick) {
		// GoalDetermine counts the try when the ball is kicked, so by now the first kick has tries
		// 1 and belongs to icon 0.
		SetIcon(PlayerGoalIcons, PlayerTries - 1, isGoal);
	} else {
		SetIcon(OpponentGoalIcons, OpponentTries - 1, isGoal);
	}
	ShowScores();
	// A kick judged after its score update still gets its challenge check.
	if (GameValues::isChallangeMode && !isGameOver && !isChallangeComplete && !IsInvoking("ChallangeGameOver")) {
		Invoke("ChallangeGameOver", kChallengeCheckDelay, [this] { ChallangeGameOver(); });
	}
}

// ---- the end ----

void PaneltyGamePlay::DoGameOver() { Invoke("GameOver", kGameOverDelay, [this] { GameOver(); }); }

void PaneltyGamePlay::ShowResult(const std::string &lineKey, std::vector<std::string> args, int amount, bool won, const char *kind) {
	ShowKey(GameOverResult, lineKey, std::move(args));
	// A failed challenge's reward line has always shown the bare figure.
	const bool failed = std::string(kind) == "challenge failed";
	ShowKey(XPReward, failed ? "penalty.reward_bare" : "result.reward", { std::to_string(amount) });
	// Paid here but not saved: both callers follow up with GameValues::Save().
	GameValues::Add(GameValues::PlayerMoney, amount);
	reward += amount;
	result = kind;
	// A draw comes in with won false, so it gets the fail effect and the losing sound.
	Switch(won ? WinEffect : FailEffect, true);
	ShowScores();
	Switch(GameOverScreen, true);
	Sound(won ? &Sound_Manager::PlayMatchWin : &Sound_Manager::PlayMatchLose);
}

void PaneltyGamePlay::GameOver() {
	if (!GameValues::isChallangeMode) {
		if (PlayerGoals > OpponentGoals) {
			ShowResult("penalty.won", { TeamNameArg(NameOf(PlayerTeamNumber)) }, kWinReward, true, "won");
		} else if (PlayerGoals < OpponentGoals) {
			// The same line as for a win, filled with the opponent's name.
			ShowResult("penalty.won", { TeamNameArg(NameOf(O_PlayerTeamNumber)) }, kLossReward, false, "lost");
		} else {
			ShowResult("penalty.draw", {}, kDrawReward, false, "draw");
		}
	} else if (!isChallangeComplete) {
		// Five kicks each and the goals asked for not reached: the challenge has failed.
		isChallangeComplete = true;
		ShowResult("penalty.challenge_failed", {}, kLossReward, false, "challenge failed");
	}
	GameValues::Save();
}

// Runs kChallengeCheckDelay after a score update or a verdict, whatever kicks remain. With 3 goals
// required, 3-4 fails, 3-3 completes the challenge and 2-2 plays on.
void PaneltyGamePlay::ChallangeGameOver() {
	// A check can arrive after the challenge was settled by an earlier check or by GameOver();
	// without this return the reward would be paid twice.
	if (isChallangeComplete) {
		return;
	}
	// Being behind decides first; then having scored the goals asked for. Never both.
	if (PlayerGoals < OpponentGoals) {
		// isGameOver stops ChangeMode() and sends GoalDetermine::reset() to DoGameOver();
		// isChallangeComplete then makes GameOver() skip its own result.
		isGameOver = true;
		isChallangeComplete = true;
		ShowResult("penalty.challenge_failed", {}, kLossReward, false, "challenge failed");
	} else if (PlayerGoals >= GameValues::GoalsRequired) {
		career::OpenNextChallange();
		isGameOver = true;
		isChallangeComplete = true;
		ShowResult("penalty.challenge_completed", {}, kWinReward, true, "challenge completed");
	} else {
		return;
	}
	GameValues::Save();
}

// ---- pause and leave ----

// The pause button or the back key; not over the result panel, nor on a game already frozen.
void PaneltyGamePlay::Update() {
	if (!(engine::Input::GetButtonDown("pause") || engine::Input::BackPressed())) {
		return;
	}
	const bool resultShown = GameOverScreen && GameOverScreen->ActiveInHierarchy();
	// A scale of 0 means the game is already paused, so another press neither reopens the pause
	// screen nor asks for its ads again.
	if (engine::Time::Scale() > 0.0f && !resultShown) {
		PauseGame();
	}
}

void PaneltyGamePlay::PauseGame() {
	ShowScores();
	Switch(PauseScreen, true);
	engine::Time::SetScale(0.0f);
	AskAds([](flow::MatchAdPlacements &ads) { ads.PauseMenuAds(); });
}

void PaneltyGamePlay::ResumeGame() {
	Switch(PauseScreen, false);
	engine::Time::SetScale(1.0f);
}

void PaneltyGamePlay::RestartGame() {
	Switch(LoadingScreen, true);
	engine::SceneManager::Load("Panelty");
	AskAds([](flow::MatchAdPlacements &ads) { ads.GameOver_RestartAds(); });
}

void PaneltyGamePlay::BackToMain() {
	Switch(LoadingScreen, true);
	// Coming from the pause screen the scale is still 0, so time is set running again before the
	// menu loads.
	engine::Time::SetScale(1.0f);
	engine::SceneManager::Load("mainmenu");
	AskAds([](flow::MatchAdPlacements &ads) { ads.MainMenu_Ads(); });
}

} // namespace penalty
