#include "app/soak/SoakRunner.h"

#include "app/QuickMatchRun.h"
#include "app/soak/CrashTrials.h"
#include "app/soak/ScratchDir.h"
#include "app/soak/SessionReport.h"
#include "app/soak/SoakCareer.h"
#include "app/soak/SoakMatch.h"
#include "app/soak/SoakShootOut.h"
#include "app/soak/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "scenes/SceneRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace soak {

using app::SoakOptions;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char *	kDifficulties[] = { "easy", "normal", "hard" };

Hands HandsFor(const std::string &input, uint32_t seed) {
	if (input == "autoplay") {
		return Hands::Autoplay;
	}
	if (input == "random") {
		return Hands::Random;
	}
	if (input == "alternating") {
		return Hands::Alternating;
	}
	return static_cast<Hands>(seed % 3);
}

MatchPlan PlanFor(const SoakOptions &o, uint32_t seed, int fps) {
	MatchPlan plan;
	plan.seed = seed;
	plan.minutes = o.minutes;
	plan.difficulty = o.difficulty >= 0 ? o.difficulty : static_cast<int>((seed / 3) % 3);
	plan.hands = HandsFor(o.input, seed);
	plan.fps = fps;
	plan.shootOut = o.mode == "penalty";
	plan.career = o.mode == "career";
	if (plan.shootOut || plan.career) {
		plan.hands = Hands::Autoplay;		// a shoot-out is played by its own autoplay, a career by the built-in player
	}
	return plan;
}

// " --mode penalty" for a shoot-out soak (" --mode career" for a career's), nothing for the match's.
std::string ModeArgs(const std::string &mode) { return mode == "match" ? std::string() : " --mode " + mode; }

// The match on its own, with a fresh career.
std::string ReplayCommand(const MatchPlan &p) {
	return fmt::format("futsal soak{} --matches 1 --seed {} --minutes {} --difficulty {} --input {}",
					   ModeArgs(p.career ? "career" : (p.shootOut ? "penalty" : "match")), p.seed, p.minutes, p.difficulty, ToString(p.hands));
}

// The run of one worker up to and including the match, with the career it had.
std::string ExactCommand(const SoakOptions &o, uint32_t firstSeed, uint32_t seed) {
	return fmt::format("futsal soak{} --matches {} --seed {} --minutes {} --difficulty {} --input {}", ModeArgs(o.mode),
					   seed - firstSeed + 1, firstSeed, o.minutes, o.difficulty, o.input);
}

json ToJson(const MatchVerdict &v, const std::string &exact) {
	json out = { { "seed", v.plan.seed }, { "hands", ToString(v.plan.hands) }, { "minutes", v.plan.minutes },
				 { "difficulty", v.plan.difficulty }, { "score_player", v.scorePlayer }, { "score_opponent", v.scoreOpponent },
				 { "frames", v.frames }, { "game_seconds", v.gameSeconds }, { "reached_fulltime", v.reachedFullTime },
				 { "pauses", v.pauses }, { "failures", v.failures } };
	if (!v.step.empty()) {
		out["step"] = v.step;
	}
	if (!v.Passed()) {
		out["reproduce"] = ReplayCommand(v.plan);
		out["reproduce_exact"] = exact;
	}
	return out;
}

void PrintLine(const std::string &line) {
	std::fputs(line.c_str(), stdout);
	std::fputc('\n', stdout);
	std::fflush(stdout);
}

// One match in words; a failed one with everything found and the commands that play it again.
void PrintHuman(const json &v) {
	const bool passed = v["failures"].empty();
	PrintLine(fmt::format("{} seed {:>6} {:<11} {:<6} {}-{}  {} frames  {:.0f} s of play", passed ? "ok  " : "FAIL",
						  v["seed"].get<uint32_t>(), v.value("step", v["hands"].get<std::string>()), kDifficulties[v["difficulty"].get<int>() % 3],
						  v["score_player"].get<int>(), v["score_opponent"].get<int>(), v["frames"].get<int>(),
						  v["game_seconds"].get<float>()));
	if (passed) {
		return;
	}
	for (const auto &f : v["failures"]) {
		PrintLine("       - " + f.get<std::string>());
	}
	PrintLine("       again: " + v.value("reproduce", std::string()));
	PrintLine("       exactly (same career): " + v.value("reproduce_exact", std::string()));
}

struct Totals {
	int					matches = 0;
	int					failed = 0;
	std::set<std::string> scenes;		// whole-game sessions: where they went, all together
	std::set<std::string> screens;
	std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

	void				Add(const json &line) {
							matches += 1;
							failed += line["failures"].empty() ? 0 : 1;
							for (const auto &key : { "scenes", "screens" }) {
								for (const auto &name : line.value(key, json::array())) {
									(std::string(key) == "scenes" ? scenes : screens).insert(name.get<std::string>());
								}
							}
						}
	void				Print(const SoakOptions &o, uint32_t firstSeed, int jobs) const {
							const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
							const std::string what = o.mode == "game" ? fmt::format("sessions played (seeds {}-{}, {} steps each)",
																					firstSeed, firstSeed + o.matches - 1, o.steps)
																	  : fmt::format("matches played (seeds {}-{}, {} min, input {})",
																					firstSeed, firstSeed + o.matches - 1, o.minutes, o.input);
							PrintLine(fmt::format("soak: {} of {} {}, {} failed, {} process{}, {:.0f} s", matches, o.matches, what,
												  failed, jobs, jobs == 1 ? "" : "es", seconds));
							if (o.mode == "game") {
								PrintLine(fmt::format("soak: {} scenes and {} screens visited: {}; {}", scenes.size(), screens.size(),
													  fmt::join(scenes, " "), fmt::join(screens, " ")));
							}
						}
};

// A line a worker or this process reports, in words.
void PrintReport(const SoakOptions &o, const json &line) { o.mode == "game" ? PrintSession(line) : PrintHuman(line); }

// Whole-game sessions in this process, each on a fresh career of its own in DIR/session.
int RunSessionsHere(const app::Options &options, const SoakOptions &o) {
	engine::Log::SetConsoleEnabled(false);
	ScratchDir dir(options.dataDir);
	scenes::RegisterAll();
	Totals totals;
	const bool trace = o.matches == 1 && !o.json;
	for (int i = 0; i < o.matches && (totals.failed == 0 || !o.untilFailure); ++i) {
		const uint32_t seed = options.seed + static_cast<uint32_t>(i);
		if (o.json) {
			PrintLine(json{ { "begin", seed } }.dump());
		}
		const json line = ToJson(PlaySoakSession(seed, o.steps, dir.Path() / "session", trace));
		o.json ? PrintLine(line.dump()) : PrintSession(line);
		totals.Add(line);
	}
	if (!o.json) {
		totals.Print(o, options.seed, 1);
	}
	return totals.failed == 0 ? 0 : 1;
}

// Plays the matches in this process, each on an engine of its own with a fresh run's statics
// (app::WholeMatch). A worker still stops at its first failed match, as a player would quit and
// start again: the supervisor reports it and plays the rest of the share in a new process.
int RunHere(const app::Options &options, const SoakOptions &o) {
	if (o.mode == "game") {
		return RunSessionsHere(options, o);
	}
	engine::Log::SetConsoleEnabled(false);
	ScratchDir dir(options.dataDir);
	engine::Random::InitState(options.seed);
	scenes::RegisterAll();
	app::RegisterPlayableMatchScene();
	engine::SettingsStore::Open(dir.Path());
	Totals totals;
	SoakCareer career;		// one career's books for the whole share
	{
		const int fps = options.fps > 0 ? options.fps : 60;
		const uint32_t careerFrom = o.careerFrom >= 0 ? static_cast<uint32_t>(o.careerFrom) : options.seed;
		for (int i = 0; i < o.matches && (totals.failed == 0 || !o.untilFailure); ++i) {
			const uint32_t seed = options.seed + static_cast<uint32_t>(i);
			if (o.json) {
				PrintLine(json{ { "begin", seed } }.dump());
			}
			const MatchPlan plan = PlanFor(o, seed, fps);
			const MatchVerdict v = plan.career ? career.Play(plan) : plan.shootOut ? PlaySoakShootOut(plan) : PlaySoakMatch(plan);
			const json line = ToJson(v, ExactCommand(o, careerFrom, seed));
			o.json ? PrintLine(line.dump()) : PrintHuman(line);
			totals.Add(line);
		}
	}
	engine::SettingsStore::Close();
	if (!o.json) {
		totals.Print(o, options.seed, 1);
	}
	return totals.failed == 0 ? 0 : 1;
}

// A run of seeds one worker process plays, and what it has reported.
struct Share {
	uint32_t			careerFrom = 0;		// first seed played on this share's career
	uint32_t			firstSeed = 0;		// first seed of this process
	int					matches = 0;
	int					reported = 0;
	long long			playing = -1;		// the seed begun last
	bool				failed = false;		// the last match reported failed
};

std::vector<std::string> WorkerArgs(const SoakOptions &o, const Share &s, const fs::path &dir) {
	std::vector<std::string> args = { "soak", "--mode", o.mode, "--matches", std::to_string(s.matches), "--seed", std::to_string(s.firstSeed),
			 "--minutes", std::to_string(o.minutes), "--difficulty", std::to_string(o.difficulty),
			 "--input", o.input, "--jobs", "1", "--json", "--until-failure", "--career-from", std::to_string(s.careerFrom),
			 "--data-dir", (dir / fmt::format("worker-{}", s.careerFrom)).string() };
	if (o.mode == "game") {
		args.insert(args.end(), { "--steps", std::to_string(o.steps) });
	}
	return args;
}

// SoakSupervisor: hands the seeds out to worker processes, prints what they report, and replaces a
// worker that stopped at a failure or crashed by a new process for the rest of its seeds, on the
// same career.
class SoakSupervisor {
public:
						SoakSupervisor(const app::Options &options, const SoakOptions &o)
							: options(options), o(o), dir(options.dataDir), jobs(std::min(o.jobs, o.matches)) {}

	int					Run();

private:
	void				Start(const Share &s);
	void				OnLine(int worker, std::string_view text);
	void				OnExit(int worker, const WorkerPool::Exit &exit);
	void				ReportLostWorker(const Share &s, const WorkerPool::Exit &exit, bool crashed);

	const app::Options &options;
	const SoakOptions &	o;
	ScratchDir			dir;
	const int			jobs;
	WorkerPool			pool;
	std::vector<Share>	shares;		// by worker index
	Totals				totals;
	int					lostWorkers = 0;
};

int SoakSupervisor::Run() {
	for (int j = 0, given = 0; j < jobs; ++j) {
		Share s;
		s.matches = (o.matches - given) / (jobs - j);
		s.careerFrom = s.firstSeed = options.seed + static_cast<uint32_t>(given);
		given += s.matches;
		Start(s);
	}
	pool.Run([this](int worker, std::string_view text) { OnLine(worker, text); },
			 [this](int worker, const WorkerPool::Exit &exit) { OnExit(worker, exit); });
	totals.failed += lostWorkers;
	totals.Print(o, options.seed, jobs);
	return totals.failed == 0 ? 0 : 1;
}

void SoakSupervisor::Start(const Share &s) {
	if (pool.Start(WorkerArgs(o, s, dir.Path())) < 0) {
		PrintLine(fmt::format("soak: could not start a worker for seeds {}-{}", s.firstSeed, s.firstSeed + s.matches - 1));
		lostWorkers += 1;
		return;
	}
	shares.push_back(s);
}

void SoakSupervisor::OnLine(int worker, std::string_view text) {
	const json line = json::parse(text, nullptr, false);
	if (line.is_discarded() || !line.is_object()) {
		std::fprintf(stderr, "worker %d: %.*s\n", worker, static_cast<int>(text.size()), text.data());
		return;
	}
	Share &s = shares[worker];
	if (line.contains("begin")) {
		s.playing = line["begin"].get<long long>();
		return;
	}
	s.reported += 1;
	s.failed = !line["failures"].empty();
	totals.Add(line);
	o.json ? PrintLine(line.dump()) : PrintReport(o, line);
}

// A worker ends cleanly when it played its share, or stopped at a failure it reported.
void SoakSupervisor::OnExit(int worker, const WorkerPool::Exit &exit) {
	const Share s = shares[worker];
	const bool clean = !exit.signalled && (exit.code == 0 || (exit.code == 1 && s.failed));
	const bool crashed = !clean && s.playing >= 0 && s.reported < s.matches;
	if (!clean) {
		ReportLostWorker(s, exit, crashed);
	}
	// The match that failed or crashed is done with; the rest of the share goes on.
	const int done = s.reported + (crashed ? 1 : 0);
	if ((clean || crashed) && done < s.matches) {
		Share rest = s;
		rest.firstSeed = s.firstSeed + static_cast<uint32_t>(done);
		rest.matches = s.matches - done;
		rest.reported = 0;
		rest.playing = -1;
		rest.failed = false;
		Start(rest);
	}
}

void SoakSupervisor::ReportLostWorker(const Share &s, const WorkerPool::Exit &exit, bool crashed) {
	totals.failed += 1;
	PrintLine(fmt::format("FAIL worker for seeds {}-{} ended ({}) after {} of its {} matches", s.firstSeed,
						  s.firstSeed + s.matches - 1, exit.ToString(), s.reported, s.matches));
	if (crashed && o.mode == "game") {
		PrintLine(fmt::format("       while playing seed {}; again (with every step told): {}", s.playing,
							  SessionCommand(static_cast<uint32_t>(s.playing), o.steps)));
	} else if (crashed) {
		const uint32_t seed = static_cast<uint32_t>(s.playing);
		PrintLine(fmt::format("       while playing seed {}; again: {}", seed, ReplayCommand(PlanFor(o, seed, 60))));
		PrintLine("       exactly (same career): " + ExactCommand(o, s.careerFrom, seed));
	}
}

} // namespace

int RunSoak(const app::Options &options) {
	const SoakOptions o = options.soak.value_or(SoakOptions{});
	try {
		if (o.kill > 0) {
			return RunCrashTrials(options);
		}
		return o.untilFailure || o.matches == 1 ? RunHere(options, o) : SoakSupervisor(options, o).Run();
	} catch (const std::exception &e) {
		PrintLine(fmt::format("soak: {}", e.what()));
		return 1;
	}
}

} // namespace soak
