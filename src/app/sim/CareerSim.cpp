/*
 * Plays a career unattended through the menus, either one tournament until it is won or a number
 * of challenges, and prints a line per match as JSON or text. Both modes go through PlayFromMenu,
 * which reloads the career from the store after each match. The loops rely on that: they note
 * money and stage before a match and compare them with GameValues afterwards to learn what it
 * changed. Matches cut short are counted and decide the exit code.
 */
#include "app/sim/CareerSim.h"

#include "app/QuickMatchRun.h"
#include "career/Challenges.h"
#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "tournament/TournamentProgress.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace app {

using career::GameValues;
using engine::SettingsStore;
using nlohmann::json;
namespace keys = career::keys;

namespace {

constexpr int			kTournamentMatchesAtLeast = 20;

struct Played {
	bool				reachedEnd = false;
	int					scorePlayer = 0;
	int					scoreOpponent = 0;
	int					frames = 0;
};

// One match or shoot-out from the menu's buttons to its result panel's way out; the career is then
// read back from the store, as the next menu reads it.
Played PlayFromMenu(const SimOptions &sim, uint32_t seed, int fps, MenuRoute route, int challenge = 0) {
	WholeMatch match({ .seed = seed, .minutes = sim.minutes, .difficulty = sim.difficulty, .fps = fps, .fromMenu = true,
					   .route = route, .challenge = challenge });
	AutoplayHands hands(seed);
	// The hands must be watching before Play, which runs the whole match.
	match.Watch(hands);
	match.Play();
	Played p;
	p.reachedEnd = match.ReachedFullTime();
	p.frames = match.Frames();
	p.scorePlayer = SettingsStore::GetInt(keys::score_player);
	p.scoreOpponent = SettingsStore::GetInt(keys::score_opponent);
	SettingsStore::Save();
	// Refreshes GameValues from the store, so the callers' reward, stage and open-challenge checks
	// see the career as it stands after this match.
	GameValues::LoadValues();
	if (!p.reachedEnd) {
		engine::Log::Warningf("Match with seed {} did not reach its end in {} frames", seed, p.frames);
	}
	return p;
}

// Compares the scores alone, so a match cut short gets a word too; reached_end tells the two
// apart.
const char *ResultWord(const Played &p) {
	return p.scorePlayer > p.scoreOpponent ? "won" : (p.scorePlayer < p.scoreOpponent ? "lost" : "draw");
}

void Print(const SimOptions &sim, const json &line, const std::string &text) {
	std::printf("%s\n", sim.json ? line.dump().c_str() : text.c_str());
	// Flushed per line so that a reader on a pipe sees each match as it ends.
	std::fflush(stdout);
}

// The highest challenge the career has open: the next one to beat.
int NextChallenge() {
	int open = 0;
	for (int id = 0; id < career::kChallengeCount; ++id) {
		// The last open id wins, even if a lower one is closed; with none open the answer is 0.
		open = career::ChallangeOpen(id) ? id : open;
	}
	return open;
}

} // namespace

int RunTournamentSim(const Options &options) {
	const SimOptions sim = options.sim.value_or(SimOptions{});
	engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
	RegisterPlayableMatchScene();
	const int fps = options.fps > 0 ? options.fps : 60;
	// The matches option can only raise the limit: asking for 5 still allows 20, asking for 50
	// allows 50.
	const int limit = std::max(sim.matches, kTournamentMatchesAtLeast);
	GameValues::LoadValues();
	bool won = false;
	int played = 0, unfinished = 0;
	const int moneyAtStart = GameValues::PlayerMoney;
	while (!won && played < limit) {
		// Each match gets its own seed, counted up from the given one: 7 leads to 7, 8, 9, so a
		// single match can be found again by its seed.
		const uint32_t seed = options.seed + static_cast<uint32_t>(played);
		// With no tournament under way the stored stage does not count, and the match is taken as
		// stage 0.
		const int stageBefore = GameValues::TournamentStatus ? GameValues::TournamentStage : 0;
		const int money = GameValues::PlayerMoney;
		const Played p = PlayFromMenu(sim, seed, fps, MenuRoute::Tournament);
		++played;
		unfinished += p.reachedEnd ? 0 : 1;
		// Stages count from 0, so the tournament is won by beating the opponent at stage
		// kTournamentOpponents - 1. The stage must be the one noted before the match, since
		// GameValues has been reloaded since.
		won = p.reachedEnd && p.scorePlayer > p.scoreOpponent && stageBefore == career::kTournamentOpponents - 1;
		// After the final win the stage is reported as the full number of opponents instead of
		// being read from the career.
		const int stageAfter = won ? career::kTournamentOpponents : GameValues::TournamentStage;
		const int opponent = SettingsStore::GetInt(keys::flag_oplayer_no);
		Print(sim,
			  { { "mode", "tournament" }, { "match", played }, { "seed", seed }, { "team", GameValues::SelectedTeam },
				{ "opponent", opponent }, { "stage_before", stageBefore }, { "stage_after", stageAfter },
				{ "score_player", p.scorePlayer }, { "score_opponent", p.scoreOpponent }, { "result", ResultWord(p) },
				{ "reached_end", p.reachedEnd }, { "ball", GameValues::SelectedBall }, { "kit", GameValues::PlayerUniform },
				{ "reward", GameValues::PlayerMoney - money }, { "money", GameValues::PlayerMoney } },
			  fmt::format("tournament match {} (seed {}): {} {}-{} against team {}, stage {} -> {}", played, seed, ResultWord(p),
						  p.scorePlayer, p.scoreOpponent, opponent, stageBefore, stageAfter));
	}
	const int status = SettingsStore::GetInt(keys::TournamentStatus);
	Print(sim,
		  { { "mode", "tournament" }, { "tournament", won ? "won" : "unfinished" }, { "matches", played },
			{ "prize", won ? tournament::kTournamentPrize : 0 }, { "TournamentStatus", status },
			{ "money_change", GameValues::PlayerMoney - moneyAtStart } },
		  fmt::format("tournament {} after {} matches, \"TournamentStatus\" {}", won ? "won" : "unfinished", played, status));
	// The code tells whether the matches ran to their end, not whether the tournament was won:
	// running out of matches without a win still gives 0, while one match cut short gives 3.
	return unfinished == 0 ? 0 : 3;
}

int RunChallengeSim(const Options &options) {
	const SimOptions sim = options.sim.value_or(SimOptions{});
	engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
	RegisterPlayableMatchScene();
	const int fps = options.fps > 0 ? options.fps : 60;
	GameValues::LoadValues();
	int unfinished = 0;
	for (int i = 0; i < sim.matches; ++i) {
		const uint32_t seed = options.seed + static_cast<uint32_t>(i);
		// Asked anew for each match, so a challenge opened by the last one is played next, and one
		// not beaten is tried again.
		const int id = NextChallenge();
		const career::Challange &c = career::Challanges()[static_cast<size_t>(id)];
		const int money = GameValues::PlayerMoney;
		const Played p = PlayFromMenu(sim, seed, fps, MenuRoute::Challenge, id);
		unfinished += p.reachedEnd ? 0 : 1;
		// The result screens pay the completion and nothing else; a shoot-out keeps its score to itself.
		const int reward = GameValues::PlayerMoney - money;
		// Completion is read from the money: the balance must have grown by exactly the challenge
		// reward.
		const bool completed = reward == career::kChallengeWonReward;
		// The chosen id was the highest one open, so finding the next open now means this match
		// opened it. The bound check comes first because the last challenge has no successor.
		const bool opened = id + 1 < career::kChallengeCount && career::ChallangeOpen(id + 1);
		json line = { { "mode", "challenge" }, { "challenge", id }, { "seed", seed }, { "kind", c.isPaneltyMode ? "penalty" : "match" },
					  { "goals_required", c.GoalsRequired }, { "completed", completed }, { "opened_next", opened },
					  { "reached_end", p.reachedEnd }, { "reward", reward }, { "money", GameValues::PlayerMoney } };
		// The score keys are left out for a shoot-out, as the stored score is not its own.
		if (!c.isPaneltyMode) {
			line["score_player"] = p.scorePlayer;
			line["score_opponent"] = p.scoreOpponent;
		}
		// The text numbers challenges from 1, while the JSON keeps the zero-based id.
		Print(sim, line,
			  fmt::format("challenge {} ({} {} goals, seed {}): {}, reward {}", id + 1, c.isPaneltyMode ? "shoot-out" : "match",
						  c.GoalsRequired, seed, completed ? "completed" : "not completed", reward));
	}
	return unfinished == 0 ? 0 : 3;
}

} // namespace app
