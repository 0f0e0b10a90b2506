#pragma once
// SoakMatch: plays one whole quick match headless, set up as the main menu sets one up, with the
// chosen hands on the controls, the flow screens pressed on from as a person would, and the
// FrameChecker after every frame; then balances the match's books. Everything found wrong is
// in the verdict.

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

enum class Hands {
	Autoplay,		// the built-in player
	Random,			// RandomPlayer
	Alternating		// the two taking turns every few seconds
};

const char *			ToString(Hands hands);

struct MatchPlan {
	uint32_t			seed = 1;
	int					minutes = 5;
	int					difficulty = 0;
	Hands				hands = Hands::Autoplay;
	int					fps = 60;
	bool				shootOut = false;		// a penalty shoot-out, not a match
	bool				career = false;			// a step of a career (SoakCareer), drawn from the seed
};

struct MatchVerdict {
	MatchPlan			plan;
	int					frames = 0;
	float				gameSeconds = 0.0f;
	bool				reachedFullTime = false;
	int					scorePlayer = 0;
	int					scoreOpponent = 0;
	int					pauses = 0;				// pauses the random hands took
	std::string			step;					// a career's step: what it was
	std::vector<std::string> failures;

	bool				Passed() const { return failures.empty(); }
};

// Each match on an engine of its own (app::WholeMatch): none inherits another's clock or world.
MatchVerdict			PlaySoakMatch(const MatchPlan &plan);

} // namespace soak
