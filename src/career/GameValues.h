#pragma once
// GameValues: the one static record of the player's career, mirrored in the settings store.
//
// It lives for the whole run, across scene changes. The main menu fills it from the store each
// time it starts (LoadValues, before any component of the menu starts); every screen that changes a
// value calls Save right after. Save puts every stored field into the settings store and commits
// the store in one transaction, so a crash keeps either the whole record or the one before.
//
// Each field below shows its value before the first load (static initialisation) and, after "load",
// what LoadValues puts in when its key is absent: the load defaults are what a new player starts
// with. Stored keys are in StoreKeys.h.

#include "career/StoreKeys.h"

#include <array>

namespace career {

struct GameValues {
	// The ceiling of money and of every lifetime count, far below the integer's limit, so that any
	// reward or count added to a value at the ceiling still fits.
	static constexpr int kCounterMax = 999'999'999;

	static inline float	SoundVolume = 5.0f;				// load 5.0; level of the sound-effects group
	static inline float	MusicVolume = 5.0f;				// load 5.0; level of the music group
	static inline int	SelectedTeam = 0;				// load 0; "flag_player_no": the user's team 0-31
	static inline std::array<int, kTeamCount> Speed{};	// load 50 each; ratings 0-100
	static inline std::array<int, kTeamCount> Attack{};	// load 30 each
	static inline std::array<int, kTeamCount> Power{};	// load 30 each
	static inline int	PlayerUniform = 0;				// load 0; the user's kit 0-9
	static inline int	Group1 = 0;						// load 0; tournament group (0-7) on tab 1, the user's
	static inline int	Group2 = 1;						// load 1
	static inline int	Group3 = 2;						// load 2
	static inline int	Group4 = 3;						// load 3
	static inline int	PlayerMoney = 100;				// load 500; the currency, shown as "<n>xp"
	static inline int	MatchTutorial = 1;				// load 1; 1 while the match tutorial is to be shown
	static inline int	PaneltyTutorial = 1;			// load 1; 1 while the penalty tutorial is to be shown
	static inline int	TournamentStage = 0;			// load 0; wins so far (0-3), index of the next opponent
	static inline int	TournamentStatus = 0;			// load 0; 1 while a tournament runs
	static inline int	IsTournamentMatch = 0;			// load 0; 1 when the coming or running match is one
	static inline std::array<int, kTournamentOpponents> GroupOpponentID{};	// load 0, 1, 2; in playing order
	static inline int	TotalMatchWon = 0;				// lifetime statistics, all load 0
	static inline int	TotalMatchLose = 0;
	static inline int	TotalGoalsMade = 0;				// stored as "TotalGolsMade"
	static inline int	TotalMatchesStarted = 0;
	static inline int	TotalGoalsRecieved = 0;
	static inline int	TotalShoots = 0;
	static inline int	TotalCornerPlayed = 0;
	static inline int	FieldPositionsSet = 0;			// load 0; formation chosen on the formation screen
	static inline int	SelectedBall = 0;				// load 0; the match ball 0-9
	static inline std::array<int, kKitCount> ClothLockStatus{};			// load 0; 1 = unlocked; [0] is 1 after a load
	static inline std::array<int, kBallCount> BallLockStatus{};			// load 0; 1 = unlocked; [0] is 1 after a load
	static inline std::array<int, kChallengeCount> ChallangeLockStatus{};	// load 0; 1 = unlocked; [0] is 1 after a load
	static inline int	GameDifficulity = 0;			// load 0; 0 "EASY", 1 "NORMAL", 2 "HARD"
	static inline int	GameTime = 5;					// load 5; match minutes: 5, 10, 15, 30 or 45
	static inline int	isFirstRun = 0;					// load 0; 1 once the privacy screen was closed

	// In memory only: they survive scene changes and start from these values in the next run.
	static inline int	ChallangeID = 0;				// the challenge being played
	static inline bool	isChallangeMode = false;		// a challenge is being played
	static inline int	GoalsRequired = 0;				// goals the user must score to complete it
	static inline bool	MatchChallange = false;			// the challenge is played as a match
	static inline bool	PaneltyChallange = false;		// the challenge is played as a shoot-out

	// Fills every stored field from the settings store, with the load defaults for absent keys.
	// A stored value outside its field's range (a damaged or edited store) is repaired, in memory and
	// in the store, and logged: ratings, stages, money and counts are clamped into range (money and
	// counts to 0-kCounterMax), an index or choice out of range takes its load default, a flag other
	// than 0 reads as 1, a volume that is not a number 5.0. The shared flags that hand a match from
	// one scene to the next are repaired the same way in the store (see StoreKeys.h).
	static void			LoadValues();
	// Adds `amount` to money or a count, held within 0-kCounterMax.
	static void			Add(int &value, int amount);
	// Writes every stored field under its key (which also sets the shared flag "flag_player_no")
	// and commits them, with any other pending change of the store, in one transaction.
	static void			Save();
	// Deletes every key of the settings store (the shared flags and the language choice too) and
	// writes the store out at once. The fields in memory stay; the next LoadValues gives a fresh career.
	static void			ResetAll();

	// Tests: every field back to its value before the first load.
	static void			ResetStatics();
	static void			Reset() { ResetStatics(); }	// the name the header first had; kept for its callers
};

} // namespace career
