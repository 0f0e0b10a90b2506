#pragma once
// SoakCareer: a career carried on step by step, every step by the menu's buttons: a quick match,
// a shoot-out, a tournament match, a challenge, or a visit to the kit or ball panel to buy or
// choose one (each step drawn from its seed). After every step the career read back from the
// store must balance:
//   - money = start + rewards - purchases: a match, shoot-out or challenge pays 20, 35 or 50 (the
//     quick and tournament matches exactly what their score earns), the third tournament win 300
//     more; a purchase costs its price exactly when it opened its item, and nothing otherwise;
//   - unlocks (kits, balls, challenges) only ever open, a challenge only by a challenge completed;
//   - the tournament is either off (stage 0) or running on a draw that belongs to the user's team,
//     its stage moved only by a tournament match: on by one for a win, back to 0 after the third.

#include "app/soak/SoakMatch.h"

#include <array>

namespace soak {

// One career's books over the steps a soak worker plays on it.
class SoakCareer {
public:
	enum class Step { QuickMatch, ShootOut, Tournament, Challenge, Purchase, Count };

	// One step on the career in the store; the verdict holds every imbalance found.
	MatchVerdict		Play(const MatchPlan &plan);

	static Step			StepFor(uint32_t seed);
	static const char *	ToString(Step step);

private:
	// What the books compare from one step to the next, read from the career as loaded.
	struct Snapshot {
		int				money = 0;
		std::array<int, 10> kits{}, balls{}, challenges{};
		int				status = 0;
		int				stage = 0;
		bool			drawFits = true;

		static Snapshot	Now();
	};

	void				CheckBooks(Step step, const Snapshot &before, const Snapshot &after, int scorePlayer, int scoreOpponent,
								   std::vector<std::string> &faults);
	static int			Purchase(uint32_t seed);

	bool				opened = false;
	int					start = 0;
	int					rewards = 0;
	int					purchases = 0;
};

} // namespace soak
