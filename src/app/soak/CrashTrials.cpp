/*
 * Runs a batch of kill trials side by side as child processes and judges the store each one
 * leaves. Run begins the first trials; from then on the pool's callbacks drive them: OnWake sends
 * the kill when it is due, OnLine collects the reports, and OnExit moves the trial to its next
 * stage. Finish prints the verdict and begins the next trial, which keeps the number running
 * steady. A Trial carries its state from one callback to the next and is found again by its worker
 * number.
 */
#include "app/soak/CrashTrials.h"

#include "app/soak/ScratchDir.h"
#include "app/soak/StoreAudit.h"
#include "app/soak/WorkerPool.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

namespace soak {

using nlohmann::json;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int			kMatchesKilled = 20;		// the killed run would play this many (about 2 s)
// The short window makes deaths during start-up common: drawn evenly from 0 to 1500 ms, only about
// one kill in thirty would fall within the first 50.
constexpr int			kEarlyKillMs = 50;			// one trial in five dies this early
constexpr int			kKillWindowMs = 1500;		// the others at any moment up to this
// Added to the trial's seed for the further match. The offset is odd and trial seeds lie multiples
// of 20 apart, so the further match never reuses the seed of any trial.
constexpr uint32_t		kFurtherSeedOffset = 1000003;

// Flushes after each line, so results show up as trials end even when the output goes to a pipe or
// a file.
void PrintLine(const std::string &line) {
	std::fputs(line.c_str(), stdout);
	std::fputc('\n', stdout);
	std::fflush(stdout);
}

// A missing key counts as 0. Filled by position, so the order must follow the fields of
// CareerFigures.
CareerFigures FiguresFrom(const json &career) {
	return { career.value("money", 0), career.value("matches_started", 0), career.value("matches_won", 0),
			 career.value("matches_lost", 0), career.value("goals_made", 0), career.value("goals_received", 0) };
}

// One trial's life: the run that is killed, the audit of what it left, the further match, the audit
// after that.
enum class Stage { Killing, Continuing, Done };

// The worker number belongs to the run now playing: it changes when the further match starts and
// is -1 once the trial is done.
struct Trial {
	int					number = 0;
	uint32_t			seed = 0;
	fs::path			dir;
	Stage				stage = Stage::Killing;
	int					worker = -1;
	Clock::time_point	killAt;
	int					killMs = 0;
	bool				killed = false;			// the kill came before the run ended by itself
	int					finished = 0;			// matches the killed run reported
	CareerFigures		lastFinished;			// the career after the last of them
	StoredCareer		left;					// what the killed run left in the store
	std::vector<json>	furtherLines;
	std::vector<std::string> faults;
};

// CrashTrialRunner: keeps --jobs trials going side by side, each through its stages, and reports
// each as it ends; all of it on this one thread, the runs being processes of their own.
class CrashTrialRunner {
public:
						CrashTrialRunner(const app::Options &options, const app::SoakOptions &o)
							: options(options), o(o), dir(options.dataDir), fresh(FreshCareer()) {}

	int					Run();

private:
	void				Begin(int number);
	std::vector<std::string> SimArgs(const Trial &t, int matches, uint32_t seed) const;
	void				OnLine(int worker, std::string_view text);
	void				OnExit(int worker, const WorkerPool::Exit &exit);
	void				OnWake();
	void				AfterKill(Trial &t, const WorkerPool::Exit &exit);
	void				AfterFurther(Trial &t, const WorkerPool::Exit &exit);
	void				Finish(Trial &t);
	Trial *				TrialOf(int worker);

	// Both are references: the options must outlive the runner, which is why RunCrashTrials holds
	// its copy in a local.
	const app::Options &options;
	const app::SoakOptions &o;
	ScratchDir			dir;
	const CareerFigures	fresh;
	WorkerPool			pool;
	std::vector<Trial>	trials;
	int					started = 0;
	int					clean = 0;
	int					killedMidRun = 0;
};

int CrashTrialRunner::Run() {
	const Clock::time_point begun = Clock::now();
	// Begin appends to this vector while callers further up still hold a Trial by reference; room
	// reserved in advance keeps the elements from moving as long as no more than o.kill are added.
	trials.reserve(static_cast<size_t>(o.kill));
	for (int i = 0; i < std::min(o.jobs, o.kill); ++i) {
		Begin(started++);
	}
	pool.Run([this](int w, std::string_view text) { OnLine(w, text); },
			 [this](int w, const WorkerPool::Exit &exit) { OnExit(w, exit); }, [this] { OnWake(); }, 5);
	const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
	PrintLine(fmt::format("kill: {} of {} trials clean ({} killed mid-run, {} ran to their end first), {} process{}, {:.0f} s",
						  clean, o.kill, killedMidRun, o.kill - killedMidRun, std::min(o.jobs, o.kill), o.jobs == 1 ? "" : "es",
						  seconds));
	return clean == o.kill ? 0 : 1;
}

// Both runs of a trial use the same directory, so the further match plays on the very store the
// killed run left.
std::vector<std::string> CrashTrialRunner::SimArgs(const Trial &t, int matches, uint32_t seed) const {
	return { "sim", "--matches", std::to_string(matches), "--minutes", std::to_string(o.minutes), "--seed",
			 std::to_string(seed), "--data-dir", t.dir.string(), "--json" };
}

void CrashTrialRunner::Begin(int number) {
	Trial &t = trials.emplace_back();
	t.number = number + 1;
	// Seeds step by the length of a run: from 100, the trials get 100, 120, 140 and so on.
	t.seed = options.seed + static_cast<uint32_t>(number) * kMatchesKilled;
	t.dir = dir.Path() / fmt::format("trial-{}", t.number);
	// A run killed before it reports any match is held against a fresh career.
	t.lastFinished = fresh;
	// The delay is drawn from the trial's own seed, so a trial run again with that seed plans the
	// same delay; where in the run it lands still depends on the machine.
	std::mt19937 rng(t.seed);
	const bool early = rng() % 5 == 0;
	t.killMs = std::uniform_int_distribution<int>(0, early ? kEarlyKillMs : kKillWindowMs)(rng);
	std::error_code ignored;
	// Clears what an earlier batch may have left under the same --data-dir, which would otherwise
	// be continued instead of a fresh career.
	fs::remove_all(t.dir, ignored);
	t.worker = pool.Start(SimArgs(t, kMatchesKilled, t.seed));
	t.killAt = Clock::now() + std::chrono::milliseconds(t.killMs);
	if (t.worker < 0) {
		t.faults.push_back("the run could not be started");
		Finish(t);
	}
}

Trial *CrashTrialRunner::TrialOf(int worker) {
	for (Trial &t : trials) {
		// A finished trial never matches, so the callbacks drop anything that belongs to no live
		// trial.
		if (t.worker == worker && t.stage != Stage::Done) {
			return &t;
		}
	}
	return nullptr;
}

void CrashTrialRunner::OnWake() {
	const Clock::time_point now = Clock::now();
	for (Trial &t : trials) {
		// Setting killed here makes sure the kill is sent once, though the trial stays in this
		// stage until its exit arrives.
		if (t.stage == Stage::Killing && !t.killed && now >= t.killAt) {
			t.killed = true;
			pool.Kill(t.worker);
		}
	}
}

void CrashTrialRunner::OnLine(int worker, std::string_view text) {
	Trial *t = TrialOf(worker);
	// Parses without exceptions: text that isn't JSON comes back discarded and is skipped, as is
	// JSON that isn't an object.
	const json line = json::parse(text, nullptr, false);
	if (!t || line.is_discarded() || !line.is_object()) {
		return;
	}
	if (t->stage == Stage::Killing) {
		// One report is one finished match. Only the newest career is kept, as the store is
		// checked against the last match reported.
		t->finished += 1;
		t->lastFinished = FiguresFrom(line.value("career", json::object()));
	} else {
		t->furtherLines.push_back(line);
	}
}

void CrashTrialRunner::OnExit(int worker, const WorkerPool::Exit &exit) {
	Trial *t = TrialOf(worker);
	if (!t) {
		return;
	}
	if (t->stage == Stage::Killing) {
		AfterKill(*t, exit);
	} else {
		AfterFurther(*t, exit);
	}
}

// The kill may land after the run ended by itself (it played all its matches): then the store must
// hold exactly the last match's career, which the same books check.
void CrashTrialRunner::AfterKill(Trial &t, const WorkerPool::Exit &exit) {
	// Replaces the mark set by OnWake with how the process really ended: a kill sent just too late
	// leaves a normal exit. Such an exit is fine only with code 0 and all 20 matches reported.
	t.killed = exit.signalled && exit.code == SIGKILL;
	if (!t.killed && (exit.signalled || exit.code != 0 || t.finished != kMatchesKilled)) {
		t.faults.push_back(fmt::format("the run ended by itself ({}) after {} of {} matches", exit.ToString(), t.finished, kMatchesKilled));
	}
	// The audit has to come before the further match, which writes to the same store. What it read
	// stays in t.left as the starting point for the later check.
	std::vector<std::string> found = AuditStore(t.dir, t.left);
	t.faults.insert(t.faults.end(), found.begin(), found.end());
	found = CheckKilledBooks(t.lastFinished, t.left);
	t.faults.insert(t.faults.end(), found.begin(), found.end());
	// The stage changes before the new run starts, so its lines go to furtherLines and don't count
	// as matches of the killed run.
	t.stage = Stage::Continuing;
	t.worker = pool.Start(SimArgs(t, 1, t.seed + kFurtherSeedOffset));
	if (t.worker < 0) {
		t.faults.push_back("the further match could not be started");
		Finish(t);
	}
}

void CrashTrialRunner::AfterFurther(Trial &t, const WorkerPool::Exit &exit) {
	// Exactly one report is expected for one match. Without it there is no result to compare, so
	// the store isn't audited again.
	if (exit.signalled || exit.code != 0 || t.furtherLines.size() != 1) {
		t.faults.push_back(fmt::format("the further match ended with {} and {} report(s)", exit.ToString(), t.furtherLines.size()));
	} else {
		const json &line = t.furtherLines.front();
		StoredCareer after;
		std::vector<std::string> found = AuditStore(t.dir, after);
		t.faults.insert(t.faults.end(), found.begin(), found.end());
		// A missing score is passed as -1, which no match can end with; 0 would look like a real
		// result.
		found = CheckFurtherMatch(t.left, line.value("score_player", -1), line.value("score_opponent", -1),
								  FiguresFrom(line.value("career", json::object())), after);
		t.faults.insert(t.faults.end(), found.begin(), found.end());
	}
	Finish(t);
}

void CrashTrialRunner::Finish(Trial &t) {
	t.stage = Stage::Done;
	t.worker = -1;
	const bool passed = t.faults.empty();
	clean += passed ? 1 : 0;
	killedMidRun += t.killed ? 1 : 0;
	const std::string left = t.left.matchStart == 1 ? "no match in progress"
													: fmt::format("a match in progress at {}-{}", t.left.scorePlayer, t.left.scoreOpponent);
	PrintLine(fmt::format("{} trial {:>5} seed {:>6} {} at {:>4} ms after {} of {} matches; left {}", passed ? "ok  " : "FAIL",
						  t.number, t.seed, t.killed ? "killed" : "ended ", t.killMs, t.finished, kMatchesKilled, left));
	for (const std::string &f : t.faults) {
		PrintLine("       - " + f);
	}
	// The only place that begins trials after the first batch. Numbers are handed out in order,
	// but trials may end, and print, in another.
	if (started < o.kill) {
		Begin(started++);
	}
}

} // namespace

int RunCrashTrials(const app::Options &options) {
	const app::SoakOptions o = options.soak.value_or(app::SoakOptions{});
	// Keeps the log off the console, so the trial lines aren't mixed with it.
	engine::Log::SetConsoleEnabled(false);
	return CrashTrialRunner(options, o).Run();
}

} // namespace soak
