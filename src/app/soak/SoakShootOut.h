#pragma once
// SoakShootOut: one whole penalty shoot-out for `futsal soak --mode penalty`, played by the
// penalty autoplay and checked after every frame: positions and velocities finite, the keeper in
// the goal mouth, the ball in the hall, every kick judged within its 10 s; after it, five kicks a
// side (or a challenge's end) and the stored career moved by exactly the result's reward.

#include "app/soak/SoakMatch.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace soak {

// On an engine of its own with a fresh run's statics, as every soak match is.
MatchVerdict			PlaySoakShootOut(const MatchPlan &plan);

// KickClock: how long the kick in flight has waited for its judgement (game seconds), from the
// shoot-out's events.
class KickClock {
public:
						KickClock();
						~KickClock();
						KickClock(const KickClock &) = delete;
	KickClock &			operator=(const KickClock &) = delete;

	double				Waiting() const;

private:
	int					shot = 0;
	int					judged = 0;
	double				since = -1.0;
};

// What is wrong with the shoot-out scene now, if anything (one frame's checks).
std::optional<std::string> InspectShootOut(double kickSeconds);

} // namespace soak
