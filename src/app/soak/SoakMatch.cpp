/*
 * Plays a quick match from the menu with two observers on its frames and gathers the faults found
 * into a MatchVerdict. Before a frame, Controls puts in the input of the chosen hands; after it,
 * Inspection runs the FrameChecker and stops the match at a fault. PlaySoakMatch opens the books
 * before play and closes them only on a match that reached full time, then adds the errors logged
 * meanwhile.
 */
#include "app/soak/SoakMatch.h"

#include "app/QuickMatchRun.h"
#include "app/soak/ErrorLines.h"

#include "app/autoplay/Autoplay.h"
#include "app/sim/MatchTally.h"
#include "app/sim/PanelPresser.h"
#include "app/soak/CareerBooks.h"
#include "app/soak/FrameChecker.h"
#include "app/soak/RandomPlayer.h"
#include "career/GameValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "flow/MatchFlowRig.h"
#include "flow/QuickMatch.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"
#include "scenes/GamePlayScene.h"

#include <fmt/format.h>

#include <random>

namespace soak {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// The hands on the controls for one match; alternating hands change over every few seconds.
class Controls : public app::FrameObserver {
public:
						Controls(Hands hands, uint32_t seed) : hands(hands), autoplay(seed), random(seed), rng(seed) {}

	Verdict				BeforeFrame(const app::LoopFrame &frame) override {
							Think(frame.seconds);
							return Verdict::Go;
						}
	void				Think(float realSeconds) {
							if (!engine::Input::Running()) {
								// The turn clock stands still too while input isn't running.
								return;
							}
							engine::ScriptedInput &input = engine::Input::Scripted();
							// turnLeft starts at 0 and randomTurn at true, so the first call
							// already changes turns and the built-in player goes first, for 3 to
							// 20 seconds. The && leaves the clock untouched for the other kinds of
							// hands.
							if (hands == Hands::Alternating && (turnLeft -= realSeconds) <= 0.0f) {
								turnLeft = std::uniform_real_distribution<float>(3.0f, 20.0f)(rng);
								randomTurn = !randomTurn;
								// Runs at every change of turn, so that nothing the random fingers
								// hold stays down while the built-in player has the controls.
								random.LetGo(input);
							}
							if (hands == Hands::Random || (hands == Hands::Alternating && randomTurn)) {
								random.Think(input, realSeconds);
							} else {
								autoplay.Think(input, realSeconds);
							}
						}
	int					Pauses() const { return random.Pauses(); }

private:
	Hands				hands;
	app::Autoplay		autoplay;
	RandomPlayer		random;
	std::mt19937		rng;
	float				turnLeft = 0.0f;
	bool				randomTurn = true;
};

// Copes with having no match or no scene, since it also describes runs that ended without full
// time.
std::string Where(int frame) {
	const match::InGameState_Script *match = match::FindMatchState();
	const engine::Scene *scene = engine::Scene::Current();
	return fmt::format("frame {} (minute {:.1f}, {}, time scale {}, panels: {})", frame, match::Score::fTime,
					   match ? match::ToString(match->state) : "no match", engine::Time::Scale(),
					   scene ? FrameChecker::PanelsShown(*scene) : "none");
}

// Sets three counts of the score side by side for the books to compare: the stored one, the goals
// tallied one by one, and the running one.
MatchEnd EndOf(const MatchPlan &plan, const app::MatchTally &tally) {
	MatchEnd end;
	end.minutes = plan.minutes;
	end.storedPlayer = SettingsStore::GetInt(keys::score_player);
	end.storedOpponent = SettingsStore::GetInt(keys::score_opponent);
	for (const app::GoalRecord &g : tally.goals) {
		(g.userTeam ? end.goalEventsPlayer : end.goalEventsOpponent) += 1;
	}
	end.runningPlayer = match::Score::Goal_player;
	end.runningOpponent = match::Score::Goal_oplayer;
	end.halftimeAt = tally.halftimeAt;
	end.fulltimeAt = tally.fulltimeAt;
	return end;
}

// The FrameChecker after every frame of play; the first fault found ends the match.
class Inspection : public app::FrameObserver {
public:
	// Keeps a reference, so the match must outlive this observer.
	explicit			Inspection(const app::WholeMatch &match) : match(match) {}

	Verdict				AfterFrame(const app::LoopFrame &frame) override {
							// The frame that leaves the full-time panel shows the next scene, not the match.
							if (match.ReachedFullTime()) {
								return Verdict::Go;
							}
							engine::Engine &engine = engine::Engine::Get();
							if (auto fault = checker.Inspect(engine.GetScene(), engine::Time::Delta(), frame.seconds)) {
								failure = Where(frame.index) + ": " + *fault;
								return Verdict::StopNow;
							}
							return Verdict::Go;
						}

	std::string			failure;

private:
	const app::WholeMatch &match;
	FrameChecker		checker;
};

} // namespace

const char *ToString(Hands hands) {
	switch (hands) {
	case Hands::Autoplay:		return "autoplay";
	case Hands::Random:			return "random";
	case Hands::Alternating:	return "alternating";
	}
	return "?";
}


MatchVerdict PlaySoakMatch(const MatchPlan &plan) {
	MatchVerdict v;
	v.plan = plan;
	app::WholeMatch match({ .seed = plan.seed, .minutes = plan.minutes, .difficulty = plan.difficulty, .fps = plan.fps, .fromMenu = true });
	// The books, the log's error lines and the tally are all set up before Play, so that they
	// cover the match from its first frame.
	CareerBooks books;
	books.Open();
	ErrorLines errors;
	app::MatchTally tally;
	Controls controls(plan.hands, plan.seed);
	Inspection inspection(match);
	match.Watch(controls);
	match.Watch(inspection);
	match.Play();
	v.frames = match.Frames();
	v.reachedFullTime = match.ReachedFullTime();
	// The fault that stopped the match goes in first, ahead of the missing full time reported
	// below.
	if (!inspection.failure.empty()) {
		v.failures.push_back(inspection.failure);
	}
	tally.Stop();
	v.gameSeconds = match.GameSeconds();
	v.pauses = controls.Pauses();
	if (!v.reachedFullTime) {
		v.failures.push_back(fmt::format("no full time: {}", Where(v.frames)));
	} else {
		for (std::string &fault : books.Close(EndOf(plan, tally))) {
			v.failures.push_back(std::move(fault));
		}
	}
	// A logged error fails the match even when it reached full time and its books balanced.
	for (const std::string &line : errors.lines) {
		v.failures.push_back("error in the log: " + line);
	}
	v.scorePlayer = SettingsStore::GetInt(keys::score_player);
	v.scoreOpponent = SettingsStore::GetInt(keys::score_opponent);
	return v;
}

} // namespace soak
