/*
 * Plays the asked number of shoot-outs one after another on a single engine and prints a report
 * line for each. Every round reseeds the random generator, loads the career, starts the penalty
 * scene and plays it to a result or the frame limit, then saves and reloads the career so that the
 * report shows the stored figures. Side and ToJson only turn the finished result into JSON.
 */
#include "app/sim/ShootOutSim.h"

#include "app/EngineSetup.h"
#include "app/penalty/ShootOutRun.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "scenes/PaneltyScene.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace app {

using career::GameValues;
using nlohmann::json;

namespace {

// Saves and misses belong to the side that kicked: "saved" is how many of its own kicks were
// stopped, not what its keeper did.
json Side(const ShootOutResult &r, bool user) {
	int kicks = 0, goals = 0, saves = 0, misses = 0;
	for (const penalty::KickRecord &k : r.kicks) {
		if (k.userKick != user) {
			continue;
		}
		++kicks;
		goals += k.outcome == penalty::KickOutcome::Goal;
		saves += k.outcome == penalty::KickOutcome::Save;
		misses += k.outcome == penalty::KickOutcome::Miss;
	}
	return { { "kicks", kicks }, { "goals", goals }, { "saved", saves }, { "missed", misses } };
}

json ToJson(uint32_t seed, int difficulty, const ShootOutResult &r) {
	json kicks = json::array();
	for (const penalty::KickRecord &k : r.kicks) {
		kicks.push_back({ { "side", k.userKick ? "player" : "opponent" }, { "outcome", penalty::ToString(k.outcome) },
						  { "zone", penalty::ToString(k.area) }, { "score", { k.playerGoals, k.opponentGoals } } });
	}
	return {
		{ "seed", seed }, { "mode", "penalty" }, { "difficulty", difficulty },
		{ "keeper_level", scenes::PenaltyDifficultyFor(difficulty).keeperLevel },
		{ "player", Side(r, true) }, { "opponent", Side(r, false) },
		{ "score_player", r.playerGoals }, { "score_opponent", r.opponentGoals },
		{ "result", r.result }, { "finished", r.finished }, { "reward", r.reward },
		{ "frames", r.frames }, { "game_seconds", r.gameSeconds }, { "kicks", kicks },
		{ "career", { { "money", GameValues::PlayerMoney }, { "matches_started", GameValues::TotalMatchesStarted },
					  { "matches_won", GameValues::TotalMatchWon }, { "matches_lost", GameValues::TotalMatchLose },
					  { "goals_made", GameValues::TotalGoalsMade }, { "shots", GameValues::TotalShoots } } },
	};
}

} // namespace

int RunShootOutSim(const Options &options) {
	const SimOptions sim = options.sim.value_or(SimOptions{});
	engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
	engine::Engine engine;
	InstallGameServices(engine, true);
	const int fps = options.fps > 0 ? options.fps : 60;
	int unfinished = 0;
	for (int i = 0; i < sim.matches; ++i) {
		// Seed 7 gives 7, 8 and 9 for three shoot-outs, so the random state one of them began with
		// can be had again by giving its own seed.
		const uint32_t seed = options.seed + static_cast<uint32_t>(i);
		engine::Random::InitState(seed);
		// As the menu does before a shoot-out: the career loaded, the difficulty set and saved.
		GameValues::LoadValues();
		PreparePenaltyFlags(sim.difficulty);
		engine.StartScene(scenes::kPanelty);
		const ShootOutResult r = PlayShootOut(engine, seed, fps, ShootOutFrameLimit(fps));
		// The store is the authority: what the next main menu would load.
		engine::SettingsStore::Save();
		// The report takes the money and the career counters from GameValues, so this reload has
		// to stand before it.
		GameValues::LoadValues();
		// A shoot-out cut off by the frame limit is still reported and the run goes on; it only
		// turns the exit code into 3.
		if (!r.finished) {
			engine::Log::Warningf("Shoot-out with seed {} did not reach its result in {} frames", seed, r.frames);
			++unfinished;
		}
		if (sim.json) {
			std::printf("%s\n", ToJson(seed, sim.difficulty, r).dump().c_str());
		} else {
			std::printf("shoot-out seed %u: %s %d-%d, reward %d, money %d\n", seed, r.result.c_str(), r.playerGoals,
						r.opponentGoals, r.reward, GameValues::PlayerMoney);
		}
		std::fflush(stdout);
	}
	return unfinished == 0 ? 0 : 3;
}

} // namespace app
