#pragma once
// QuickMatchRun: how the runs that play whole matches unattended (sim, soak, benchmarks) set one up,
// the way the main menu starts a quick match, and the one loop that plays it to its end.

#include "app/FrameLoop.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/PenaltyAutoplay.h"
#include "app/sim/MenuPresser.h"
#include "app/sim/PanelPresser.h"
#include "engine/core/Engine.h"

#include <cstdint>

namespace app {

// "GamePlay" with its flow screens guaranteed, registered once per run before the first match, and
// the main menu where the run has not registered it.
void					RegisterPlayableMatchScene();

// What the main menu does before a quick match: loads the career, sets the match length and the
// difficulty, saves, and stores the start flags with a drawn opponent. The scene is not loaded.
// A match cut off frozen may have left the time scale at 0; the menu always runs at 1.
void					SetUpQuickMatch(int minutes, int difficulty);

// A match that never reaches full time (a stuck restart, a panel nobody can press) is cut off after
// this many frames. Every run that plays a match to its end uses this one bound.
int						MatchFrameLimit(int minutes, int fps);

struct QuickMatchPlan {
	uint32_t			seed = 1;
	int					minutes = 5;
	int					difficulty = 0;
	int					fps = 60;
	// Started from the main menu by its buttons, as a player starts one (MenuPresser), instead of
	// straight into "GamePlay" with the menu's start flags written for it.
	bool				fromMenu = false;
	// From the menu: which of its ways the player takes, and the challenge picked on that way.
	MenuRoute			route = MenuRoute::QuickMatch;
	int					challenge = 0;
};

// The start of every unattended match: a fresh run's statics (what a match left behind never
// reaches the next), the generator seeded, then the menu's quick-match set-up (or, for a match
// started from the menu, the career loaded as the menu will load it).
void					BeginQuickMatch(const QuickMatchPlan &plan);

// AutoplayHands: the built-in player on the user's controls before every frame: the match's
// player in a match, the shoot-out's taker and keeper in a shoot-out (each plays only where its
// game is on; a shoot-out's result panel is left for the person watching).
class AutoplayHands : public FrameObserver {
public:
	explicit			AutoplayHands(uint32_t seed) : autoplay(seed), shootOut(seed, "") {}
	Verdict				BeforeFrame(const LoopFrame &frame) override;

private:
	Autoplay			autoplay;
	PenaltyAutoplay		shootOut;
};

// WholeMatch: one quick match played from "GamePlay" loading (or from the main menu's buttons) to
// the full-time panel's continue button, a person pressing on through its panels (PanelPresser) before anyone else acts in a
// frame. The run ends when that button leaves the match: at once when there is no scene to go to,
// else after the frame that goes there. The hands and whatever else the run watches are observers.
//
// Each match has an engine of its own, headless with the game's services, as a new process would:
// with the run's statics reset too, the tenth match of a run plays exactly as it would alone on
// the same career (the clock, the physics world and the input state start afresh).
class WholeMatch {
public:
	// Begins the match (BeginQuickMatch); the scene loads in Play.
	explicit			WholeMatch(const QuickMatchPlan &plan);

	// In the order given, after the panel presser.
	void				Watch(FrameObserver &observer) { loop.Watch(observer); }
	void				Play();
	// Play a frame at a time, for a host that hands out frames (a web page): Begin once, then Step
	// until it returns false, after which the figures below hold as after Play.
	void				Begin();
	bool				Step();

	engine::Engine &	Engine() { return engine; }
	int					Frames() const { return frames; }
	float				GameSeconds() const { return gameSeconds; }
	bool				ReachedFullTime() const { return presser.left; }

private:
	// The person at the panels, the first observer of every frame.
	struct Presser : FrameObserver {
		explicit		Presser(const QuickMatchPlan &plan)
							: menu(plan.minutes, plan.difficulty, plan.route, plan.challenge), fromMenu(plan.fromMenu) {}
		Verdict			BeforeFrame(const LoopFrame &frame) override;
		MenuPresser		menu;
		PanelPresser	panels;
		bool			fromMenu = false;
		bool			left = false;		// the full-time panel's continue button was pressed
		float			kickOffAt = -1.0f;	// game time when the match scene came up
	};

	engine::Engine		engine;
	QuickMatchPlan		plan;
	FrameClock			clock;
	Presser				presser;
	FrameLoop			loop;
	int					frames = 0;
	float				gameSeconds = 0.0f;
};

} // namespace app
