#pragma once
// PaneltyGamePlay: the shoot-out's flow: five kicks a side, the user first, the user shooting by
// swiping and keeping goal with two buttons in turn; the score, the kick icons, the change of
// roles after each turn's reset, and the result panel with its reward. The goal judge counts the
// kicks and goals into it; the turn reset (TurnReset.h) hands each turn back.
//
// The result: a win pays 50, a draw 35, a loss 20 (no sudden death: after the computer's fifth
// kick it is over). In a challenge the shoot-out ends as soon as the user is behind (failed, 20)
// or has scored the goals asked for (completed, 50, the next challenge unlocked), checked in that
// order and only one of them; a challenge still undecided after the last kick has failed.
// A kick's icon is set when that kick is judged, for the side that took it.

#include "engine/core/Component.h"
#include "penalty/PenaltyTypes.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
}

namespace penalty {

class ClothChange;
class GKHorizontalFlyDebug;
class ShootAIDebug;
class SwitchCamera;

class PaneltyGamePlay : public engine::Component {
public:
	static constexpr int	kKicksPerSide = 5;
	static constexpr int	kWinReward = 50;
	static constexpr int	kDrawReward = 35;
	static constexpr int	kLossReward = 20;
	static constexpr float	kGameOverDelay = 1.5f;
	static constexpr float	kChallengeCheckDelay = 1.5f;

	static inline PaneltyGamePlay *instance = nullptr;

	engine::Animator *		PlayerAnimator = nullptr;		// scene: the taker figure's
	engine::GameObject *	BallTrans = nullptr;			// scene
	GKHorizontalFlyDebug *	_GKHFD = nullptr;				// scene
	SwitchCamera *			_switchCamera = nullptr;		// scene
	ShootAIDebug *			_shootAIDebug = nullptr;		// scene
	float					SwitchTime = 1.0f;				// scene
	engine::Label *			PlayerScore = nullptr;
	engine::Label *			OpponentScore = nullptr;
	std::vector<engine::Image *> PlayerGoalIcons;
	std::vector<engine::Image *> OpponentGoalIcons;
	engine::Image *			PlayerFlag = nullptr;
	engine::Image *			O_PlayerFlag = nullptr;
	std::string				GoalOnSprite = "ui/kick_goal";
	std::string				GoalOffSprite = "ui/kick_miss";
	std::vector<std::string> Flags;
	std::vector<std::string> TeamNames;
	engine::GameObject *	LoadingScreen = nullptr;
	ClothChange *			KeeperClothChange = nullptr;
	ClothChange *			PlayerClothChange = nullptr;
	std::vector<engine::GameObject *> Balls;
	engine::GameObject *	PauseScreen = nullptr;
	engine::Image *			PlayerFlagPauseScreen = nullptr;
	engine::Image *			O_PlayerFlagPauseScreen = nullptr;
	engine::Label *			PlayerScoreText = nullptr;
	engine::Label *			O_PlayerScoreText = nullptr;
	engine::Label *			PlayerNamePauseScreen = nullptr;
	engine::Label *			O_PlayerNamePauseScreen = nullptr;
	engine::GameObject *	GameOverScreen = nullptr;
	engine::GameObject *	WinEffect = nullptr;
	engine::GameObject *	FailEffect = nullptr;
	engine::GameObject *	GoalEffect = nullptr;
	engine::GameObject *	SwitchEffect = nullptr;
	engine::Image *			PlayerFlagGameOver = nullptr;
	engine::Image *			O_PlayerFlagGameOver = nullptr;
	engine::Label *			PlayerScoreTextGameOver = nullptr;
	engine::Label *			O_PlayerScoreTextGameOver = nullptr;
	engine::Label *			GameOverResult = nullptr;
	engine::Label *			PlayerNameGameOverScreen = nullptr;
	engine::Label *			O_PlayerNameGameOverScreen = nullptr;
	engine::Label *			XPReward = nullptr;
	bool					isGameOver = false;
	int						PlayerGoals = 0;
	int						PlayerTries = 0;
	int						OpponentGoals = 0;
	int						OpponentTries = 0;
	int						PlayerTeamNumber = 0;
	int						O_PlayerTeamNumber = 0;
	bool					isKickMode = true;
	int						p_old_gol_count = 0;
	int						o_old_gol_count = 0;
	bool					isChallangeComplete = false;

	void					UpdateGoalsUI();
	void					ChallangeGameOver();
	void					PlayWistle();
	void					AnimatePlayer();
	void					ResetPlayer();
	void					SwitchMode();
	void					stopAnimator();
	void					ResumeAnimator();
	void					ChangeMode();
	void					Shoot();
	void					DoGameOver();
	void					GameOver();
	void					PauseGame();
	void					ResumeGame();
	void					RestartGame();
	void					BackToMain();

	// The judge decided a kick (taken by the user or not): its icon shows the outcome.
	void					KickJudged(bool userKick, bool isGoal);
	// The reward the panel showed, 0 before the end.
	int						Reward() const { return reward; }
	// The result line's kind: "won", "lost", "draw", "challenge completed", "challenge failed", "".
	const std::string &		Result() const { return result; }

	// Team indices as the store holds them, made safe: the user's in 0-31, the opponent's in 0-31
	// and not the user's (drawn afresh when it is not).
	static int				SafeUserTeam(int stored);
	static int				SafeOpponentTeam(int stored, int userTeam);

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	void					ShowScores();
	void					SetIcon(std::vector<engine::Image *> &icons, int kick, bool goal);
	void					PlaceTakerBehindBall();
	void					WalkTakerToBall();
	void					ShowResult(const std::string &lineKey, std::vector<std::string> args, int amount, bool won, const char *kind);
	const std::string &		NameOf(int team) const;
	const std::string &		FlagOf(int team) const;
	engine::Vec3			BallAt() const;

	int						reward = 0;
	std::string				result;
};

} // namespace penalty
