/*
 * Picks the sim mode and, for the plain one, plays quick matches in turn, reporting each and
 * adding it to a summary. SimMatch owns one match: its constructor begins it, Step advances it,
 * and the step that finds it over calls Finish, which stops the tally, gathers the score and the
 * career changes, saves and reloads the career and builds the report line. The line and the scores
 * are therefore to be read only after Step has returned false. GameValues and the settings store
 * are shared by all the matches of a run.
 */
#include "app/sim/SimRunner.h"

#include "app/autoplay/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "app/sim/CareerSim.h"
#include "app/sim/MatchTally.h"
#include "app/sim/ShootOutSim.h"
#include "app/sim/SimSummary.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "match/Score.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace app {

using career::GameValues;
using engine::SettingsStore;
using nlohmann::json;
namespace keys = career::keys;

namespace {

// The career figures a match changes, to report what the store holds after each match.
struct CareerFigures {
	int					money = 0;
	int					started = 0;
	int					won = 0;
	int					lost = 0;
	int					goalsMade = 0;
	int					goalsReceived = 0;
	int					shots = 0;
	int					corners = 0;

	static CareerFigures Now() {
		// The values go in by position and all are int, so a swapped pair would still compile:
		// keep this order the same as that of the fields.
		return { GameValues::PlayerMoney, GameValues::TotalMatchesStarted, GameValues::TotalMatchWon,
				 GameValues::TotalMatchLose, GameValues::TotalGoalsMade, GameValues::TotalGoalsRecieved,
				 GameValues::TotalShoots, GameValues::TotalCornerPlayed };
	}
	json				ToJson() const {
		return { { "money", money }, { "matches_started", started }, { "matches_won", won }, { "matches_lost", lost },
				 { "goals_made", goalsMade }, { "goals_received", goalsReceived }, { "shots", shots }, { "corners", corners } };
	}
};

struct MatchResult {
	uint32_t			seed = 0;
	int					frames = 0;
	float				gameSeconds = 0.0f;
	bool				reachedFullTime = false;
	int					scorePlayer = 0;
	int					scoreOpponent = 0;
	int					reward = 0;
	int					shotsPlayer = 0;		// the user's shots as the game counts them (the career's)
	int					shotsOpponent = 0;		// the computer's, counted the same way
	CareerFigures		career;
};

// A match that did not finish gets a word too, from the score it stopped at: 1-0 reads "won", so
// "reached_fulltime" has to be read beside it.
const char *ResultWord(int player, int opponent) {
	return player > opponent ? "won" : (player < opponent ? "lost" : "draw");
}

json SideJson(const SideTally &s) {
	return { { "shots", s.shots }, { "shots_on_target", s.shotsOnTarget }, { "saves", s.saves },
			 { "keeper_actions", s.keeperActions }, { "passes", s.passes }, { "passes_completed", s.passesCompleted },
			 { "tackles_won", s.tackles }, { "goal_kicks", s.goalKicks } };
}

// The seconds of open play the computer spent in each stance of its game plan.
json PlanJson(const MatchTally &t) {
	return { { "sit_back", t.StanceSeconds(match::Stance::SIT_BACK) }, { "balanced", t.StanceSeconds(match::Stance::BALANCED) },
			 { "chase", t.StanceSeconds(match::Stance::CHASE) }, { "all_out", t.StanceSeconds(match::Stance::ALL_OUT) } };
}

// "shots_*" are every shot released; "career_shots_*" the game's own counters (shots commanded
// inside the attacking area), which the career record keeps.
json ToJson(const app::SimOptions &sim, const MatchResult &r, const MatchTally &t) {
	json goals = json::array();
	for (const GoalRecord &g : t.goals) {
		goals.push_back({ { "minute", g.minute }, { "side", g.userTeam ? "player" : "opponent" }, { "half_s", g.halfSeconds } });
	}
	return {
		{ "seed", r.seed }, { "minutes", sim.minutes }, { "difficulty", sim.difficulty },
		{ "score_player", r.scorePlayer }, { "score_opponent", r.scoreOpponent }, { "goals", goals },
		{ "shots_player", t.player.shots }, { "shots_opponent", t.opponent.shots },
		{ "career_shots_player", r.shotsPlayer }, { "career_shots_opponent", r.shotsOpponent },
		{ "throw_ins", t.throwIns }, { "corners", t.corners },
		{ "goal_kicks_player", t.player.goalKicks }, { "goal_kicks_opponent", t.opponent.goalKicks },
		{ "saves", t.player.saves + t.opponent.saves }, { "possession_player", t.PossessionShare() },
		{ "player", SideJson(t.player) }, { "opponent", SideJson(t.opponent) }, { "computer_plan_s", PlanJson(t) },
		{ "replays", t.replays }, { "frames", r.frames }, { "game_seconds", r.gameSeconds },
		{ "halftime_at_s", t.halftimeAt }, { "fulltime_at_s", t.fulltimeAt },
		{ "reached_fulltime", r.reachedFullTime }, { "result", ResultWord(r.scorePlayer, r.scoreOpponent) },
		{ "reward", r.reward }, { "career", r.career.ToJson() },
		{ "ball", GameValues::SelectedBall }, { "kit", GameValues::PlayerUniform },		// what the user's side played with
	};
}

std::string LineOf(const app::SimOptions &sim, const MatchResult &r, const MatchTally &t) {
	if (sim.json) {
		return ToJson(sim, r, t).dump();
	}
	return fmt::format("match seed {}: {} {}-{}, {} goals, shots {}-{}, half time at {:.1f} s, full time at {:.1f} s, reward {}",
					   r.seed, ResultWord(r.scorePlayer, r.scoreOpponent), r.scorePlayer, r.scoreOpponent,
					   t.goals.size(), t.player.shots, t.opponent.shots, t.halftimeAt, t.fulltimeAt, r.reward);
}

} // namespace

void PrepareSim() {
	engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
	RegisterPlayableMatchScene();
}

// One quick match as a person plays it, the autoplay on the controls. The tally is counting before
// the match begins (and the run's statics are reset).
SimMatch::SimMatch(const SimOptions &sim, uint32_t seed, int fps)
	: sim(sim), seed(seed),
	  match({ .seed = seed, .minutes = sim.minutes, .difficulty = sim.difficulty, .fps = fps, .fromMenu = true }), hands(seed),
	  moneyBefore(GameValues::PlayerMoney), shotsBefore(GameValues::TotalShoots) {
	// moneyBefore and shotsBefore are already taken here, ahead of Begin, so that Finish can give
	// the match's pay and shots as differences. Both watchers are attached before Begin so that
	// they are in place from the first frame.
	match.Watch(hands);
	match.Watch(tally);
	match.Begin();
}

bool SimMatch::Step() {
	// A filled line marks the match as finished: later calls return false at once and Finish runs
	// a single time. LineOf gives text in both formats, so the mark is always set.
	if (!line.empty()) {
		return false;
	}
	if (match.Step()) {
		return true;
	}
	Finish();
	return false;
}

void SimMatch::Finish() {
	MatchResult r;
	r.seed = seed;
	r.frames = match.Frames();
	r.reachedFullTime = match.ReachedFullTime();
	// After this the tally takes no events and its AfterFrame measures nothing, so the figures put
	// in the line are final.
	tally.Stop();
	r.gameSeconds = match.GameSeconds();
	r.scorePlayer = SettingsStore::GetInt(keys::score_player);
	r.scoreOpponent = SettingsStore::GetInt(keys::score_opponent);
	// Money 500 before and 650 after gives 150; a match that leaves less than it found gives a
	// negative reward.
	r.reward = GameValues::PlayerMoney - moneyBefore;
	r.shotsPlayer = GameValues::TotalShoots - shotsBefore;
	r.shotsOpponent = match::Score::Total_Shoot_OPlayer;		// a new match starts this count from 0
	if (!r.reachedFullTime) {
		engine::Log::Warningf("Match with seed {} did not reach full time in {} frames", seed, r.frames);
	}
	// The store is the authority: what the next main menu would load.
	SettingsStore::Save();
	GameValues::LoadValues();
	r.career = CareerFigures::Now();
	scorePlayer = r.scorePlayer;
	scoreOpponent = r.scoreOpponent;
	line = LineOf(sim, r, tally);
}

int RunSim(const Options &options) {
	const app::SimOptions sim = options.sim.value_or(app::SimOptions{});
	// A mode not named in these branches falls through to quick matches. They stand before
	// PrepareSim because RunShootOutSim sets the log level and the game services itself.
	if (sim.mode == "penalty") {
		return RunShootOutSim(options);
	}
	if (sim.mode == "tournament") {
		return RunTournamentSim(options);
	}
	if (sim.mode == "challenge") {
		return RunChallengeSim(options);
	}
	PrepareSim();
	const int fps = options.fps > 0 ? options.fps : 60;
	int unfinished = 0;
	SimSummary summary;
	for (int i = 0; i < sim.matches; ++i) {
		// With seed 7 the third match runs on 9. m lives for one round, so each match is destroyed
		// before the next one begins.
		SimMatch m(sim, options.seed + static_cast<uint32_t>(i), fps);
		while (m.Step()) {
		}
		// With --json the lines are printed even when a summary is asked for, which then follows
		// them as text; a summary without --json replaces them.
		if (sim.json || !sim.summary) {
			std::printf("%s\n", m.Line().c_str());
			std::fflush(stdout);
		}
		// A match that did not reach full time enters the summary as well, with the score it
		// stopped at; the exit code 3 tells that there was one.
		summary.Add(m.Tally(), m.ScorePlayer(), m.ScoreOpponent());
		unfinished += m.ReachedFullTime() ? 0 : 1;
	}
	if (sim.summary) {
		std::printf("%s", summary.Text(sim.minutes, sim.difficulty).c_str());
	}
	return unfinished == 0 ? 0 : 3;
}

} // namespace app
