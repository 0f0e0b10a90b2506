#pragma once
// StoreKeys: every key of the settings store that the game uses, with its type and its default.
//
// Keys of the career record (GameValues) are written only by GameValues::Save and read only by
// GameValues::LoadValues; the shared flags below them are written and read directly by the menus and
// the match scenes to hand a match over from one scene to the next. Flags are integers 0 or 1,
// except "isHalfTime", the string "True" or "False". Numbers inside composed keys are plain decimal:
// the speed rating of team 31 is "Team31Speed".

#include <string>
#include <string_view>

namespace career {

inline constexpr int	kTeamCount = 32;			// team numbers 0-31 index every per-team table
inline constexpr int	kGroupCount = 8;			// tournament groups of four teams
inline constexpr int	kTournamentOpponents = 3;
inline constexpr int	kKitCount = 10;
inline constexpr int	kBallCount = 10;
inline constexpr int	kChallengeCount = 10;

namespace keys {

// ---- the career record (GameValues); types and load defaults are in GameValues.h ----
inline constexpr std::string_view SoundVolume = "SoundVolume";				// float
inline constexpr std::string_view MusicVolume = "MusicVolume";				// float
inline constexpr std::string_view PlayerUniform = "PlayerUniform";
inline constexpr std::string_view Group1 = "Group1";
inline constexpr std::string_view Group2 = "Group2";
inline constexpr std::string_view Group3 = "Group3";
inline constexpr std::string_view Group4 = "Group4";
inline constexpr std::string_view PlayerMoney = "PlayerMoney";
inline constexpr std::string_view MatchTutorial = "MatchTutorial";
inline constexpr std::string_view PaneltyTutorial = "PaneltyTutorial";
inline constexpr std::string_view TournamentStage = "TournamentStage";
inline constexpr std::string_view TournamentStatus = "TournamentStatus";
inline constexpr std::string_view IsTournamentMatch = "IsTournamentMatch";
inline constexpr std::string_view TotalMatchWon = "TotalMatchWon";
inline constexpr std::string_view TotalMatchLose = "TotalMatchLose";
inline constexpr std::string_view TotalGoalsMade = "TotalGolsMade";			// sic: the stored name
inline constexpr std::string_view TotalMatchesStarted = "TotalMatchesStarted";
inline constexpr std::string_view TotalGoalsRecieved = "TotalGoalsRecieved";
inline constexpr std::string_view TotalShoots = "TotalShoots";
inline constexpr std::string_view TotalCornerPlayed = "TotalCornerPlayed";
inline constexpr std::string_view FieldPositionsSet = "FieldPositionsSet";
inline constexpr std::string_view SelectedBall = "SelectedBall";
inline constexpr std::string_view GameDifficulity = "GameDifficulity";
inline constexpr std::string_view GameTime = "GameTime";
inline constexpr std::string_view isFirstRun = "isFirstRun";

// "Team" + team + "Speed" / "Attack" / "Power".
inline std::string		TeamRating(int team, std::string_view rating) { return "Team" + std::to_string(team) + std::string(rating); }
// An array element: name + index, e.g. "ClothLockStatus3", "GroupOpponentID1".
inline std::string		Indexed(std::string_view name, int index) { return std::string(name) + std::to_string(index); }
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view GroupOpponentID = "GroupOpponentID";
inline constexpr std::string_view ClothLockStatus = "ClothLockStatus";
inline constexpr std::string_view BallLockStatus = "BallLockStatus";
inline constexpr std::string_view ChallangeLockStatus = "ChallangeLockStatus";

// ---- shared flags and other keys written and read directly (int unless noted; default 0 / "") ----
// The user's team in the coming or running match; also GameValues::SelectedTeam's key.
inline constexpr std::string_view flag_player_no = "flag_player_no";
inline constexpr std::string_view flag_oplayer_no = "flag_oplayer_no";		// the opposing team
inline constexpr std::string_view flag_Tplayer_no = "flag_Tplayer_no";		// user's team when the groups were drawn
inline constexpr std::string_view is_match_start = "is_match_start";		// 1: the next match scene starts a new match
inline constexpr std::string_view is_Quickmatch = "is_Quickmatch";			// 1 quick or challenge match
inline constexpr std::string_view isHalfTime = "isHalfTime";				// string "True" (second half) / "False"
inline constexpr std::string_view score_player = "score_player";			// the running match's goals
inline constexpr std::string_view score_opponent = "score_opponent";
inline constexpr std::string_view FreeCash = "FreeCash";					// 1 while a menu rewarded video is pending
inline constexpr std::string_view IsFreeCash = "IsFreeCash";				// string "Yes" / "No"
inline constexpr std::string_view SelectedLanguage = "SelectedLanguage";
inline constexpr std::string_view isLanguageSelected = "isLanguageSelected";
// The daily reward's own keys.
inline constexpr std::string_view DailyRewardDay = "DailyRewardDay";		// day number of the last claim; -1 none
inline constexpr std::string_view DailyRewardStreak = "DailyRewardStreak";	// consecutive days claimed, 0-7
// 1 (the default): a match or shoot-out pauses when the game loses the focus or is sent away.
inline constexpr std::string_view PauseOnFocusLoss = "PauseOnFocusLoss";
// The classic menu's own keys.
inline constexpr std::string_view is_tournament = "is_tournament";			// 2: a classic tournament match
inline constexpr std::string_view is_tounament_team_set = "is_tounament_team_set";
inline constexpr std::string_view tounament_status = "tounament_status";	// 0-3, selects a "group_t_" key
inline constexpr std::string_view group_t_ = "group_t_";					// + 0..3: the classic opponents
inline constexpr std::string_view times = "times";
inline constexpr std::string_view mode = "mode";
inline constexpr std::string_view sound = "sound";

inline constexpr std::string_view kTrue = "True";		// the two values of "isHalfTime"
inline constexpr std::string_view kFalse = "False";

} // namespace keys

// "isHalfTime": true during the second half; absent reads as "False".
bool					IsSecondHalf();
void					SetSecondHalf(bool secondHalf);

} // namespace career
